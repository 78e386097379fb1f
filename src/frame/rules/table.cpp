/*
 * Keeps the contents of rows and tables behind shared pointers to const data, which makes copies
 * cheap and lets a row outlive its table. A row finds a cell in two steps, from the column name to
 * a position in the shared column map, then to its own cells. The table indexes its rows by id
 * once, when it is built.
 */
#include "frame/rules/table.h"

#include <stdexcept>
#include <unordered_map>

#include "frame/rules/numeric.h"

namespace game {

struct Row::Data {
    std::shared_ptr<const Columns> columns;
    CsvRow cells;
};

Row::Row(std::shared_ptr<const Columns> columns, CsvRow cells)
    : data(std::make_shared<Data>(Data{std::move(columns), std::move(cells)})) {}

bool Row::has(std::string_view column) const {
    return data && data->columns->contains(column);
}

const std::string& Row::operator[](std::string_view column) const {
    if (!data) throw std::out_of_range("read \"" + std::string(column) + "\" of an absent table row");
    const auto found = data->columns->find(column);
    if (found == data->columns->end()) throw std::out_of_range("no table column \"" + std::string(column) + "\"");
    // `at` throws if the row has fewer cells than the table has columns.
    return data->cells.at(found->second);
}

int Row::integer(std::string_view column) const {
    return parseInt((*this)[column]).value_or(0);
}

struct Table::Data {
    std::vector<Row> rows;
    std::unordered_map<int, Row> rowsById;
};

Table::Table(std::vector<Row> rows) {
    auto made = std::make_shared<Data>();
    made->rows = std::move(rows);
    for (const Row& row : made->rows) {
        // `try_emplace` keeps the first of several rows with one id. An id that is no integer is
        // indexed as 0.
        if (row.has("id")) made->rowsById.try_emplace(row.integer("id"), row);
    }
    data = std::move(made);
}

const Row* Table::begin() const {
    return data->rows.data();
}

int Table::size() const {
    return static_cast<int>(data->rows.size());
}

const Row& Table::operator[](int index) const {
    // A negative index converts to a huge unsigned one, so `at` throws for it too.
    return data->rows.at(index);
}

Row Table::findById(int id) const {
    const auto found = data->rowsById.find(id);
    return found == data->rowsById.end() ? Row() : found->second;
}

}  // namespace game
