#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace desktop {

/// The SQLite file of the local services. Values reach a statement only as bound parameters.
/// Every failure throws `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// The columns of one result row, each as text.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    /// The file, unless its folder is full or read-only: then a copy of it in memory, which leaves the file as it was
    /// and is lost at the end. Says so in the log.
    static Database openOrCopy(const std::filesystem::path& file);

    std::vector<Row> run(const char* statement, std::initializer_list<Parameter> parameters = {});

private:
    void copyFrom(const std::filesystem::path& file);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace desktop
