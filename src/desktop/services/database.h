#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace desktop {

/// The SQLite file of the local services. Values reach a statement only as bound parameters. A change is answered
/// only once it is on the disk. Every failure throws `std::runtime_error`.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// The columns of one result row, each as text.
    using Row = std::vector<std::string>;

    /// A statement that did not reach the disk: the folder cannot be written, or the disk is full. It changed nothing,
    /// and the same statement may work later.
    struct Unstored : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// The file, made where it is missing. One that cannot be read as a database, or an empty one beside a journal
    /// that holds changes, is kept aside beside it with its journals, never deleted, and a new one is made. What
    /// stands where a journal goes and is not a file of its own is moved aside unopened, and so is a log whose head
    /// SQLite would read none of it by; a damaged journal beside a whole database is copied aside before it is opened.
    /// Where the folder takes no file (read-only, full already, or without room for that copy), a copy in memory of
    /// what the file and its journals hold answers reads and refuses every change, until the services start again. Says
    /// so in the log.
    static Database open(const std::filesystem::path& file);

    /// Reads, or changes the file.
    std::vector<Row> run(const char* statement, std::initializer_list<Parameter> parameters = {});
    /// Reads, and hands each row to `each` as it comes, its columns as text that lasts until the next: for a read of
    /// thousands of rows, which `run` would copy first.
    void read(const char* statement, std::initializer_list<Parameter> parameters,
              const std::function<void(std::span<const std::string_view> row)>& each);
    /// What the services need before they answer anyone: their tables and the operator's objects. A folder that
    /// cannot take it leaves the services with a copy in memory, as `open` does, where it is made all the same.
    void setUp(const char* statement, std::initializer_list<Parameter> parameters = {});

private:
    explicit Database(const std::filesystem::path& file);
    static Database inMemory(const std::filesystem::path& file, const std::string& why);

    std::vector<Row> execute(const char* statement, std::initializer_list<Parameter> parameters, bool refuseChanges);
    void step(const char* statement, std::initializer_list<Parameter> parameters, bool refuseChanges,
              const std::function<void(sqlite3_stmt* row)>& each);
    void copyFrom(const std::filesystem::path& file);
    /// Whether the database at `uri`, opened with `flags`, was copied whole.
    bool copiedFrom(const std::string& uri, int flags);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::filesystem::path file_;
    /// Why a copy in memory refuses changes; empty while the services work on the file itself.
    std::string unstored_;
};

}  // namespace desktop
