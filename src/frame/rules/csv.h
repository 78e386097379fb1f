#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/table.h"

namespace game {

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Splits a table text into rows of cells. Any text yields rows.
///
/// The dialect differs from ordinary CSV at the edges: a quote opens a quoted run wherever it stands, an empty quoted
/// cell reads as one quote character, and four quotes read as an empty cell.
std::vector<CsvRow> ReadCsvRows(std::string_view text, char separator = ',');

/// The cell as it must be written to survive `ReadCsvRows`: quoted if it holds a comma, a quote or a line feed.
std::string quoteCsvCell(std::string_view cell);

namespace ROHelper {

/// Keys the rows after the first by the first row's cells. Throws std::out_of_range for a row that is too short.
Table ConvertCsvListToDictWithAttributes(std::vector<CsvRow> list);

}  // namespace ROHelper
}  // namespace game
