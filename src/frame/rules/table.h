#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/rules/number.h"

namespace game {

using CsvRow = std::vector<std::string>;

/// One row of a data table, its cells addressed by column name. A cheap handle: copy and keep it freely.
/// A default-made row is absent. Reading an absent row, or a column that the table lacks, throws.
class Row {
public:
    using Columns = std::map<std::string, std::size_t, std::less<>>;

    Row() = default;
    Row(std::shared_ptr<const Columns> columns, CsvRow cells);

    explicit operator bool() const { return data != nullptr; }
    [[nodiscard]] bool has(std::string_view column) const;

    const std::string& operator[](std::string_view column) const;
    /// 0 when the cell is no 32-bit integer.
    [[nodiscard]] int integer(std::string_view column) const;
    [[nodiscard]] Number number(std::string_view column) const { return Number((*this)[column]); }

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

/// The read-only rows of a data table, in file order. A cheap handle: copies share the rows.
class Table {
public:
    Table() : Table(std::vector<Row>()) {}
    explicit Table(std::vector<Row> rows);

    [[nodiscard]] const Row* begin() const;
    [[nodiscard]] const Row* end() const { return begin() + size(); }
    [[nodiscard]] int size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    /// Throws for an index out of range.
    const Row& operator[](int index) const;

    /// The first row with that "id", or an absent row.
    [[nodiscard]] Row findById(int id) const;

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace game
