#include "desktop/services/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int busyTimeoutMs = 2000;
/// What SQLite keeps beside the file, which belongs to it.
constexpr std::array<const char*, 3> journals = {"-wal", "-shm", "-journal"};

/// A file that is not a database, or no longer a whole one.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

/// `system` is the error that the system gave SQLite, if any.
[[noreturn]] void raise(int status, const std::string& reason, int system) {
    const std::string message =
        "services database: " + reason + (system != 0 ? " (" + std::string(std::strerror(system)) + ")" : "");
    switch (status & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: throw Damaged(message);
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN: throw Database::Unstored(message);
        default: throw std::runtime_error(message);
    }
}

/// Whether it begins as every database does, or is empty: one that nothing has been written to yet. SQLite is not let
/// near a file that fails this, since it would clear a journal beside it that it cannot use.
bool looksLikeADatabase(const fs::path& file) {
    constexpr std::string_view header{"SQLite format 3\0", 16};
    std::array<char, header.size()> start{};
    std::ifstream opened(file, std::ios::binary);
    opened.read(start.data(), start.size());
    return opened.gcount() == 0 || std::string_view(start.data(), start.size()) == header;
}

/// Missing or empty: SQLite makes a new database of it, and deletes every journal beside it unread.
bool isEmpty(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(file, absent);
    return absent || size == 0;
}

bool taken(const fs::path& name) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(name, unknown));
}

/// A file of its own, not a link to one. SQLite opens its journals only as such, and one that is a FIFO it would wait
/// on for good.
bool isOwnFile(const fs::path& name) {
    std::error_code absent;
    return fs::is_regular_file(fs::symlink_status(name, absent));
}

/// `kept`, or the first of `kept`-2, `kept`-3 and so on that nothing holds.
std::string freeName(const std::string& kept) {
    std::string free = kept;
    for (int number = 2; taken(free); ++number) free = kept + "-" + std::to_string(number);
    return free;
}

/// Beside it, under a name that says why, as the game keeps its unreadable saves: nothing reuses or deletes it. Its
/// journals go first, under the names that SQLite looks for beside the kept file, so that none of them is ever
/// applied to the new one; they go even where the file itself is missing. Gives the name that it is kept under.
std::string keepAside(const fs::path& file, const std::string& why) {
    const std::string kept = file.string() + ".unreadable";
    // A journal may outlast its kept file, and a rename would write over it.
    const auto isFree = [](const std::string& name) {
        return !taken(name) &&
               std::ranges::none_of(journals, [&](const char* journal) { return taken(name + journal); });
    };
    std::string free = kept;
    for (int number = 2; !isFree(free); ++number) free = kept + "-" + std::to_string(number);
    std::string beside;
    for (const char* journal : journals) {
        if (!taken(file.string() + journal)) continue;
        fs::rename(file.string() + journal, free + journal);
        beside += ", " + free + journal;
    }
    if (taken(file)) fs::rename(file, free);
    engine::logWarning(file.string() + " cannot be read (" + why + "): the local services keep it as " + free + beside +
                       " and start a new one");
    return free;
}

/// Whatever stands where SQLite looks for a journal and is not a file of its own (a FIFO, a device, a folder or a
/// link) goes aside unopened, under a name that says why, and the services go on without it.
void keepAsideWhatIsNoFile(const fs::path& file) {
    for (const char* journal : journals) {
        const std::string name = file.string() + journal;
        if (!taken(name) || isOwnFile(name)) continue;
        const std::string free = freeName(name + ".unreadable");
        fs::rename(name, free);
        engine::logWarning(name + " is not a file: the local services keep it as " + free + " and go on without it");
    }
}

/// A journal that SQLite would read nothing of, as it stands, under a name that says so.
void keepAsideUnread(const std::string& journal, const std::string& why) {
    const std::string free = freeName(journal + ".unreadable");
    fs::rename(journal, free);
    engine::logWarning(journal + " " + why + ": the local services keep it as " + free + " and go on without it");
}

/// A journal as SQLite takes one: a file of its own, and not empty.
bool holdsChanges(const fs::path& journal) {
    std::error_code absent;
    return isOwnFile(journal) && fs::file_size(journal, absent) > 0;
}

/// A journal, read a part at a time as SQLite reads it: one may be larger than memory, or mostly holes, which read as
/// zeros and take no room on the disk.
class Journal {
public:
    explicit Journal(const fs::path& file)
        : name_(file.string()), descriptor_(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
        struct stat status{};
        const bool opened = descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0;
        const std::string why = !opened ? std::strerror(errno) : "it is not a file";
        if (!opened || !S_ISREG(status.st_mode)) {
            if (descriptor_ >= 0) ::close(descriptor_);
            throw Database::Unstored("services database: " + name_ + " cannot be read (" + why + ")");
        }
        size_ = static_cast<std::size_t>(status.st_size);
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal() { ::close(descriptor_); }

    std::size_t size() const { return size_; }

    /// The `count` bytes from `at`, which lie within it.
    const std::string& read(std::size_t at, std::size_t count) {
        bytes_.resize(count);
        for (std::size_t done = 0; done < count;) {
            const ssize_t got = ::pread(descriptor_, bytes_.data() + done, count - done, static_cast<off_t>(at + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) throw Database::Unstored("services database: " + name_ + " cannot be read whole");
            done += static_cast<std::size_t>(got);
        }
        return bytes_;
    }

    /// Where the first byte at or after `at` that is not in a hole lies, or the size where only holes follow.
    std::size_t dataFrom(std::size_t at) const {
        const off_t found = ::lseek(descriptor_, static_cast<off_t>(at), SEEK_DATA);
        if (found < 0) return errno == ENXIO ? size_ : at;
        return static_cast<std::size_t>(found);
    }

    /// A copy at `to`, which must not exist yet, with the same holes, on the disk before this returns. Throws
    /// `std::system_error` where it cannot be made, and leaves none.
    void copyTo(const std::string& to) {
        const int copy = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (copy < 0) throw std::system_error(errno, std::generic_category());
        int error = 0;
        try {
            constexpr std::size_t chunk = std::size_t{1} << 20;
            for (std::size_t at = dataFrom(0); error == 0 && at < size_; at = dataFrom(at)) {
                const std::size_t count = std::min(chunk, size_ - at);
                const std::string& bytes = read(at, count);
                if (::pwrite(copy, bytes.data(), count, static_cast<off_t>(at)) != static_cast<ssize_t>(count)) {
                    error = errno != 0 ? errno : ENOSPC;
                }
                at += count;
            }
        } catch (const Database::Unstored&) {
            error = EIO;
        }
        if (error == 0 && (::ftruncate(copy, static_cast<off_t>(size_)) != 0 || ::fsync(copy) != 0)) error = errno;
        ::close(copy);
        if (error != 0) {
            ::unlink(to.c_str());
            throw std::system_error(error, std::generic_category());
        }
    }

private:
    std::string name_;
    int descriptor_;
    std::size_t size_ = 0;
    std::string bytes_;
};

/// Every field of a journal's heads is written with its most significant byte first.
std::uint32_t fieldAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

/// What SQLite would make of its own journal beside a database.
enum class Log {
    /// Every change in it, or it holds none.
    Whole,
    /// None: its head is not one that SQLite reads any of it by, or is of a version that SQLite would not open the
    /// database beside, so that the services would never store anything again.
    HeadUnread,
    /// SQLite would pass over changes in it as it reads it, and write over them at the next change: a change fails its
    /// check with a later change of the same run after it. The last change of a run cut short, which fails its check
    /// with none after it, was never answered.
    Damaged,
};

Log readLog(const fs::path& name) {
    if (!holdsChanges(name)) return Log::Whole;
    Journal journal(name);
    constexpr std::size_t headSize = 32;
    constexpr std::size_t frameHeadSize = 24;
    if (journal.size() < headSize) return Log::HeadUnread;
    const std::string head = journal.read(0, headSize);
    const auto field = [&](std::size_t at) { return fieldAt(head, at); };
    const std::uint32_t magic = field(0);
    const std::uint32_t pageSize = field(8);
    if ((magic & ~1U) != 0x377f0682 || field(4) != 3007000 || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0) {
        return Log::HeadUnread;
    }
    const bool mostFirst = (magic & 1U) != 0;
    // The sums are of words in the order that the head names.
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const auto add = [&](const std::string& bytes, std::size_t from, std::size_t count) {
        for (std::size_t at = from; at < from + count; at += 8) {
            const auto word = [&](std::size_t at) {
                const std::uint32_t value = fieldAt(bytes, at);
                return mostFirst ? value : __builtin_bswap32(value);
            };
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    };
    add(head, 0, 24);
    if (first != field(24) || second != field(28)) return Log::HeadUnread;

    const std::uint32_t salts[] = {field(16), field(20)};
    const std::size_t frameSize = frameHeadSize + pageSize;
    bool broken = false;
    for (std::size_t at = headSize; at + frameSize <= journal.size(); at += frameSize) {
        if (broken) {
            // Only a head matters now. A change that lies in a hole is all zeros, and no commit.
            at += (std::max(journal.dataFrom(at), at) - at) / frameSize * frameSize;
            if (at + frameSize > journal.size()) break;
            const std::string& frameHead = journal.read(at, frameHeadSize);
            const bool sameRun = fieldAt(frameHead, 8) == salts[0] && fieldAt(frameHead, 12) == salts[1];
            if (sameRun && fieldAt(frameHead, 4) != 0) return Log::Damaged;
            continue;
        }
        const std::string& frame = journal.read(at, frameSize);
        const bool sameRun = fieldAt(frame, 8) == salts[0] && fieldAt(frame, 12) == salts[1];
        add(frame, 0, 8);
        add(frame, frameHeadSize, pageSize);
        broken = !sameRun || first != fieldAt(frame, 16) || second != fieldAt(frame, 20);
    }
    return Log::Whole;
}

/// What SQLite would do with a journal of pages as they were, which a program that writes a database in place leaves
/// beside it when it is cut short in the middle of a change.
struct Undo {
    /// It would put back some of the pages and not others, and then delete the journal.
    bool damaged = false;
    /// It would put back pages before it reads anything of the database, and then delete the journal.
    bool putsBack = false;
};

/// Such a journal is a head, then each page as it was, with its number before it and a sum of some of its bytes after
/// it, in runs that each begin with a head of their own at a sector's start. SQLite stops at the first page whose sum
/// fails, and passes over a page whose number it does not expect, so that the pages after it keep changes that were
/// never committed.
Undo readUndo(const fs::path& name) {
    if (!holdsChanges(name)) return {};
    Journal journal(name);
    constexpr std::string_view magic{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
    const auto runBeginsAt = [&](std::size_t at) {
        return at + magic.size() <= journal.size() && journal.read(at, magic.size()) == magic;
    };
    // The magic is written last, once every page of the run is on the disk, and the database only after it: without
    // it, nothing reached the database.
    const std::string start = journal.read(0, std::min(magic.size(), journal.size()));
    if (start.find_first_not_of('\0') == std::string::npos) return {};
    constexpr std::size_t headSize = 28;
    if (journal.size() < headSize || !runBeginsAt(0)) return {.damaged = true};
    const std::string head = journal.read(0, headSize);
    const std::uint32_t sectorSize = fieldAt(head, 20);
    const std::uint32_t pageSize = fieldAt(head, 24);
    const auto isPowerOfTwo = [](std::uint32_t value, std::uint32_t least) {
        return value >= least && value <= 65536 && (value & (value - 1)) == 0;
    };
    if (!isPowerOfTwo(sectorSize, 32) || !isPowerOfTwo(pageSize, 512) || journal.size() < sectorSize) {
        return {.damaged = true};
    }
    // Pages that the database had before the change; it never puts the page of its locks, at 1 GiB, in a journal.
    const std::uint32_t pages = fieldAt(head, 16);
    const std::uint32_t lockPage = 0x40000000U / pageSize + 1;
    const std::size_t recordSize = pageSize + 8;
    Undo undo;
    for (std::size_t at = 0; at + sectorSize <= journal.size() && runBeginsAt(at);) {
        const std::string& runHead = journal.read(at, 16);
        const std::uint32_t count = fieldAt(runHead, 8);
        const std::uint32_t sum = fieldAt(runHead, 12);
        const auto isWhole = [&](std::size_t at) {
            const std::string& record = journal.read(at, recordSize);
            std::uint32_t total = sum;
            for (std::ptrdiff_t byte = static_cast<std::ptrdiff_t>(pageSize) - 200; byte > 0; byte -= 200) {
                total += static_cast<unsigned char>(record[4 + static_cast<std::size_t>(byte)]);
            }
            const std::uint32_t number = fieldAt(record, 0);
            return number != 0 && number != lockPage && number <= pages && total == fieldAt(record, 4 + pageSize);
        };
        at += sectorSize;
        // A program that never waits for the disk leaves no count: its pages run to the end, where the last may have
        // been cut short. Each counted page was on the disk before the database was written.
        const bool counted = count != 0xffffffff;
        const std::size_t records = counted ? count : (journal.size() - at) / recordSize;
        for (std::size_t record = 0; record < records; ++record, at += recordSize) {
            if (at + recordSize > journal.size()) return {.damaged = true};
            if (isWhole(at)) {
                undo.putsBack = true;
                continue;
            }
            // A page that lies in a hole is all zeros, and numbers none.
            for (std::size_t later = at + recordSize; !counted && later + recordSize <= journal.size();
                 later += recordSize) {
                later += (std::max(journal.dataFrom(later), later) - later) / recordSize * recordSize;
                if (later + recordSize <= journal.size() && isWhole(later)) return {.damaged = true};
            }
            return {.damaged = counted, .putsBack = undo.putsBack};
        }
        if (!counted) break;
        at = (at + sectorSize - 1) / sectorSize * sectorSize;
    }
    return undo;
}

/// A copy, beside it under a name that says why, made before SQLite passes over what it cannot read of it and writes
/// over it or deletes it. Without room for the copy, nothing is written beside the database. Gives the copy's name.
std::string keepACopyOfJournal(const fs::path& journal) {
    const std::string free = freeName(journal.string() + ".unreadable");
    try {
        Journal(journal).copyTo(free);
    } catch (const std::system_error& failed) {
        throw Database::Unstored("services database: no copy of " + journal.string() + " can be kept (" +
                                 failed.code().message() + ")");
    }
    return free;
}

void logDamagedJournal(const std::string& journal, const std::string& copy) {
    engine::logWarning(journal + " is damaged: the local services keep a copy of it as " + copy +
                       " and go on without what they cannot read of it");
}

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
    for (const char* journal : journals) {
        std::error_code absent;
        fs::permissions(file.string() + journal, fs::perms::owner_read | fs::perms::owner_write, absent);
    }
}

}  // namespace

Database Database::open(const fs::path& file) {
    std::string why;
    try {
        std::error_code absent;
        const fs::file_status status = fs::status(file, absent);
        const std::string wal = file.string() + "-wal";
        const std::string rollback = file.string() + "-journal";
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            keepAside(file, "it is not a file");
        } else if (fs::exists(status) && !looksLikeADatabase(file)) {
            keepAside(file, "it is not a database");
        } else if (isEmpty(file) && (holdsChanges(wal) || holdsChanges(rollback))) {
            keepAside(file, "it is empty, and a journal beside it holds changes");
        }
        keepAsideWhatIsNoFile(file);
        if (const Log log = readLog(wal); log == Log::HeadUnread) {
            keepAsideUnread(wal, "has no head that SQLite reads");
        } else if (log == Log::Damaged) {
            logDamagedJournal(wal, keepACopyOfJournal(wal));
        }
        // SQLite puts back the pages of such a journal as soon as it reads the database, and deletes it, before the
        // database is checked: it is copied first, and the copy kept with a database that fails its check.
        const Undo undo = readUndo(rollback);
        std::string putBack;
        if (undo.damaged) {
            logDamagedJournal(rollback, keepACopyOfJournal(rollback));
        } else if (undo.putsBack) {
            putBack = keepACopyOfJournal(rollback);
        }
        try {
            Database opened(file);
            if (!putBack.empty()) fs::remove(putBack, absent);
            return opened;
        } catch (const Damaged& damage) {
            const std::string kept = keepAside(file, damage.what());
            if (!putBack.empty()) {
                fs::rename(putBack, kept + "-journal");
                engine::logWarning(rollback + ", which was put back into it, is kept as it was as " + kept +
                                   "-journal");
            }
        } catch (...) {
            // A journal that SQLite has not put back is read again at the next start; one that it has, it deleted.
            if (!putBack.empty() && taken(rollback)) {
                fs::remove(putBack, absent);
            } else if (!putBack.empty()) {
                engine::logWarning(rollback + ", which was put back, is kept as it was as " + putBack);
            }
            throw;
        }
        return Database(file);
    } catch (const std::exception& error) {
        why = error.what();
    }
    return inMemory(file, why);
}

Database Database::inMemory(const fs::path& file, const std::string& why) {
    engine::logWarning(why + " at " + file.string() +
                       "; until they start again, the local services answer from a copy of it and store nothing");
    Database memory(":memory:");
    std::error_code absent;
    if (fs::is_regular_file(file, absent)) memory.copyFrom(file);
    memory.unstored_ = "nothing is stored until the services start again: " + why;
    return memory;
}

Database::Database(const fs::path& file) : connection_(nullptr, sqlite3_close), file_(file) {
    if (file != ":memory:") keepToOwner(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    // A file that is not a database is found out only once something is read from it, which must come before
    // anything that would write beside it. Every page is read, since damage past the list of tables would otherwise
    // be found only by the first change, and the services would not start. Until the file passes, closing it leaves
    // its journal as it is, to be kept aside with it, rather than writing the journal into it and deleting it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto checked = execute("PRAGMA quick_check", {}, false);
    if (checked.size() != 1 || checked[0] != Row{"ok"}) {
        throw Damaged("services database: " + (checked.empty() ? std::string("it fails its check") : checked[0].at(0)));
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    execute("PRAGMA journal_mode = WAL", {}, false);
    // A change is answered once it is on the disk, not when the system has it to write: a kill or a power cut after
    // the answer keeps it.
    execute("PRAGMA synchronous = FULL", {}, false);
    // SQLite opens for reading alone whatever it cannot write, and says so only at the first change.
    if (sqlite3_db_readonly(opened, "main") != 0) throw Unstored("services database: the file cannot be written");
}

std::vector<Database::Row> Database::run(const char* statement, std::initializer_list<Parameter> parameters) {
    return execute(statement, parameters, true);
}

void Database::setUp(const char* statement, std::initializer_list<Parameter> parameters) {
    try {
        execute(statement, parameters, false);
        return;
    } catch (const Unstored& error) {
        if (!unstored_.empty()) throw;
        const fs::path file = file_;
        *this = inMemory(file, error.what());
    }
    execute(statement, parameters, false);
}

void Database::read(const char* statement, std::initializer_list<Parameter> parameters,
                    const std::function<void(std::span<const std::string_view> row)>& each) {
    std::vector<std::string_view> columns;
    step(statement, parameters, true, [&](sqlite3_stmt* row) {
        columns.clear();
        for (int column = 0; column < sqlite3_column_count(row); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            columns.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        }
        each(columns);
    });
}

std::vector<Database::Row> Database::execute(const char* statement, std::initializer_list<Parameter> parameters,
                                             bool refuseChanges) {
    std::vector<Row> rows;
    step(statement, parameters, refuseChanges, [&](sqlite3_stmt* row) { rows.push_back(readRow(row)); });
    return rows;
}

void Database::step(const char* statement, std::initializer_list<Parameter> parameters, bool refuseChanges,
                    const std::function<void(sqlite3_stmt* row)>& each) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    if (refuseChanges && !unstored_.empty() && sqlite3_stmt_readonly(prepared) == 0) throw Unstored(unstored_);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        ++position;
        if (std::visit([&](auto value) { return bind(prepared, position, value); }, parameter) != SQLITE_OK) fail();
    }

    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) each(prepared);
    if (status == SQLITE_DONE) return;
    // The rows that came before the failure are none of the answer. SQLite undoes a statement that could not reach the
    // disk; a transaction left open would hold back the next one, and its changes with it.
    const int failure = sqlite3_errcode(connection_.get());
    const std::string reason = sqlite3_errmsg(connection_.get());
    const int system = sqlite3_system_errno(connection_.get());
    sqlite3_reset(prepared);
    if (sqlite3_get_autocommit(connection_.get()) == 0) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    raise(failure, reason, system);
}

void Database::copyFrom(const fs::path& file) {
    // With its journals, if they can be read in place; SQLite would wait for good on one that is a FIFO.
    const bool ownFiles = std::ranges::all_of(journals, [&](const char* journal) {
        return !taken(file.string() + journal) || isOwnFile(file.string() + journal);
    });
    if (ownFiles && copiedFrom(uriOf(file) + "?mode=ro", SQLITE_OPEN_READONLY)) return;
    // A journal that a run cut short left behind, with no index beside it that SQLite could read it by where none can
    // be made, or one of pages as they were, which SQLite must put back into the file: read from a copy of the file
    // and of its journals, in a folder where SQLite may write.
    std::vector<std::string> journalled;
    for (const char* journal : {"-wal", "-journal"}) {
        if (holdsChanges(file.string() + journal)) journalled.emplace_back(journal);
    }
    std::error_code absent;
    if (!journalled.empty()) {
        std::string scratch = (fs::temp_directory_path(absent) / "quillmarch-services-copy-XXXXXX").string();
        if (::mkdtemp(scratch.data()) != nullptr) {
            const fs::path copy = fs::path(scratch) / "services.sqlite";
            std::error_code failed;
            bool copied = fs::copy_file(file, copy, failed);
            // A journal as it is stored, holes and all.
            const auto copiedJournal = [&](const std::string& journal) {
                try {
                    Journal(file.string() + journal).copyTo(copy.string() + journal);
                    return true;
                } catch (const std::exception&) {
                    return false;
                }
            };
            for (const std::string& journal : journalled) copied = copied && copiedJournal(journal);
            copied = copied && copiedFrom(uriOf(copy), SQLITE_OPEN_READWRITE);
            fs::remove_all(scratch, failed);
            if (copied) return;
        }
    }
    // The file alone, as one that nobody writes, which needs no lock and reads no journal.
    if (copiedFrom(uriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY)) {
        if (!journalled.empty()) {
            engine::logWarning("the journal beside " + file.string() +
                               " cannot be read: the local services answer from the file alone");
        }
        return;
    }
    engine::logWarning(file.string() + " cannot be read either: the local services start empty");
}

bool Database::copiedFrom(const std::string& uri, int flags) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> stored(opened, sqlite3_close);
    sqlite3_backup* backup =
        status == SQLITE_OK ? sqlite3_backup_init(connection_.get(), "main", opened, "main") : nullptr;
    if (backup) sqlite3_backup_step(backup, -1);
    return backup && sqlite3_backup_finish(backup) == SQLITE_OK;
}

void Database::fail() const {
    raise(sqlite3_errcode(connection_.get()), sqlite3_errmsg(connection_.get()),
          sqlite3_system_errno(connection_.get()));
}

}  // namespace desktop
