#include "desktop/services/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr int busyTimeoutMs = 2000;

int bind(sqlite3_stmt* statement, int position, std::int64_t number) {
    return sqlite3_bind_int64(statement, position, number);
}

int bind(sqlite3_stmt* statement, int position, std::string_view text) {
    // A null pointer would be stored as NULL instead of the empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char character : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("/-._~").find(character) != std::string_view::npos) {
            uri += character;
        } else {
            static constexpr std::string_view digits = "0123456789ABCDEF";
            uri += {'%', digits.at(byte >> 4), digits.at(byte & 15)};
        }
    }
    return uri;
}

/// The file holds phone numbers, saves and password hashes, so only its owner may read it, as with the save. SQLite
/// gives its journals the file's own permissions when it makes them; older ones are tightened here.
void keepToOwner(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) throw std::runtime_error("services database: " + std::string(std::strerror(errno)));
    const int tightened = ::fchmod(made, S_IRUSR | S_IWUSR);
    ::close(made);
    if (tightened != 0) throw std::runtime_error("services database: " + std::string(std::strerror(errno)));
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::permissions(file.string() + journal, fs::perms::owner_read | fs::perms::owner_write, absent);
    }
}

}  // namespace

Database Database::openOrCopy(const std::filesystem::path& file) {
    try {
        Database database(file);
        // SQLite opens for reading alone whatever it cannot write, and says so only at the first change.
        if (sqlite3_db_readonly(database.connection_.get(), "main") != 0) {
            throw std::runtime_error("services database: the file cannot be written");
        }
        return database;
    } catch (const std::exception& error) {
        engine::logWarning(std::string(error.what()) + " at " + file.string() +
                           "; until the game quits, the local services remember in memory what they learn");
    }
    Database memory(":memory:");
    std::error_code absent;
    if (std::filesystem::exists(file, absent)) memory.copyFrom(file);
    return memory;
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    if (file != ":memory:") keepToOwner(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::run(const char* statement, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        ++position;
        if (std::visit([&](auto value) { return bind(prepared, position, value); }, parameter) != SQLITE_OK) fail();
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
    if (status != SQLITE_DONE) fail();
    return rows;
}

void Database::copyFrom(const std::filesystem::path& file) {
    // With its journal, if that can be read; otherwise the file alone, as one that nobody writes, which needs no lock.
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        sqlite3* opened = nullptr;
        const int status =
            sqlite3_open_v2((uriOf(file) + options).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> stored(opened, sqlite3_close);
        sqlite3_backup* backup =
            status == SQLITE_OK ? sqlite3_backup_init(connection_.get(), "main", opened, "main") : nullptr;
        if (backup) sqlite3_backup_step(backup, -1);
        if (backup && sqlite3_backup_finish(backup) == SQLITE_OK) return;
    }
    engine::logWarning(file.string() + " cannot be read either: the local services start empty");
}

void Database::fail() const {
    throw std::runtime_error(std::string("services database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace desktop
