/*
 * Reads table text into rows of cells, writes single cells in a form that the reader restores, and
 * builds a keyed table from the rows. The reader cuts one row at a time off the front of a view,
 * tracking quotes so that separators and line feeds inside them do not split; each raw cell is
 * then cleaned on its own. The table step treats the first row as column names.
 */
#include "frame/rules/csv.h"

#include <stdexcept>

namespace game {
namespace {

constexpr char quote = '"';

// Line-end characters go first, or the carriage return would stand behind the closing quote and
// keep the pair from being stripped. Doubled quotes are then halved before the outer pair is
// removed: "a""b" becomes "a"b" and then a"b.
std::string cleanCell(std::string_view raw) {
    while (raw.ends_with('\r') || raw.ends_with('\n')) raw.remove_suffix(1);
    std::string cell;
    cell.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        cell += raw[i];
        if (raw.substr(i).starts_with(R"("")")) ++i;
    }
    // The size test keeps a lone quote from counting as both ends of a pair.
    const bool quoted = cell.size() >= 2 && cell.front() == quote && cell.back() == quote;
    return quoted ? cell.substr(1, cell.size() - 2) : cell;
}

/// Takes one row off the front of `text`.
CsvRow readRow(std::string_view& text, char separator) {
    CsvRow row;
    std::size_t cellStart = 0;
    bool inQuote = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == quote) {
            // An escaped quote closes the run and opens it again.
            inQuote = !inQuote;
        } else if (!inQuote && (c == separator || c == '\n')) {
            row.push_back(cleanCell(text.substr(cellStart, i - cellStart)));
            cellStart = i + 1;
            if (c == '\n') {
                text.remove_prefix(cellStart);
                return row;
            }
        }
    }
    // Handles a last row without a line feed. An unclosed quote also ends here, with the rest of
    // the text as one cell.
    if (cellStart < text.size()) row.push_back(cleanCell(text.substr(cellStart)));
    // Emptying the caller's view is what ends the loop in ReadCsvRows.
    text = {};
    return row;
}

}  // namespace

std::vector<CsvRow> ReadCsvRows(std::string_view text, char separator) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<CsvRow> rows;
    while (!text.empty()) rows.push_back(readRow(text, separator));
    return rows;
}

// A cell of one quote is written as six: the reader halves them to three, strips the outer pair
// and is left with one. An empty cell is returned unquoted.
std::string quoteCsvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\n") == std::string_view::npos) return std::string(cell);
    // Nothing but quotes: the reader halves the whole run, the enclosing pair included, before it strips that pair.
    if (cell.find_first_not_of(quote) == std::string_view::npos) return std::string(2 * (cell.size() + 2), quote);
    std::string quoted(1, quote);
    for (const char c : cell) quoted.append(c == quote ? 2 : 1, c);
    return quoted + quote;
}

Table ROHelper::ConvertCsvListToDictWithAttributes(std::vector<CsvRow> list) {
    if (list.size() < 2) return {};
    const CsvRow& header = list.front();
    const auto columns = std::make_shared<Row::Columns>();
    // If a name occurs twice in the header, the later column wins.
    for (std::size_t i = 0; i < header.size(); ++i) (*columns)[header[i]] = i;

    std::vector<Row> rows;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].size() < header.size()) {
            // The number counts the header as row 1, so the first data row is reported as 2.
            // Longer rows are accepted.
            throw std::out_of_range("table row " + std::to_string(i + 1) + " has fewer cells than the header");
        }
        // Moving the cells out leaves the header intact, since the loop starts at 1. The rows
        // share one column map.
        rows.emplace_back(columns, std::move(list[i]));
    }
    return Table(std::move(rows));
}

}  // namespace game
