/*
 * Runs the local services inside the test program, over a SQLite database in a temporary folder,
 * and checks what they answer and what they leave on disk. LocalServicesTest starts them, points a
 * device's backend at their address and offers find(), succeeds() and send() to talk to them. Many
 * tests share one course: stop the services, put files in the folder or change them, call
 * restart(), and see what the new start kept, moved aside or logged. SlowCallers speaks over raw
 * sockets where the HTTP client would be too well behaved, and the helpers that use SQLite
 * directly write what another program or a kill would leave.
 */
#include "desktop/local_services.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/temporary_folder.h"
#include "support/full_disk.h"
#include "support/mounted_disk.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using platform::BackendObject;

/// Callers on sockets of their own, who send their requests slowly or not at all.
class SlowCallers {
public:
    /// A `window` other than 0 is how much of an answer each caller takes in before it reads any.
    SlowCallers(const std::string& address, std::size_t count, int window = 0) {
        // The port is whatever follows the last colon, so an address that ends in ":8080" gives
        // 8080. The host in the text is not read: the callers connect to the loopback address
        // whatever it says.
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (std::size_t index = 0; index < count; ++index) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // A caller's number is its place in sockets_. A socket that could not be made is left
            // out of the list, so size() counts those that were made, while the failed connect
            // below fails the test.
            if (fd >= 0) sockets_.push_back(fd);
            // The receive buffer has to be set before the connection is made, since TCP settles
            // the scale of its window while connecting. A small one, such as the 4096 that one
            // test gives, makes a large answer back up in the services' own socket soon.
            if (window != 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
            EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        }
    }
    SlowCallers(const SlowCallers&) = delete;
    SlowCallers& operator=(const SlowCallers&) = delete;
    ~SlowCallers() {
        // hangUp() leaves -1 in the place of a socket it closed. Closing the old number a second
        // time could close a descriptor that something else in the process has been given since.
        for (const int fd : sockets_) {
            if (fd >= 0) ::close(fd);
        }
    }

    std::size_t size() const { return sockets_.size(); }

    void send(std::size_t caller, std::string_view text) {
        // The services may have hung up already, which is what several tests wait for, so a failed
        // send is no error here. MSG_NOSIGNAL turns the SIGPIPE that would end the whole test
        // program into that failure. The call blocks while the socket is full, so a text of many
        // megabytes goes out only as fast as the services take it in.
        [[maybe_unused]] const ssize_t sent = ::send(sockets_[caller], text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// Closes the caller's socket, whatever it has sent.
    void hangUp(std::size_t caller) { ::close(std::exchange(sockets_[caller], -1)); }

    /// Tells the services that the caller sends no more, as one who leaves does, while it can still hear them.
    void sendNoMore(std::size_t caller) { ::shutdown(sockets_[caller], SHUT_WR); }

    /// What of the text the socket takes without waiting.
    ssize_t sendAtOnce(std::size_t caller, std::string_view text) {
        // Gives the number of bytes taken, which may be fewer than the text has, or -1 when the
        // socket is full or the services have hung up. The caller has to keep count and go on from
        // there.
        return ::send(sockets_[caller], text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    /// Whether the services hang up on the caller by `deadline`, after whatever they answer.
    bool hungUpBy(std::size_t caller, std::chrono::steady_clock::time_point deadline) {
        // Waits and reads in turn until the services close the connection, and keeps what it reads
        // for heard(). A false answer means that nothing more came in time, not that nothing came:
        // what was read until then stays in heard_.
        pollfd watched{.fd = sockets_[caller], .events = POLLIN, .revents = 0};
        std::array<char, 512> answer{};
        for (;;) {
            // Rounded up, as 0.4 ms left would otherwise become a wait of 0 and give up early. It
            // is held at 0 or above because poll() takes a negative time as "wait for good". Past
            // the deadline, poll() still reports what has already arrived, so callers can be
            // checked one after another against one deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return false;
            const ssize_t count = ::recv(sockets_[caller], answer.data(), answer.size(), 0);
            // A count of 0 is an orderly close and a negative one a reset or another error. Both
            // mean that the caller has nothing more to hear, so both count as hung up.
            if (count <= 0) return true;
            heard_[caller].append(answer.data(), static_cast<std::size_t>(count));
        }
    }

    /// Whether the caller's answer has begun to come by `deadline`, read or not.
    bool answeredBy(std::size_t caller, std::chrono::steady_clock::time_point deadline) const {
        // Nothing is read, so the answer stays in the socket and a later hungUpBy() still collects
        // it whole. A hang-up wakes poll() as well, so a true result says that bytes or the end of
        // the connection have come. With a deadline of now it looks once and does not wait.
        pollfd watched{.fd = sockets_[caller], .events = POLLIN, .revents = 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return ::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) > 0;
    }

    /// What the services answered the caller before they hung up.
    const std::string& heard(std::size_t caller) { return heard_[caller]; }

private:
    // Indexed by caller number. An entry is -1 once hangUp() has closed it; poll() passes over
    // such an entry, so hungUpBy() on it would wait out its deadline and give false.
    std::vector<int> sockets_;
    // Filled by hungUpBy() alone, on the thread that calls it. A caller who was told nothing has
    // no entry, and heard() then makes an empty one, which is why heard() is not const.
    std::map<std::size_t, std::string> heard_;
};

/// The whole of a file.
std::string contentsOf(const std::filesystem::path& file) {
    // Read as binary, so that NULs and line ends in a database come through unchanged. A file that
    // cannot be opened gives an empty text, which would equal another missing file's; tests that
    // compare two results check a size first where that matters.
    std::ifstream opened(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(opened), {}};
}

/// Runs statements on a database as another program would; the first column of the last row they give.
std::string runOn(const std::filesystem::path& file, const char* statements) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite hands out a connection even when opening fails, and it has to be closed all the same.
    // The owner is therefore made before the status is looked at.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(opened, sqlite3_close);
    std::string last;
    // SQLite calls this for each row, and each call overwrites the last, so the final row wins. A
    // NULL becomes an empty text, since a std::string cannot be made from a null pointer.
    // Statements that give no rows leave the result empty.
    const auto keep = [](void* into, int, char** values, char**) {
        *static_cast<std::string*>(into) = values[0] ? values[0] : "";
        // Anything other than 0 would make sqlite3_exec stop and report that it was aborted.
        return 0;
    };
    EXPECT_EQ(status, SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(opened, statements, keep, &last, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
    return last;
}

/// The tables as the services made them before they looked anything up by an index, in a new file at `file`, with
/// the rows that `rows` inserts.
void madeBeforeTheirIndexes(const std::filesystem::path& file, const std::string& rows) {
    // The side files go with the database. A journal left from the former file could otherwise be
    // read as belonging to the new one.
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + side);
    runOn(file, (R"(
        CREATE TABLE orders (id TEXT PRIMARY KEY, user TEXT, product INTEGER, state INTEGER);
        CREATE TABLE objects (id INTEGER PRIMARY KEY, class TEXT, updated INTEGER, fields TEXT);
        CREATE TABLE users (name TEXT PRIMARY KEY, email TEXT, salt TEXT, hash TEXT);
    )" + rows)
                    .c_str());
}

/// What a program that writes a database in place, as the services do not, leaves when it is cut short in the middle
/// of `change`: the file holds the change, and the journal beside it holds every page that it changed as it was.
void cutShortInPlace(const std::filesystem::path& file, const char* change) {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &opened), SQLITE_OK);
    // Held in a named owner rather than closed at the end of the scope, because the connection has
    // to be gone before the files are swapped back below.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(opened, sqlite3_close);
    const auto run = [&](const std::string& statements) {
        ASSERT_EQ(sqlite3_exec(opened, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(opened);
    };
    // This mode writes changes into the database file and keeps the former pages in a "-journal"
    // beside it. A database that the services left in their own mode, with a "-wal", is turned
    // over to this one first; otherwise the change below would go to the "-wal" and leave no such
    // journal.
    run("PRAGMA journal_mode = DELETE");
    run(std::string("BEGIN; ") + change);
    // The changed pages go to the file before the change is committed, as they do when a change outgrows memory.
    ASSERT_EQ(sqlite3_db_cacheflush(opened), SQLITE_OK);
    const std::string journal = file.string() + "-journal";
    // The copies have to be taken while the transaction is open, with the changed pages already
    // flushed. A commit or a rollback removes the journal, and without it the file would simply
    // hold a finished change.
    for (const std::string& name : {file.string(), journal}) std::filesystem::copy_file(name, name + ".as killed");
    run("ROLLBACK");
    // The rollback has put the real files in order, and the connection lets go of them here. Only
    // then do the two copies take their names, so that SQLite does nothing more to them and they
    // stay as a kill would have left them.
    closer.reset();
    for (const std::string& name : {file.string(), journal}) std::filesystem::rename(name + ".as killed", name);
}

/// 200 rows of a page each that read "before", then a table that is left alone, last in the file; cut short as each
/// of the rows came to read "after!".
void leaveAJournalOfPagesAsTheyWere(const std::filesystem::path& file) {
    // Each value has 6 + 3000 = 3006 characters, and two of them do not fit in a page of 4096
    // bytes, so each row gets a page to itself. The first recursion runs from 0 to 199, which
    // makes 200 rows, and the second from 0 to 19. The count at the end gives runOn() a last row,
    // by which the whole script is checked.
    EXPECT_EQ(runOn(file,
                    "PRAGMA page_size = 4096;"
                    "CREATE TABLE rows (id INTEGER PRIMARY KEY, value TEXT); CREATE TABLE untouched (value TEXT);"
                    "WITH RECURSIVE n(id) AS (SELECT 0 UNION ALL SELECT id + 1 FROM n WHERE id < 199)"
                    "  INSERT INTO rows SELECT id, 'before' || printf('%3000d', id) FROM n;"
                    "WITH RECURSIVE n(id) AS (SELECT 0 UNION ALL SELECT id + 1 FROM n WHERE id < 19)"
                    "  INSERT INTO untouched SELECT printf('%3000d', id) FROM n;"
                    "SELECT count(*) FROM rows"),
              "200");
    // "after!" is as long as "before", and substr(value, 7) keeps the rest from the seventh
    // character on. Each row therefore keeps its length and its page, and the journal ends up with
    // the 200 pages of the rows, a number that a later test checks in the journal's head.
    cutShortInPlace(file, "UPDATE rows SET value = 'after!' || substr(value, 7)");
}

/// Once a second has passed, lets whoever waits to read one of these FIFOs go on, so that what would wait on them for
/// good fails its test rather than hanging it.
class LetsReadersOf {
public:
    // Takes its own copy of the names, as the thread may still use them after the caller's list is
    // gone.
    explicit LetsReadersOf(std::vector<std::string> fifos)
        : watch_([fifos = std::move(fifos)](const std::stop_token& stop) {
              std::mutex mutex;
              std::condition_variable_any stopped;
              std::unique_lock lock(mutex);
              // The condition never holds, so this wait ends either after a second or as soon as a
              // stop is asked for. A test that finishes in time thus pays nothing for the watch,
              // and the loop below is not entered.
              stopped.wait_for(lock, stop, 1s, [] { return false; });
              while (!stop.stop_requested()) {
                  for (const std::string& fifo : fifos) {
                      // Opening the FIFO for writing releases whoever is blocked opening it to
                      // read, and closing it again gives them the end of the file. Without
                      // O_NONBLOCK this open would itself wait for a reader; with it, it fails at
                      // once when there is none. A name that is missing or is a folder fails to
                      // open too, and is passed over.
                      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (writer >= 0) ::close(writer);
                  }
                  // Tried again every 10 ms, since a reader who was let go may open the same FIFO,
                  // or another of them, once more.
                  std::this_thread::sleep_for(10ms);
              }
          }) {}

private:
    // Its destructor asks for a stop and joins, which ends the wait above early. The watch
    // therefore lasts as long as the object's scope, and has to be made before the call that might
    // hang.
    std::jthread watch_;
};

// One folder, one virtual clock and one device last through a test, while the services come and
// go. What a test sees after restart() can therefore only have come from the files in the folder.
// The services run on threads of their own and the tests talk to them over HTTP, so the backend's
// callbacks are collected with deliver() before their outcome is read.
class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() {
        // The key is set before the services start, because they are given these settings and
        // check callers against it. The backend is made once and outlives each restart, so it has
        // to find the addresses in the device when it is used, not when it is made.
        device.settings.keys.backendAppKey = "key-of-the-test";
        device.backend = platform::makeHttpBackend(device, [this](const std::string& code) { smsCode = code; });
        restart();
    }

    // The folder is made by mkdtemp for this one object, so removing all of it touches no other
    // test's files.
    ~LocalServicesTest() override { std::filesystem::remove_all(folder); }

    void restart() {
        // The old services are stopped before new ones are made. Assigning the new ones straight
        // away would start them while the old still had the database open, and a stop is also what
        // folds the journal into the file.
        services.reset();
        services = desktop::startLocalServices(device.settings, folder, clock);
        // Emptied before they are filled, so that nothing of the last start's address is left for
        // the backend to use.
        device.settings.addresses = {};
        desktop::fillAddresses(device.settings.addresses, services->address());
    }

    // Goes past platform::Backend, so that a test can choose the exact body and headers and see
    // the status itself. No key is added: a request to the backend's paths has to bring its own
    // X-App-Key.
    platform::HttpResponse send(const std::string& path, const std::string& body, platform::HttpHeaders headers = {}) {
        return device.http->send(
            {.url = services->address() + path, .method = "POST", .headers = headers, .body = body});
    }

    // The status is not looked at. An answer that is not JSON makes parse() throw, which fails the
    // test.
    json ask(const std::string& path, const std::string& body) { return json::parse(send(path, body).body); }

    /// A keyed save of 200 KiB, as a player's upload is, answered 200 within the services' goal beside any callers.
    void expectALargeKeyedSaveAnsweredSoon() {
        // 200 << 10 is 204,800 characters. The body is built before the clock is read, so that
        // making it is not counted.
        const std::string body =
            json{{"class", "gameData"}, {"fields", {{"userName", "ann"}, {"QVRData", std::string(200 << 10, 'A')}}}}
                .dump();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(device.http
                      ->send({.url = services->address() + "/backend/save",
                              .method = "POST",
                              .headers = {{"X-App-Key", "key-of-the-test"}},
                              .body = body,
                              .timeout = 1s})
                      .status,
                  200);
        // The one-second timeout above keeps a save that is held up from hanging the test; this
        // limit of 250 ms is the one that is being checked.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
    }

    platform::QueryAnswer find(const std::string& userName) {
        // Starts out as failed, so a query that never calls back is not taken for one that found
        // nothing. Tests rely on the difference: `first` is empty in both cases, and `failed`
        // tells them apart.
        platform::QueryAnswer answer{.failed = true};
        device.backend->query("gameData", "userName", userName, [&](auto given) { answer = std::move(given); });
        device.answers.deliver();
        return answer;
    }

    // Calls any backend operation whose last argument is a callback of one bool. For example,
    // succeeds(&platform::Backend::save, made) becomes device.backend->save(made, callback). The
    // outcome begins as false, so an operation that never answers counts as not having succeeded.
    template <class Operation, class... Arguments>
    bool succeeds(Operation operation, const Arguments&... arguments) {
        bool outcome = false;
        (*device.backend.*operation)(arguments..., [&](bool succeeded) { outcome = succeeded; });
        device.answers.deliver();
        return outcome;
    }

    // mkdtemp writes the unique ending over the six X's in place, so it needs a text that it may
    // change. This member comes first because the device is built from the folder, and members are
    // made in the order they are declared.
    std::string folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmarch-services-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    // Starts at 2026-01-02 03:04:05 and moves only when a test advances it, so times in answers
    // can be compared exactly, however long a test really takes.
    platform::VirtualClock clock{std::chrono::local_days(2026y / 1 / 2) + 3h + 4min + 5s};
    platform::Device device{{}, folder, clock};
    // Declared after the clock and the device, so it is destroyed before them: the services use
    // the clock for as long as they run. It is null between services.reset() and restart(), and
    // the helpers that need an address must not be called then.
    std::unique_ptr<desktop::LocalServices> services;
    // The last code that the backend passed to the callback given in the constructor. A new
    // request for a code overwrites it.
    std::string smsCode;
};

TEST_F(LocalServicesTest, TimePageFollowsTheClock) {
    // The services are not started again after this, so the new date shows that they read the
    // clock for each request. A day on from 2026-01-02 03:04:05 changes the date alone.
    clock.advance(24h);
    EXPECT_EQ(device.http->send({.url = device.settings.addresses.timePage}).body, R"({"time":"2026-01-03 03:04:05"})");
}

TEST_F(LocalServicesTest, SavesLastAndOverwriteOnlyTheFieldsThatChanged) {
    // The quote and the OR would change the meaning of an SQL statement if the name were pasted
    // into it, and would then match other rows. The name has to be stored and found as plain text,
    // and the search for "x" at the end has to find nothing.
    const std::string name = "x' OR '1'='1 骑士";
    const std::string payload(3'000'000, 'A');
    BackendObject made("gameData");
    made.set("userName", name);
    ASSERT_TRUE(succeeds(&platform::Backend::save, made));

    // Two copies of one stored object, each with a different field changed. The second save comes
    // from a copy that never saw QVRData; if a save wrote the whole object rather than the changed
    // fields, it would wipe out the payload of the first.
    BackendObject mine = *find(name).first;
    BackendObject friends = mine;
    mine.set("QVRData", payload);
    friends.set("inviteCodeNum", 1);
    clock.advance(1h);
    ASSERT_TRUE(succeeds(&platform::Backend::save, mine));
    ASSERT_TRUE(succeeds(&platform::Backend::save, friends));

    // Started again so that the object is read from the disk and not from anything the services
    // still hold in memory.
    restart();
    const BackendObject stored = *find(name).first;
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts of three million characters
    // on a failure.
    EXPECT_TRUE(stored.getText("QVRData") == payload);
    EXPECT_EQ(stored.getInt("inviteCodeNum"), 1);
    EXPECT_EQ(stored.updatedAt(), clock.utcNow());
    EXPECT_FALSE(stored.has("version"));
    EXPECT_FALSE(find("x").first);
    // Nothing was found, and the query itself went well: an unknown name is an ordinary answer,
    // not an error.
    EXPECT_FALSE(find("x").failed);
}

TEST_F(LocalServicesTest, ADatabaseThatCannotBeReadIsKeptAsideAndANewOneKeepsWhatIsSaved) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    const auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };
    const auto read = [](const fs::path& file) {
        std::ifstream opened(file);
        return std::string(std::istreambuf_iterator<char>(opened), {});
    };
    // Shows two things about the file that took the damaged one's place: that it takes a save, and
    // that the save is still there after another start.
    const auto saveAndRestart = [&](const std::string& name) {
        BackendObject made("gameData");
        made.set("userName", name);
        EXPECT_TRUE(succeeds(&platform::Backend::save, made)) << name;
        restart();
        EXPECT_TRUE(find(name).first) << name;
    };
    saveAndRestart("before");

    // Text in its place, with a journal of its own, which must go with it rather than into the new file.
    services.reset();
    write(base, "these are not the services' objects");
    write(base.string() + "-wal", "nor is this their journal");
    restart();
    EXPECT_FALSE(find("before").first);
    saveAndRestart("after");
    EXPECT_EQ(read(base.string() + ".unreadable"), "these are not the services' objects");
    EXPECT_EQ(read(base.string() + ".unreadable-wal"), "nor is this their journal");

    // A name that is taken, by a file or by a journal alone, goes on to the next; what was kept is never touched again.
    services.reset();
    // The name ".unreadable" is held by the first damaged file and ".unreadable-2" by a journal
    // without a file, so this one has to go to ".unreadable-3", and its journal with it. Reusing
    // the second name would put a stranger's journal beside the kept database.
    write(base, "damaged again");
    write(base.string() + "-wal", "its journal");
    write(base.string() + ".unreadable-2-wal", "a journal whose file is gone");
    restart();
    saveAndRestart("later");
    EXPECT_EQ(read(base.string() + ".unreadable-3"), "damaged again");
    EXPECT_EQ(read(base.string() + ".unreadable-3-wal"), "its journal");
    EXPECT_EQ(read(base.string() + ".unreadable-2-wal"), "a journal whose file is gone");
    EXPECT_EQ(read(base.string() + ".unreadable"), "these are not the services' objects");

    // Something other than a file.
    services.reset();
    // The database's name is now a folder with a file in it. It has to be moved as a whole,
    // contents included, to the next free number, 4.
    fs::remove(base);
    fs::create_directory(base);
    write(base / "inside", "kept");
    restart();
    saveAndRestart("last");
    EXPECT_EQ(read(base.string() + ".unreadable-4/inside"), "kept");

    // A database's first line, and nothing of one after it.
    services.reset();
    constexpr char damaged[] = "SQLite format 3\0\xff\xff\xff\xff damaged";
    // The literal holds a NUL after its first 15 characters, so its length has to be given; as a C
    // string it would end there. sizeof counts the closing NUL too, hence the 1 taken off, which
    // leaves 28 bytes.
    const std::string header(damaged, sizeof damaged - 1);
    write(base, header);
    restart();
    saveAndRestart("at last");
    EXPECT_EQ(read(base.string() + ".unreadable-5"), header);
    EXPECT_TRUE(fs::is_regular_file(base));

    // A whole first page, which lists the tables, and every page after it damaged.
    for (int save = 0; save < 20; ++save) {
        BackendObject filler("gameData");
        filler.set("userName", "filler " + std::to_string(save));
        filler.set("QVRData", std::string(3000, 'A'));
        ASSERT_TRUE(succeeds(&platform::Backend::save, filler));
    }
    // Stopping folds the journal into the file. Read while the services ran, the file could lack
    // the pages that were still in the journal.
    services.reset();
    std::string pages = read(base);
    ASSERT_GT(pages.size(), 8192U);
    // From the second page of 4096 bytes on, everything is overwritten. The database still opens
    // and lists its tables, so the damage shows only when the other pages are read, and a start
    // that looked at the head alone would miss it.
    std::fill(pages.begin() + 4096, pages.end(), '\x5a');
    std::ofstream(base, std::ios::binary) << pages;
    restart();
    saveAndRestart("once more");
    EXPECT_TRUE(read(base.string() + ".unreadable-6") == pages);
}

TEST_F(LocalServicesTest, ADamagedJournalIsCopiedAsideBeforeAnythingIsWrittenOverIt) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    const std::string journal = base.string() + "-wal";
    const auto read = [](const fs::path& file) {
        std::ifstream opened(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(opened), {});
    };
    const auto save = [&](const std::string& name) {
        BackendObject made("gameData");
        made.set("userName", name);
        return succeeds(&platform::Backend::save, made);
    };
    // XOR with a value other than 0 always changes the byte, whatever it was, so the damage cannot
    // fall flat. at() throws if the journal is shorter than the place asked for.
    const auto flip = [](std::size_t at) { return [at](std::string& bytes) { bytes.at(at) ^= 0x5a; }; };
    // A head that gives another version of the journal, with its sum made anew for it.
    const auto anotherVersion = [](std::string& bytes) {
        // The journal's head says in the lowest bit of its fourth byte in which order the summed
        // words are read. The sums below are worked out for one order only, so the other one stops
        // the test here.
        ASSERT_EQ(bytes.at(3) & 1, 0) << "the sums are of words with the least significant byte first";
        // Bytes 4 to 7 hold the version with the most significant byte first, so adding 1 to byte
        // 7 makes it the next one.
        bytes.at(7) = static_cast<char>(bytes.at(7) + 1);
        // Reads four bytes with the least significant first, from the last byte down: 01 02 00 00
        // gives 0x0201, which is 513.
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t byte = at + 4; byte > at; --byte)
                value = value << 8 | static_cast<unsigned char>(bytes[byte - 1]);
            return value;
        };
        // Two running sums over the first 24 bytes, taken as pairs of words, each sum feeding the
        // other. They have to be right for the changed version, since a head whose sum does not
        // fit is merely a damaged head, which the first case covers already.
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        for (std::size_t at = 0; at < 24; at += 8) {
            first += word(at) + second;
            second += word(at + 4) + first;
        }
        for (std::size_t byte = 0; byte < 4; ++byte) {
            // The sums are stored at bytes 24 and 28 with the most significant byte first, the
            // other way round from the words they are made of: byte 0 takes first >> 24 and byte 3
            // takes first >> 0.
            bytes.at(24 + byte) = static_cast<char>(first >> (24 - 8 * byte));
            bytes.at(28 + byte) = static_cast<char>(second >> (24 - 8 * byte));
        }
    };
    // Its head, by which SQLite would read none of it, or by its version not open the database beside it and so store
    // nothing more; the page of its first change, with more changes after it.
    const std::pair<std::function<void(std::string&)>, std::string> damages[] = {
        {flip(16), ".unreadable"}, {anotherVersion, ".unreadable-2"}, {flip(32 + 24 + 100), ".unreadable-3"}};
    // Byte 16 lies in the part of the head that its sum covers. The last place is 32 bytes of
    // journal head, 24 of the first change's own head and 100 into its page, byte 156. The copies
    // are numbered upwards because those of earlier rounds are left in the folder.
    for (const auto& [damage, kept] : damages) {
        restart();
        for (const char* name : {"ann", "bob", "cy"}) ASSERT_TRUE(save(name));
        // As a kill leaves them.
        for (const std::string& name : {base.string(), journal}) fs::copy_file(name, name + ".as killed");
        services.reset();
        for (const std::string& name : {base.string(), journal}) fs::rename(name + ".as killed", name);
        std::string damaged = read(journal);
        damage(damaged);
        std::ofstream(journal, std::ios::binary) << damaged;

        restart();
        // The copy has to equal the damaged journal byte for byte, so it must have been made
        // before SQLite opened the database and began to write over that journal.
        EXPECT_TRUE(read(journal + kept) == damaged) << kept;
        EXPECT_TRUE(save("after")) << kept;
        restart();
        EXPECT_TRUE(find("after").first) << kept;
    }
    // One copy for each of the three damages. The ordinary restarts in between, whose journals
    // were sound, made none.
    EXPECT_FALSE(fs::exists(journal + ".unreadable-4"));
}

TEST_F(LocalServicesTest, ASideFileThatIsNoFileIsKeptAsideAtOnceAndTheDatabaseReadAsEver) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    BackendObject made("gameData");
    made.set("userName", "kept");
    ASSERT_TRUE(succeeds(&platform::Backend::save, made));
    // The target of the link to a FIFO. It lies outside the database's own names, so that the test
    // can tell whether the link was moved or what it points to.
    const std::string elsewhere = (fs::path(folder) / "elsewhere").string();
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
    } kinds[] = {
        {"a FIFO", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
        {"a folder",
         [](const std::string& name) {
             fs::create_directory(name);
             std::ofstream(fs::path(name) / "inside") << "kept";
         }},
        {"a link to a device", [](const std::string& name) { fs::create_symlink("/dev/zero", name); }},
        {"a link to a FIFO",
         [&](const std::string& name) {
             ASSERT_EQ(::mkfifo(elsewhere.c_str(), 0600), 0);
             fs::create_symlink(elsewhere, name);
         }},
    };
    // Each of SQLite's three side names is tried with each of the four kinds, twelve starts in
    // all. Opening a FIFO would wait for a writer, and reading /dev/zero would never come to an
    // end, so the kind has to be found out without opening the name.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        for (const auto& [kind, make] : kinds) {
            const std::string name = base.string() + side;
            const std::string kept = name + ".unreadable";
            services.reset();
            fs::remove_all(name);
            make(name);
            // symlink_status looks at the link itself. Plain status would follow it and report the
            // device or the FIFO behind it.
            const fs::file_type type = fs::symlink_status(name).type();
            const fs::path target = type == fs::file_type::symlink ? fs::read_symlink(name) : fs::path();
            std::string log;
            // Made before the restart that it guards. It steps in after a second, well past the
            // 100 ms allowed below, so a start that blocks on the FIFO ends and fails the check on
            // time instead of hanging.
            const LetsReadersOf watch({name, elsewhere});
            const auto start = std::chrono::steady_clock::now();
            {
                // Listens for this one start and is gone before the queries that follow, so the
                // log holds only what the start itself reported.
                const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
                restart();
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << side << ", " << kind;
            EXPECT_TRUE(find("kept").first) << side << ", " << kind;
            BackendObject later("gameData");
            later.set("userName", "later");
            EXPECT_TRUE(succeeds(&platform::Backend::save, later)) << side << ", " << kind;
            // The kept thing has the type of what was put there, so it was moved and not read into
            // a new file. A link stays a link, and its target is compared below.
            EXPECT_EQ(fs::symlink_status(kept).type(), type) << side << ", " << kind;
            EXPECT_THAT(log, testing::HasSubstr(kept)) << side << ", " << kind;
            if (fs::is_directory(fs::symlink_status(kept))) EXPECT_EQ(contentsOf(fs::path(kept) / "inside"), "kept");
            if (fs::is_symlink(fs::symlink_status(kept))) EXPECT_EQ(fs::read_symlink(kept), target);
            // Both are cleared away so that the next round finds ".unreadable" free again and can
            // expect the name without a number.
            fs::remove_all(kept);
            fs::remove(elsewhere);
        }
    }
}

TEST_F(LocalServicesTest, AJournalBesideADatabaseThatIsEmptyOrDamagedIsKeptWithItAsItWas) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    const auto save = [&](const std::string& name, std::size_t size = 0) {
        BackendObject made("gameData");
        made.set("userName", name);
        if (size != 0) made.set("QVRData", std::string(size, 'A'));
        return succeeds(&platform::Backend::save, made);
    };
    // The services' own journal, as a kill leaves it: 50 objects that are in it alone, beside 20 in the file.
    const auto leaveTheServicesJournal = [&] {
        // The restart after these saves folds the 20 large objects into the file. The 50 small
        // ones saved after it stay in the journal, and the copies below are made before a stop can
        // fold those in too.
        for (int filler = 0; filler < 20; ++filler) ASSERT_TRUE(save("filler " + std::to_string(filler), 3000));
        restart();
        for (int object = 0; object < 50; ++object) ASSERT_TRUE(save("object " + std::to_string(object)));
        for (const std::string& name : {base.string(), base.string() + "-wal"}) {
            fs::copy_file(name, name + ".as killed");
        }
        services.reset();
        for (const std::string& name : {base.string(), base.string() + "-wal"}) fs::rename(name + ".as killed", name);
    };
    const auto leaveAnotherProgramsJournal = [&] {
        // The services have to let go of the database before it is removed and built anew by the
        // helper, which works with a connection of its own.
        services.reset();
        fs::remove(base);
        leaveAJournalOfPagesAsTheyWere(base);
    };
    const auto empty = [&] { fs::resize_file(base, 0); };
    // Every page but the first, which lists the tables.
    const auto damage = [&] {
        std::string pages = contentsOf(base);
        std::fill(pages.begin() + 4096, pages.end(), '\x5a');
        std::ofstream(base, std::ios::binary) << pages;
    };
    const struct {
        const char* journal;
        std::function<void()> leave, harm;
        // Whether the kept database must equal the file as it was before the start. It is false
        // where SQLite puts the journal's pages back into the file before the damage can be
        // noticed.
        bool databaseAsItWas;
    } cases[] = {
        {"-wal", leaveTheServicesJournal, empty, true},
        {"-wal", leaveTheServicesJournal, damage, true},
        {"-journal", leaveAnotherProgramsJournal, empty, true},
        // Its pages as they were are put back before the damage is found; the journal is kept as it was all the same.
        {"-journal", leaveAnotherProgramsJournal, damage, false},
    };
    int number = 1;
    for (const auto& [journal, leave, harm, databaseAsItWas] : cases) {
        restart();
        leave();
        services.reset();
        harm();
        // Both are read after the harm is done and before the services start, so they are what the
        // start finds. The check of the size keeps two empty texts, as missing files give, from
        // passing as equal.
        const std::string database = contentsOf(base);
        const std::string journalled = contentsOf(base.string() + journal);
        ASSERT_GT(journalled.size(), 4096U);
        std::string log;
        {
            const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
            restart();
        }
        // The first case expects ".unreadable" and the second ".unreadable-2", as what was kept
        // before stays in the folder. The journal's ending comes after the number, as in
        // ".unreadable-2-wal", so that SQLite would still find it beside the kept database.
        const std::string kept = base.string() + ".unreadable" + (number > 1 ? "-" + std::to_string(number) : "");
        EXPECT_TRUE(contentsOf(kept + journal) == journalled) << journal << ", case " << number;
        if (databaseAsItWas) EXPECT_TRUE(contentsOf(kept) == database) << journal << ", case " << number;
        EXPECT_THAT(log, testing::HasSubstr(kept)) << journal << ", case " << number;
        EXPECT_TRUE(save("after"));
        restart();
        EXPECT_TRUE(find("after").first);
        ++number;
    }
}

TEST_F(LocalServicesTest, ARollbackJournalThatIsDamagedIsCopiedAsideBeforeItIsApplied) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    const std::string journal = base.string() + "-journal";
    // Each page as it was comes with its number before it and a sum of some of its bytes after it.
    constexpr std::size_t record = 4 + 4096 + 4;
    // Where the hundredth of 200 pages goes wrong, counted from the first: its sum, or its number, which no sum
    // covers. Then the head.
    const struct {
        const char* damage;
        // Counted from the end of the head, where the first page's record begins; a negative place
        // reaches back into the head. The hundredth record begins at 99 * 4104 = 406,296. The sum
        // takes in one byte in 200, counted back from the end of the page, so the byte to damage
        // has to be one of those: 4096 - 200 = 3896.
        std::optional<std::ptrdiff_t> at;
    } cases[] = {{"none", std::nullopt},
                 {"a page", 99 * record + 4 + 4096 - 200},
                 {"a page's number", 99 * record},
                 {"the head", 3 - 512}};
    // How many copies the earlier cases left. The case without damage leaves none, so the three
    // that follow expect no number, then 2, then 3.
    int kept = 0;
    for (const auto& [damage, at] : cases) {
        services.reset();
        fs::remove(base);
        leaveAJournalOfPagesAsTheyWere(base);
        std::string damaged = contentsOf(journal);
        // The head gives how many pages follow it, and fills a sector, whose size it gives too.
        const auto field = [&](std::size_t at) {
            std::size_t value = 0;
            for (std::size_t byte = at; byte < at + 4; ++byte)
                value = value << 8 | static_cast<unsigned char>(damaged.at(byte));
            return value;
        };
        ASSERT_EQ(field(8), 200U);
        const std::size_t head = field(20);
        // For the head's case the place is head + 3 - 512, which with a head of 512 bytes is byte
        // 3. The sum is taken in std::size_t, where the negative part wraps round and still comes
        // out right.
        if (at) damaged.at(head + *at) = static_cast<char>(damaged.at(head + *at) ^ 0x5a);
        std::ofstream(journal, std::ios::binary) << damaged;

        std::string log;
        {
            const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
            restart();
        }
        const std::string copy = journal + ".unreadable" + (kept > 0 ? "-" + std::to_string(kept + 1) : "");
        EXPECT_FALSE(find("ann").failed) << damage;
        // Stopped before the database and the copy are looked at, so that nothing is still being
        // written while runOn() reads with its own connection.
        services.reset();
        if (!at) {
            EXPECT_FALSE(fs::exists(copy));
            EXPECT_THAT(log, testing::Not(testing::HasSubstr("unreadable")));
            // The sound journal was applied: all 200 rows read "before" again, although the file
            // held "after!" when the services started. Doing that leaves no copy and no word of
            // one in the log.
            EXPECT_EQ(runOn(base, "SELECT count(*) FROM rows WHERE value LIKE 'before%'"), "200");
            continue;
        }
        // Equal to the damaged journal as it was written above, so the copy was made before SQLite
        // applied the journal and removed it.
        EXPECT_TRUE(contentsOf(copy) == damaged) << damage;
        EXPECT_THAT(log, testing::HasSubstr(copy)) << damage;
        ++kept;
    }
}

TEST_F(LocalServicesTest, AJournalThatIsMostlyHolesIsReadAndCopiedAsItIsStored) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / "services.sqlite";
    constexpr std::uintmax_t hole = std::uintmax_t{1} << 30;
    // `bytes` at `at`, in a file that holds nothing elsewhere but holes.
    const auto write = [](const std::string& name, std::uintmax_t at, const std::string& bytes) {
        // Opened for reading and writing both, which keeps what the file holds; opening for
        // writing alone would empty it. Writing past the end leaves a hole in between, which takes
        // no room on the disk.
        std::fstream opened(name, std::ios::binary | std::ios::in | std::ios::out);
        opened.seekp(static_cast<std::streamoff>(at));
        opened.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const auto bytesAt = [](const std::string& name, std::uintmax_t at, std::size_t count) {
        std::ifstream opened(name, std::ios::binary);
        opened.seekg(static_cast<std::streamoff>(at));
        std::string bytes(count, '\0');
        opened.read(bytes.data(), static_cast<std::streamsize>(count));
        // Cut to what was really read, so that a file that is too short gives a shorter text
        // rather than one padded with NULs.
        return bytes.substr(0, static_cast<std::size_t>(opened.gcount()));
    };
    const auto fieldAt = [](const std::string& bytes, std::size_t at) {
        std::size_t value = 0;
        for (std::size_t byte = at; byte < at + 4; ++byte)
            value = value << 8 | static_cast<unsigned char>(bytes.at(byte));
        return value;
    };
    // The services' own journal as a kill leaves it, its first two changes, then a hole, then the rest of the same run,
    // which SQLite never reaches.
    const auto splitTheServicesJournal = [&](const std::string& journal) {
        restart();
        for (int object = 0; object < 8; ++object) {
            BackendObject made("gameData");
            made.set("userName", "object " + std::to_string(object));
            ASSERT_TRUE(succeeds(&platform::Backend::save, made));
        }
        for (const std::string& name : {base.string(), journal}) fs::copy_file(name, name + ".as killed");
        services.reset();
        for (const std::string& name : {base.string(), journal}) fs::rename(name + ".as killed", name);
        const std::string whole = contentsOf(journal);
        // Byte 8 of the journal's head gives the size of a page. With pages of 4096 bytes a change
        // takes 24 + 4096 = 4120 bytes, and the split after two of them falls at 32 + 2 * 4120 =
        // 8272.
        const std::size_t frame = 24 + fieldAt(whole, 8);
        ASSERT_GT(whole.size(), 32 + 4 * frame);
        const std::size_t split = 32 + 2 * frame;
        fs::resize_file(journal, split);
        // The hole is cut to a whole number of changes, 260,616 of 4120 bytes in 1 GiB, so that
        // what follows it is still where a change may begin. Reading a change there would find it
        // well formed, yet the zeros before it have already ended the journal for SQLite.
        write(journal, split + hole / frame * frame, whole.substr(split));
    };
    const auto holeOnly = [&](const std::string& journal) {
        restart();
        services.reset();
        fs::remove(journal);
        // An empty file stretched to 1 GiB: it has a size but stores nothing, and it reads as
        // zeros throughout.
        std::ofstream(journal).close();
        fs::resize_file(journal, hole);
    };
    // Another program's journal of pages as they were, a page of it damaged, then a hole.
    const auto damagedThenAHole = [&](const std::string& journal) {
        services.reset();
        fs::remove(base);
        leaveAJournalOfPagesAsTheyWere(base);
        const std::size_t head = fieldAt(contentsOf(journal), 20);
        // The same byte as in the test of damaged rollback journals: in the hundredth page, at a
        // place that its sum takes in, so that the journal counts as damaged.
        const std::size_t at = head + 99 * (4 + 4096 + 4) + 4 + 4096 - 200;
        write(journal, at, std::string(1, static_cast<char>(bytesAt(journal, at, 1).at(0) ^ 0x5a)));
        fs::resize_file(journal, fs::file_size(journal) + hole);
    };
    const struct {
        const char* name;
        const char* journal;
        std::function<void(const std::string&)> leave;
    } cases[] = {
        {"the services' journal parted by a hole", "-wal", splitTheServicesJournal},
        {"a hole alone", "-wal", holeOnly},
        {"a damaged journal of pages as they were, then a hole", "-journal", damagedThenAHole},
    };
    for (const auto& [name, side, leave] : cases) {
        const std::string journal = base.string() + side;
        const std::string copy = journal + ".unreadable";
        fs::remove(copy);
        leave(journal);
        // An ASSERT that fails in a lambda or a helper ends that function alone. Without this
        // check the case would go on with a journal that was not made as intended.
        if (testing::Test::HasFatalFailure()) return;
        const std::uintmax_t size = fs::file_size(journal);
        // Only the first and the last MiB are compared, as reading both files whole would mean
        // more than 2 GiB of zeros in memory.
        const std::string first = bytesAt(journal, 0, 1 << 20);
        const std::string last = bytesAt(journal, size - (1 << 20), 1 << 20);
        const auto start = std::chrono::steady_clock::now();
        restart();
        // Reading a GiB of zeros and writing it out again would put this limit at risk; passing
        // over the holes keeps the start short.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << name;
        // Copied whole, and no larger on the disk than what it holds.
        EXPECT_EQ(fs::file_size(copy), size) << name;
        EXPECT_TRUE(bytesAt(copy, 0, 1 << 20) == first) << name;
        EXPECT_TRUE(bytesAt(copy, size - (1 << 20), 1 << 20) == last) << name;
        struct stat stored{};
        ASSERT_EQ(::stat(copy.c_str(), &stored), 0);
        // st_blocks counts units of 512 bytes that are really stored. The copy's size is above 1
        // GiB while less than 64 MiB of it may take up room, so the holes have to be holes in the
        // copy too.
        EXPECT_LT(stored.st_blocks * 512, 64 << 20) << name;
        BackendObject after("gameData");
        after.set("userName", "after");
        EXPECT_TRUE(succeeds(&platform::Backend::save, after)) << name;
        fs::remove(copy);
    }
}

TEST_F(LocalServicesTest, OnAFolderThatCannotBeWrittenEveryWriteGets503AndReadsGoOn) {
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a read-only disk takes the administrator";
    // Stopped before the disk is mounted, as mounting hides what the folder held. From here on the
    // folder is the new, empty disk of 8 MiB.
    services.reset();
    const platform::MountedDisk disk(folder, 8 << 20);

    const auto game = [&](const std::string& name) {
        BackendObject object("gameData");
        object.set("userName", name);
        return succeeds(&platform::Backend::save, object);
    };
    // Tries each kind of write that the services take: a new object, a change to object 1, a
    // sign-up, a new order, a payment and a redeemed code. Each names something that the end of
    // the test looks for, to see that none of it was stored.
    const auto noWrites = [&](const std::string& order) {
        const platform::HttpHeaders key = {{"X-App-Key", "key-of-the-test"}};
        const std::pair<std::string, std::string> writes[] = {
            {"/backend/save", R"({"class":"gameData","fields":{"userName":"later"}})"},
            {"/backend/save", R"({"class":"gameData","id":1,"fields":{"gem":5}})"},
            {"/backend/users", R"({"userName":"ann","password":"open-sesame","email":"ann"})"},
            {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:1415;userID:ann;}"},
            {"/partner/pay", "{orderID:" + order + ";}"},
            {"/tamberluxstudio/tamberlux/verify", "{redeemCode:test100;}"},
        };
        for (const auto& [path, body] : writes) {
            const platform::HttpResponse answer =
                send(path, body, path.starts_with("/backend") ? key : platform::HttpHeaders());
            // Besides the status, the answer has to say why, since a caller could otherwise take
            // the 503 for a service that is merely busy.
            EXPECT_EQ(answer.status, 503) << path;
            EXPECT_THAT(answer.body, testing::HasSubstr("nothing is stored until the services start again")) << path;
        }
        // So the game's own flows end in their failure.
        EXPECT_FALSE(game("later"));
    };

    // A folder that never took the file: the services start all the same, and store nothing.
    disk.readOnly(true);
    restart();
    EXPECT_EQ(device.http->send({.url = device.settings.addresses.timePage}).status, 200);
    EXPECT_FALSE(find("kept").failed);
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/cross", "{appName:quillmarch;}")["key1"], "ON");
    // No order exists yet, so the number is just one that could be an order's. The later calls
    // pass the order that was really opened.
    noWrites("1");

    // One that holds it: what it holds is read as ever.
    services.reset();
    disk.readOnly(false);
    restart();
    ASSERT_TRUE(game("kept"));
    // Opened while the disk takes writes, so that the payment in noWrites() has a real order to
    // act on.
    const std::string order =
        ask("/tamberluxstudio/pay/getOrderIDByTime", "{productID:1415;userID:ann;}")["data"]["orderID"];
    services.reset();
    disk.readOnly(true);
    restart();
    EXPECT_TRUE(find("kept").first);
    // Still "1", as when it was opened; the attempts to pay for it come after this and must not
    // change it.
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:ann;}")["data"][0]["state"], "1");
    noWrites(order);

    // One whose last change is in its journal alone, as a kill leaves it, with no index to read the journal by.
    services.reset();
    disk.readOnly(false);
    restart();
    ASSERT_TRUE(game("journalled"));
    const std::filesystem::path base = std::filesystem::path(folder) / "services.sqlite";
    for (const std::string& name : {base.string(), base.string() + "-wal"}) {
        std::filesystem::copy_file(name, name + ".as killed");
    }
    services.reset();
    for (const std::string& name : {base.string(), base.string() + "-wal"}) {
        std::filesystem::rename(name + ".as killed", name);
    }
    // Only the database and its "-wal" were copied back. A disk that takes no writes does not let
    // SQLite make the missing index, so the services need another way to read the journal.
    ASSERT_FALSE(std::filesystem::exists(base.string() + "-shm"));
    disk.readOnly(true);
    restart();
    EXPECT_TRUE(find("journalled").first);
    EXPECT_TRUE(find("kept").first);

    // Beside them, a FIFO where SQLite looks for a journal of pages as they were, which cannot be moved aside.
    services.reset();
    // The disk is made writable only to put the FIFO there. When the services start they can
    // neither move it aside nor remove it, and must still not block on it.
    disk.readOnly(false);
    const std::string fifo = base.string() + "-journal";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    disk.readOnly(true);
    {
        const LetsReadersOf watch({fifo});
        const auto start = std::chrono::steady_clock::now();
        restart();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    }
    EXPECT_TRUE(find("journalled").first);
    noWrites(order);

    // A change that another program was cut short in, in place: it is undone in a copy.
    services.reset();
    disk.readOnly(false);
    std::filesystem::remove(fifo);
    // The file now lacks all its objects, and the journal holds the pages that bring them back.
    // SQLite would undo this in place, which a read-only disk forbids.
    cutShortInPlace(base, "DELETE FROM objects");
    disk.readOnly(true);
    restart();
    EXPECT_TRUE(find("journalled").first);

    // With the disk writable again, the refused writes are looked for one by one: no object
    // "later", no "gem" on object 1, still the one order, and the code still good for its first
    // use.
    services.reset();
    disk.readOnly(false);
    restart();
    EXPECT_TRUE(find("journalled").first);
    EXPECT_FALSE(find("later").first);
    EXPECT_FALSE(find("kept").first->has("gem"));
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:ann;}")["size"], 1);
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/verify", "{redeemCode:test100;}")["resultCode"], 0);
    // Stopped before `disk` goes out of scope at the end of the test, so that no database is open
    // on it when it is taken away.
    services.reset();
}

TEST_F(LocalServicesTest, OnAFullDiskAWriteThatDoesNotFitGets503AndChangesNothingUntilThereIsRoom) {
    if (!platform::MountedDisk::mayMount()) GTEST_SKIP() << "mounting a small disk takes the administrator";
    services.reset();
    const platform::MountedDisk disk(folder, 8 << 20);
    restart();
    // 1 MiB on a disk of 8: it fits twice while there is room, and not at all once the disk is
    // filled.
    const std::string payload(1 << 20, 'A');
    BackendObject kept("gameData");
    kept.set("userName", "kept");
    ASSERT_TRUE(succeeds(&platform::Backend::save, kept));
    // Read back so that it carries its id. The save that follows is then a change to a stored
    // object, while `other`, which has no id, is a new one; both kinds are tried.
    kept = *find("kept").first;
    kept.set("QVRData", payload);
    BackendObject other("gameData");
    other.set("userName", "other");
    other.set("QVRData", payload);
    // Asks over plain HTTP, because the backend's callback tells only whether a save succeeded and
    // not that the answer was 503. The id goes along only for an object that has one.
    const auto status = [&](const BackendObject& object) {
        json request = {{"class", "gameData"},
                        {"fields", {{"userName", object.getText("userName")}, {"QVRData", payload}}}};
        if (object.id()) request["id"] = *object.id();
        return send("/backend/save", request.dump(), {{"X-App-Key", "key-of-the-test"}}).status;
    };

    disk.fill();
    EXPECT_EQ(status(kept), 503);
    EXPECT_EQ(status(other), 503);
    EXPECT_FALSE(succeeds(&platform::Backend::save, kept));
    // The change that did not fit left the old object as it was, without a part of the payload,
    // and the new object is not there at all.
    EXPECT_FALSE(find("kept").first->has("QVRData"));
    EXPECT_FALSE(find("other").first);

    // Started on the full disk, they read what it holds.
    restart();
    EXPECT_TRUE(find("kept").first);
    EXPECT_EQ(status(other), 503);
    EXPECT_FALSE(succeeds(&platform::Backend::save, other));

    disk.makeRoom();
    // The services started on the full disk, so they are started again once there is room, and the
    // same two saves that were refused now go through.
    restart();
    EXPECT_TRUE(succeeds(&platform::Backend::save, kept));
    EXPECT_TRUE(succeeds(&platform::Backend::save, other));
    restart();
    EXPECT_TRUE(find("kept").first->getText("QVRData") == payload);
    EXPECT_TRUE(find("other").first->getText("QVRData") == payload);
    services.reset();
}

TEST_F(LocalServicesTest, OnADiskWhoseFilesCannotGrowReadsGoOnAndWritesAreRefused) {
    BackendObject kept("gameData");
    kept.set("userName", "kept");
    ASSERT_TRUE(succeeds(&platform::Backend::save, kept));
    // Stopped while files can still grow, so that "kept" is fully stored before the limit begins.
    services.reset();
    {
        // Lasts to the end of this block, so the start, the look-up and the refused save all
        // happen under it. The restart after the block runs without it.
        const platform::FullDisk full;
        restart();
        EXPECT_TRUE(find("kept").first);
        BackendObject later("gameData");
        later.set("userName", "later");
        EXPECT_FALSE(succeeds(&platform::Backend::save, later));
    }
    restart();
    EXPECT_TRUE(find("kept").first);
    EXPECT_FALSE(find("later").first);
}

TEST_F(LocalServicesTest, AWriteAnsweredIsKeptThroughAKill) {
    // Stopped before the fork, since a fork copies only the thread that calls it and the services'
    // own threads would be missing in the child. It also leaves the database to the child alone.
    services.reset();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto served = desktop::startLocalServices(device.settings, folder, clock);
        const std::string address = served->address();
        // The child leaves by _exit, which runs no destructors and no test code of the parent's.
        // Otherwise it waits here until it is killed, while the services' threads do the work.
        if (write(ends[1], address.data(), address.size()) < 0) _exit(1);
        for (;;) pause();
    }
    ::close(ends[1]);
    std::array<char, 64> address{};
    // Waits until the child has written its address. The parent closed its own writing end first,
    // so a child that dies early gives the end of the pipe, a count of 0, and not an endless wait.
    const ssize_t count = read(ends[0], address.data(), address.size());
    ::close(ends[0]);
    ASSERT_GT(count, 0);
    const std::string elsewhere(address.data(), static_cast<std::size_t>(count));
    device.settings.addresses = {};
    desktop::fillAddresses(device.settings.addresses, elsewhere);

    BackendObject made("gameData");
    made.set("userName", "ann");
    made.set("QVRData", std::string(100'000, 'A'));
    // Only noted here and checked after the child is killed and waited for. An assertion at this
    // point would end the test and leave the child running.
    const bool saved = succeeds(&platform::Backend::save, made);
    // SIGKILL cannot be caught, so the child stops without folding in its journal or closing its
    // database. What was answered as saved has to be on the disk already.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(saved);
    restart();
    EXPECT_TRUE(find("ann").first);
}

TEST_F(LocalServicesTest, BadRequestsAreRefusedAndChangeNothing) {
    // Object 1, which an id that is not quite 1 must leave alone.
    BackendObject first("gameData");
    first.set("userName", "first");
    ASSERT_TRUE(succeeds(&platform::Backend::save, first));
    const platform::HttpHeaders key = {{"X-App-Key", "key-of-the-test"}};
    const std::string good = R"({"class":"gameData","fields":{"userName":"a"}})";
    // The refused saves give the name "a", which no good request here stores, so one search at the
    // end shows whether any of them got through. The numbers probe the edges: 9223372036854775809
    // is 2^63 + 1, past a signed 64-bit id, 18446744073709551615 is 2^64 - 1, and 17 << 20 spaces
    // push a good body over 16 MiB.
    const struct {
        std::string path, body;
        platform::HttpHeaders headers;
        int status;
    } cases[] = {
        {"/backend/save", good, {{"X-App-Key", "key-of-another!"}}, 401},
        {"/backend/save", good.substr(1), key, 400},
        {"/backend/save", R"({"class":"gameData","fields":{"userName":"a","gem":null}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":7,"fields":{"userName":"a"}})", key, 404},
        {"/backend/save", R"({"class":"gameParam","id":0,"fields":{"state":0}})", key, 403},
        {"/backend/save", R"({"class":"gameData","id":1.9,"fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":1e300,"fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":-1e300,"fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":9223372036854775809,"fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":true,"fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","id":"1","fields":{"userName":"a"}})", key, 400},
        {"/backend/save", R"({"class":"gameData","fields":{"userName":"a","gem":18446744073709551615}})", key, 400},
        {"/backend/save", R"({"class":"gameData","fields":{"userName":"a","gem":1.0}})", key, 400},
        {"/backend/save", std::string(100'000, '['), key, 400},
        {"/backend/save", good + std::string(17 << 20, ' '), key, 413},
        {"/backend/save", good, {key[0], {"Content-Encoding", "gzip"}}, 411},
        {"/backend/query", R"({"class":"gameData","field":"a[0]","value":""})", key, 403},
        {"/tamberluxstudio/tamberlux/cross", "appName=quillmarch", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:gems;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:1415.9;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:1e3;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:9223372036854775808;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID: 1415;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:-1;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:+1415;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:01415;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:00;userID:a;}", {}, 400},
        {"/tamberluxstudio/pay/getOrderIDByTime", "{productID:;userID:a;}", {}, 400},
        {"/tamberluxstudio/tamberlux/verify", "{redeemCode:test100;redeemCode:x;}", {}, 400},
        // A NUL would end what the services read of a path or a header.
        {"/backend/save%00x", good, key, 400},
        {std::string("/backend/save\0x", 15), good, key, 400},
        {"/tamberluxstudio/tamberlux/cross%00", "{appName:quillmarch;}", {}, 400},
        {"/backend/save", good, {{"X-App-Key", std::string("key-of-the-test\0zz", 18)}}, 400},
        {"/backend/save", good, {key[0], {"X-Note", std::string("a\0b", 3)}}, 400},
    };
    // The HTTP client sends no NUL, so a request that holds one goes out as it is written here.
    const auto statusOf = [&](const auto& request) {
        // Looks at a whole view and not up to the first NUL. The texts with a NUL in the table are
        // therefore built with their lengths given, such as 15 for the path of 13 characters, the
        // NUL and the x.
        const auto holdsNul = [](std::string_view text) { return text.find('\0') != std::string_view::npos; };
        if (!holdsNul(request.path) &&
            std::ranges::none_of(request.headers, [&](const auto& header) { return holdsNul(header.second); })) {
            return send(request.path, request.body, request.headers).status;
        }
        std::string head = "POST " + request.path +
                           " HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n";
        for (const auto& [name, value] : request.headers) head += name + ": " + value + "\r\n";
        SlowCallers caller(services->address(), 1);
        caller.send(0, head + "\r\n" + request.body);
        // The services close the connection after their answer, and that is what tells that the
        // answer is complete.
        EXPECT_TRUE(caller.hungUpBy(0, std::chrono::steady_clock::now() + 5s));
        // "HTTP/1.1 " has nine characters, so the three digits of the status begin at place 9. An
        // answer that does not begin so counts as 0, which equals none of the expected statuses.
        return caller.heard(0).starts_with("HTTP/1.1 ") ? std::stoi(caller.heard(0).substr(9, 3)) : 0;
    };
    for (const auto& request : cases) {
        EXPECT_EQ(statusOf(request), request.status) << request.path << " " << request.body.substr(0, 70);
    }
    // Nothing of the refused requests is left: no object "a", the object with id 1 still under its
    // own name, no order for user "a", and the code still unused although one refused request
    // named it.
    EXPECT_FALSE(find("a").first);
    EXPECT_EQ(find("first").first->id(), 1);
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:a;}")["size"], 0);
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/verify", "{redeemCode:test100;}")["resultCode"], 0);
}

TEST_F(LocalServicesTest, EveryAnswerIsWholeWhateverRangeTheCallerAsksFor) {
    // The virtual clock stands still, so each later request for the time page has to give this
    // same body.
    const std::string timePage = device.http->send({.url = device.settings.addresses.timePage}).body;
    // A plain range, one from the end, one left open, two at once, one whose end comes before its
    // start, and one in an unknown unit. A library that honours ranges would answer some with a
    // part and refuse others; here each gets 200 and the whole.
    for (const char* range : {"bytes=0-3", "bytes=-2", "bytes=4-", "bytes=0-1,4-5", "bytes=9-2", "pages=1"}) {
        const platform::HttpHeaders asked = {{"Range", range}};
        const auto time = device.http->send({.url = device.settings.addresses.timePage, .headers = asked});
        EXPECT_EQ(std::pair(time.status, time.body), std::pair(200, timePage)) << range;
        const auto saved = send("/backend/save", R"({"class":"gameData","fields":{"userName":"ann"}})",
                                {asked[0], {"X-App-Key", "key-of-the-test"}});
        EXPECT_EQ(saved.status, 200) << range;
        // Parsed without exceptions, so a body that was cut short gives a discarded value that
        // contains nothing, and the check fails with the body shown.
        EXPECT_TRUE(json::parse(saved.body, nullptr, false).contains("id")) << range << ": " << saved.body;
        const auto form = send("/tamberluxstudio/tamberlux/cross", "{appName:quillmarch;}", asked);
        EXPECT_EQ(std::pair(form.status, json::parse(form.body, nullptr, false).value("key1", "")),
                  std::pair(200, std::string("ON")))
            << range;
    }

    // Heads that the HTTP library reads on through: a line that ends in LF alone, and many lines before the range.
    const std::string padding = [] {
        std::string lines;
        // Twelve lines of about a thousand characters put the Range header some 12 KB into the
        // head, past where a short look at its beginning would find it.
        for (int line = 0; line < 12; ++line)
            lines += "X-Padding-" + std::to_string(line) + ": " + std::string(1000, 'a') + "\r\n";
        return lines;
    }();
    for (const std::string& head : {std::string("GET /time HTTP/1.1\r\nHost: a\r\n\nRange: bytes=0-3\r\n\r\n"),
                                    "GET /time HTTP/1.1\r\n" + padding + "Range: bytes=0-3\r\n\r\n",
                                    std::string("GET /time HTTP/1.1\r\nHost: a\r\n\nRange: bytes=x\r\n\r\n")}) {
        SlowCallers caller(services->address(), 1);
        caller.send(0, head);
        ASSERT_TRUE(caller.hungUpBy(0, std::chrono::steady_clock::now() + 5s));
        EXPECT_TRUE(caller.heard(0).starts_with("HTTP/1.1 200 ")) << caller.heard(0);
        // The blank line that ends the head has to be followed by the whole time page and nothing
        // else, which rules out a part of it as well as anything sent after it.
        EXPECT_TRUE(caller.heard(0).ends_with("\r\n\r\n" + timePage)) << caller.heard(0);
    }
}

TEST_F(LocalServicesTest, SmsCodeWorksOnceForItsOwnPhoneAndExpires) {
    // Takes the latest code each time it is called, whichever phone it was sent to.
    const auto verify = [&](const std::string& phone) {
        return succeeds(&platform::Backend::verifySmsCode, phone, smsCode);
    };
    ASSERT_TRUE(succeeds(&platform::Backend::requestSmsCode, "13800000000"));
    // The wrong phone is refused without using the code up, as the right phone can still use it on
    // the next line. The third try shows that a success does use it up.
    EXPECT_FALSE(verify("13900000000"));
    EXPECT_TRUE(verify("13800000000"));
    EXPECT_FALSE(verify("13800000000"));

    ASSERT_TRUE(succeeds(&platform::Backend::requestSmsCode, "13800000000"));
    // A fresh code, never tried before, is refused after ten minutes, so it is the time alone that
    // ends it.
    clock.advance(10min);
    EXPECT_FALSE(verify("13800000000"));
}

TEST_F(LocalServicesTest, SecretsReachNeitherTheLogNorTheDatabase) {
    std::string log;
    device.backend->setRequestLog([&](const std::string& line) { log += line; });
    EXPECT_TRUE(succeeds(&platform::Backend::signUp, "ann", "open-sesame", "ann"));
    // Whether these two succeed is left unchecked, as only what they write to the log matters
    // here.
    succeeds(&platform::Backend::requestSmsCode, "13800000000");
    succeeds(&platform::Backend::verifySmsCode, "13800000000", smsCode);
    // Stopped so that the changes in the journal are folded into the one file that is searched
    // below.
    services.reset();

    // Makes sure that the log was written at all; an empty one would pass the searches for secrets
    // without proving anything.
    EXPECT_NE(log.find("/backend/users"), std::string::npos);
    for (const std::string& secret : {std::string("open-sesame"), smsCode, device.settings.keys.backendAppKey}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
    }
    EXPECT_EQ(device.files.read("services.sqlite").find("open-sesame"), std::string::npos);
}

TEST_F(LocalServicesTest, OrderIsConfirmedOnlyOncePaidAndOnlyToItsBuyer) {
    const std::string order =
        ask("/tamberluxstudio/pay/getOrderIDByTime", "{productID:1415;userID:ann;}")["data"]["orderID"];
    const auto check = [&](const std::string& user) {
        return ask("/tamberluxstudio/tamberlux/orderVerify",
                   "{orderID:" + order + ";userID:" + user + ";}")["resultCode"];
    };
    // An order's state goes from "1" when opened to "2" when paid and "3" once its buyer has had
    // it confirmed.
    const auto state = [&] {
        return ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:ann;}")["data"][0]["state"];
    };

    // Refused before payment. After it, another user's check is refused too and leaves the state
    // at "2", so the buyer can still have the order confirmed.
    EXPECT_NE(check("ann"), 200);
    send("/partner/pay", "{orderID:" + order + ";}");
    EXPECT_NE(check("bob"), 200);
    EXPECT_EQ(state(), "2");
    EXPECT_EQ(check("ann"), 200);
    EXPECT_EQ(state(), "3");

    // A product that the game does not know it asks for as 0, which opens nothing.
    EXPECT_EQ(ask("/tamberluxstudio/pay/getOrderIDByTime", "{productID:0;userID:ann;}")["state"], 0);
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:ann;}")["size"], 1);
}

TEST_F(LocalServicesTest, ClientReportsAServerThatIsGoneOrNotSet) {
    // The address is still set but nothing listens there, which is an ordinary failure given to
    // the callback. An address that is empty is a mistake in the settings, and throws instead.
    services.reset();
    EXPECT_TRUE(find("a").failed);
    device.settings.addresses.backend.clear();
    EXPECT_THROW(find("a"), platform::BackendError);
}

TEST_F(LocalServicesTest, QueriesAnswerOnlyWhatTheGameLooksUpAndReads) {
    const auto write = [&](const BackendObject::Fields& fields) {
        BackendObject object("gameData");
        for (const auto& [name, value] : fields) object.set(name, value);
        ASSERT_TRUE(succeeds(&platform::Backend::save, object));
    };
    // Two of the three objects share a user name, so that a query which gave all matches would
    // show. The first has five fields, against which the answers are counted, and the empty
    // inviterCode is there for a query to try to match.
    write({{"userName", "13800000001"},
           {"QVRData", "AA"},
           {"inviteCode", "abcdefghjkmn"},
           {"inviterCode", ""},
           {"inviteCodeNum", 2}});
    write({{"userName", "13900000002"}, {"QVRData", "BB"}, {"inviterCode", ""}});
    write({{"userName", "13800000001"}, {"QVRData", "CC"}});
    const auto query = [&](const std::string& className, const std::string& field, const std::string& value) {
        const auto answer =
            send("/backend/query", json{{"class", className}, {"field", field}, {"value", value}}.dump(),
                 {{"X-App-Key", "key-of-the-test"}});
        // Results are parsed only for a 200; any other status gives a null value beside it.
        return std::pair(answer.status, answer.status == 200 ? json::parse(answer.body)["results"] : json());
    };

    // The game's own look-ups: the player's first object whole, the inviter's count alone, the parameters.
    const json own = query("gameData", "userName", "13800000001").second;
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]["fields"]["QVRData"], "AA");
    EXPECT_EQ(own[0]["fields"].size(), 5);
    // A stranger who knows an invitation code learns the count and nothing else of the object:
    // neither the user name nor the QVRData.
    EXPECT_EQ(query("gameData", "inviteCode", "abcdefghjkmn").second[0]["fields"], json({{"inviteCodeNum", 2}}));
    EXPECT_EQ(query("gameParam", "Param", "ALL").second[0]["fields"]["state"], 1);

    // Fields that exist but are no look-up of the game's, and one that belongs to the other class.
    // They are refused outright, so an empty value cannot be used to list the objects that have an
    // empty inviterCode.
    for (const auto& [className, field] : {std::pair("gameData", "inviterCode"), std::pair("gameData", "QVRData"),
                                           std::pair("gameParam", "state"), std::pair("gameData", "Param")}) {
        EXPECT_EQ(query(className, field, "").first, 403) << field;
    }
    // The fields that may be looked up take an empty value and find nothing, even though some of
    // the stored objects have no inviteCode.
    for (const auto& [className, field] :
         {std::pair("gameData", "userName"), std::pair("gameData", "inviteCode"), std::pair("gameParam", "Param")}) {
        EXPECT_EQ(query(className, field, ""), std::pair(200, json::array())) << field;
    }
    EXPECT_FALSE(find("").first);
}

TEST_F(LocalServicesTest, ADatabaseMadeBeforeTheirIndexesAnswersAsItDid) {
    services.reset();
    // The orders are inserted as 9, 10, 11 and 1, so that the order of opening differs both from
    // that of the numbers and from that of their texts. Object 4 has the number 8 for its user
    // name where object 3 has the text "7".
    madeBeforeTheirIndexes(std::filesystem::path(folder) / "services.sqlite", R"(
        INSERT INTO objects VALUES (0, 'gameParam', 1, '{"Param":"ALL","state":1,"inviteRewardGemNum":100}'),
            (1, 'gameData', 10, '{"userName":"ann","QVRData":"AA","inviteCode":"abcdefghjkmn","inviteCodeNum":2}'),
            (2, 'gameData', 11, '{"userName":"ann","QVRData":"BB"}'),
            (3, 'gameData', 12, '{"userName":"7","QVRData":"CC"}'),
            (4, 'gameData', 13, '{"userName":8,"QVRData":"DD"}');
        INSERT INTO orders VALUES ('9', 'ann', 1415, 3), ('10', 'ann', 1416, 2), ('11', 'bob', 1417, 1),
            ('1', 'ann', 1411, 1);
    )");
    restart();

    const auto firstFound = [&](const std::string& className, const std::string& field, const std::string& value) {
        const auto answer =
            send("/backend/query", json{{"class", className}, {"field", field}, {"value", value}}.dump(),
                 {{"X-App-Key", "key-of-the-test"}});
        EXPECT_EQ(answer.status, 200) << value;
        const json results = json::parse(answer.body)["results"];
        return results.empty() ? json() : results[0];
    };
    // The oldest of those that match, and a text only by a text.
    struct Case {
        const char *className, *field, *value;
        // What the answer should hold apart from its fields. An empty one is null, which is also
        // what firstFound() gives when nothing matches.
        json found;
    };
    for (const auto& [className, field, value, found] : {
             Case{"gameData", "userName", "ann", {{"id", 1}, {"updatedAt", 10}}},
             Case{"gameData", "userName", "7", {{"id", 3}, {"updatedAt", 12}}},
             Case{"gameData", "userName", "8", {}},
             Case{"gameData", "inviteCode", "abcdefghjkmn", {{"id", 1}, {"updatedAt", 10}}},
             Case{"gameParam", "Param", "ALL", {{"id", 0}}},
         }) {
        json answer = firstFound(className, field, value);
        // The fields are left out of this comparison and checked for two of the look-ups below.
        // The parameters' time of change is left out as well.
        if (answer.is_object()) answer.erase("fields");
        if (className == std::string("gameParam")) answer.erase("updatedAt");
        EXPECT_EQ(answer, found) << field << " " << value;
    }
    EXPECT_EQ(firstFound("gameData", "userName", "ann")["fields"]["QVRData"], "AA");
    EXPECT_EQ(firstFound("gameData", "inviteCode", "abcdefghjkmn")["fields"], json({{"inviteCodeNum", 2}}));

    // In the order they were opened.
    EXPECT_EQ(ask("/tamberluxstudio/tamberlux/getAllOrder", "{userID:ann;}"), json::parse(R"({"size": 3, "data": [
        {"orderID": "9", "productID": 1415, "state": "3"}, {"orderID": "10", "productID": 1416, "state": "2"},
        {"orderID": "1", "productID": 1411, "state": "1"}]})"));

    // What is saved from now on is found as well, and found again once they start again.
    BackendObject object("gameData");
    object.set("userName", "ann");
    object.set("inviteCode", "pqrstuvwxyz2");
    ASSERT_TRUE(succeeds(&platform::Backend::save, object));
    restart();
    // The new object has the name "ann" too, yet the oldest match, object 1, is still the one
    // found. The new one gets id 5, the next after the four inserted.
    EXPECT_EQ(firstFound("gameData", "userName", "ann")["id"], 1);
    EXPECT_EQ(firstFound("gameData", "inviteCode", "pqrstuvwxyz2")["id"], 5);
    // Each look-up by an index of its own, and each user's orders.
    services.reset();
    // Names beginning with "sqlite_" are left out, as SQLite makes such indexes itself for primary
    // keys of text. Sorting first gives the list a fixed order to compare with.
    EXPECT_EQ(runOn(std::filesystem::path(folder) / "services.sqlite",
                    "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'index' AND name "
                    "NOT LIKE 'sqlite_%' ORDER BY name)"),
              "objects_by_gameData_inviteCode objects_by_gameData_userName objects_by_gameParam_Param orders_by_user");
}

TEST_F(LocalServicesTest, ADatabaseMadeBeforeTheirIndexesWithAnObjectThatIsNoJsonStillServes) {
    // Damage within an object's text, which the check of every page cannot see, leaves its fields no JSON, and no
    // index can be made of what it holds.
    services.reset();
    const std::filesystem::path base = std::filesystem::path(folder) / "services.sqlite";
    // char(0) puts a raw NUL into the middle of a text of object 2, which JSON does not allow.
    // Object 1 is sound and has to be found although the index over both cannot be made.
    madeBeforeTheirIndexes(base, R"(
        INSERT INTO objects VALUES (1, 'gameData', 10, '{"userName":"ann","QVRData":"AA"}'),
            (2, 'gameData', 11, '{"userName":"bob","QVRData":"B' || char(0) || 'B"}');
    )");
    std::string log;
    {
        const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { log += line; });
        restart();
    }
    // The log has to name the index that could not be made, since nothing in the answers shows
    // that it is missing.
    EXPECT_THAT(log, testing::HasSubstr("objects_by_gameData_userName"));
    const auto ann = find("ann");
    ASSERT_TRUE(ann.first);
    EXPECT_EQ(ann.first->getText("QVRData"), "AA");
    BackendObject later("gameData");
    later.set("userName", "later");
    EXPECT_TRUE(succeeds(&platform::Backend::save, later));
    restart();
    EXPECT_TRUE(find("ann").first);
    services.reset();
    // The object is left as it was and not removed. The comparison ends at the NUL, because
    // runOn() takes the value as a C string.
    EXPECT_EQ(runOn(base, "SELECT fields FROM objects WHERE id = 2"),
              std::string("{\"userName\":\"bob\",\"QVRData\":\"B"));
}

TEST_F(LocalServicesTest, DatabaseIsReadableByItsOwnerAlone) {
    // With this mask a file made in the usual way would be 0644, so the 0600 expected below has to
    // be the services' own doing. The mask belongs to the whole process and is put back at the
    // end.
    const mode_t earlier = umask(022);
    services.reset();
    // The constructor has already started the services once, under the earlier mask. Removing its
    // file makes the next start create one under this mask.
    std::filesystem::remove(std::filesystem::path(folder) / "services.sqlite");
    restart();
    const auto mode = [&](const std::string& name) {
        struct stat status{};
        // A missing file gives 0, which differs from 0600, so a file that was not made fails the
        // check as well.
        return ::stat((std::filesystem::path(folder) / name).c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    };
    // Looked at while the services run, as the "-wal" and "-shm" go away with a stop in good
    // order.
    for (const char* name : {"services.sqlite", "services.sqlite-wal", "services.sqlite-shm"}) {
        EXPECT_EQ(mode(name), 0600) << name;
    }

    // Files that an older game left open to all are closed at the next start.
    services.reset();
    const std::array<std::string, 4> files{"services.sqlite", "services.sqlite-wal", "services.sqlite-shm",
                                           "services.sqlite-journal"};
    for (const std::string& name : files) {
        // Opening to append makes a file that is missing and leaves the contents of one that is
        // there, so the database itself is not harmed.
        const std::ofstream opened(std::filesystem::path(folder) / name, std::ios::app);
        std::filesystem::permissions(std::filesystem::path(folder) / name, std::filesystem::perms(0644));
    }
    restart();
    for (const std::string& name : files) EXPECT_EQ(mode(name), 0600) << name;
    EXPECT_FALSE(find("ann").failed);
    umask(earlier);
}

TEST_F(LocalServicesTest, TimePageAndSavesAnswerPromptlyWhileSignUpsHash) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const auto& request) {
        const auto start = Clock::now();
        const int status = request().status;
        return std::pair(status, Clock::now() - start);
    };
    const auto signUp = [&](const std::string& name) {
        return send("/backend/users", json{{"userName", name}, {"password", "open-sesame"}, {"email", name}}.dump(),
                    {{"X-App-Key", "key-of-the-test"}});
    };
    // One sign-up by itself measures how long hashing takes on this machine. The limits below are
    // parts of that time, so they hold on slow and fast machines alike.
    const auto [alone, hashing] = timed([&] { return signUp("alone"); });
    ASSERT_EQ(alone, 200);

    // Given its full size before the threads start. Each thread writes its own element and the
    // vector never grows, so no lock is needed, and it is read only after the joins.
    std::vector<int> statuses(12);
    std::vector<std::thread> burst;
    for (std::size_t index = 0; index < statuses.size(); ++index) {
        burst.emplace_back([&, index] { statuses[index] = signUp("user" + std::to_string(index)).status; });
    }
    // A quarter of one hashing is enough for the burst to have reached the services and too little
    // for it to be over, so the two requests below arrive while hashing goes on.
    std::this_thread::sleep_for(hashing / 4);
    const auto [timeStatus, timePage] =
        timed([&] { return device.http->send({.url = device.settings.addresses.timePage}); });
    const auto [saveStatus, save] = timed([&] {
        return send("/backend/save", R"({"class":"gameData","fields":{"userName":"ann"}})",
                    {{"X-App-Key", "key-of-the-test"}});
    });
    // Joined before anything is checked: the statuses are complete only now, and a std::thread
    // destroyed while it still runs ends the program.
    for (auto& thread : burst) thread.join();

    EXPECT_EQ(timeStatus, 200);
    EXPECT_EQ(saveStatus, 200);
    EXPECT_LT(timePage, hashing / 2);
    EXPECT_LT(save, hashing / 2);
    // Those that find every hashing slot taken are told to come back.
    EXPECT_THAT(statuses, testing::Each(testing::AnyOf(200, 503)));
    EXPECT_THAT(statuses, testing::Contains(200));
}

TEST_F(LocalServicesTest, CallersWhoAreSlowToSendHoldUpNoOneAndAreCutOffSoon) {
    using Clock = std::chrono::steady_clock;
    const platform::HttpRequest timePage{.url = device.settings.addresses.timePage, .timeout = 1s};
    const platform::HttpRequest save{.url = services->address() + "/backend/save",
                                     .method = "POST",
                                     .headers = {{"X-App-Key", "key-of-the-test"}},
                                     .body = R"({"class":"gameData","fields":{"userName":"ann"}})",
                                     .timeout = 1s};
    ASSERT_EQ(device.http->send(timePage).status, 200);

    // Some send nothing, some a line of their request's head each second, and some a head whose body never comes: one
    // too large to take, one of two lengths, and bodies as large as may be without the backend's key.
    SlowCallers callers(services->address(), 50);
    // Taken after all of them have connected, so the time allowed from here is never shorter than
    // what the services themselves count.
    const auto connected = Clock::now();
    const char* const heads[] = {
        "POST /backend/save HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
        "POST /backend/save HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n",
        "POST /backend/save HTTP/1.1\r\nContent-Length: 16777216\r\n\r\n",
    };
    // Callers fall into five kinds by their number: 0, 5, 10 and so on send nothing, 1, 6, 11
    // trickle, and from 2, 3 and 4 on each sends one of the three heads. With 50 callers that is
    // ten of each.
    for (std::size_t caller = 2; caller < callers.size(); caller += 5) {
        for (std::size_t kind = 0; kind < std::size(heads); ++kind) callers.send(caller + kind, heads[kind]);
    }
    // Shared by this thread and the trickling one. The two also share the callers, which works
    // because sending only reads the list of sockets, while the record of what was heard is
    // changed on this thread alone.
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        for (int line = 0; !done; ++line) {
            for (std::size_t caller = 1; caller < callers.size(); caller += 5) {
                callers.send(caller, line == 0 ? "POST /backend/save HTTP/1.1\r\n" : "X-Slow: 1\r\n");
            }
            // A second's pause taken in steps of 10 ms, so that the thread ends soon after `done`
            // is set.
            for (int step = 0; step < 100 && !done; ++step) std::this_thread::sleep_for(10ms);
        }
    });

    // The median of a few, which a moment's load on the machine leaves alone.
    const auto typicalTime = [&](const platform::HttpRequest& request) {
        std::vector<Clock::duration> times;
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            EXPECT_EQ(device.http->send(request).status, 200) << request.url;
            times.push_back(Clock::now() - start);
        }
        // Puts the third smallest of the five times in its place, which is the median; the others
        // need no order.
        std::ranges::nth_element(times, times.begin() + 2);
        return times[2];
    };
    EXPECT_LT(typicalTime(timePage), 100ms);
    EXPECT_LT(typicalTime(save), 100ms);

    // Each had two seconds to send its request, however long it goes on trickling.
    std::vector<std::size_t> stillOpen;
    for (std::size_t caller = 0; caller < callers.size(); ++caller) {
        // One deadline for all, counted from the connection, so that waiting for one caller gives
        // the next no extra time. It also gathers what each was told, which the last checks read.
        if (!callers.hungUpBy(caller, connected + 3500ms)) stillOpen.push_back(caller);
    }
    EXPECT_THAT(stillOpen, testing::IsEmpty());
    // No assertion that returns stands between the start of the thread and this join, since
    // leaving with the thread still running would end the whole program.
    done = true;
    trickle.join();
    // Those whose head alone is wrong are told what is.
    EXPECT_THAT(callers.heard(2), testing::StartsWith("HTTP/1.1 413 "));
    // Expected in the order of `heads`: the length too large to take gives 413, the two lengths
    // 400 and the missing key 401. None of the bodies ever came, so each was judged by its head.
    EXPECT_THAT(callers.heard(3), testing::StartsWith("HTTP/1.1 400 "));
    EXPECT_THAT(callers.heard(4), testing::StartsWith("HTTP/1.1 401 "));
}

TEST_F(LocalServicesTest, HeadsOfLargeBodiesTakeNoRoomBeforeTheirBodiesCome) {
    // More keyed callers than there is room for bodies as large as may be, who send their heads and a little more.
    SlowCallers callers(services->address(), 8);
    // Eight heads each announce 16,777,216 bytes, 128 MiB together, and each is followed by only
    // 4096. If room were set aside by what a head announces, the keyed save below would find none.
    for (std::size_t caller = 0; caller < callers.size(); ++caller) {
        callers.send(caller,
                     "POST /backend/save HTTP/1.1\r\nX-App-Key: key-of-the-test\r\nContent-Length: 16777216\r\n\r\n" +
                         std::string(4096, 'x'));
    }
    expectALargeKeyedSaveAnsweredSoon();
}

TEST_F(LocalServicesTest, ABodyThatFindsRoomForPartOfWhatHasComeTakesTheRestOnceThereIsMore) {
    // A save of 68 KiB, whose first 64 KiB come at once, and the rest once the room for bodies, 64 MiB, is full.
    const std::string head = "POST /backend/save HTTP/1.1\r\nX-App-Key: key-of-the-test\r\nContent-Length: ";
    constexpr std::size_t room = std::size_t{64} << 20;
    constexpr std::size_t first = std::size_t{64} << 10;
    const std::string start = R"({"class":"gameData","fields":{"userName":"last","QVRData":")";
    const std::string end = R"("}})";
    // The filling is worked out so that the whole save has 65,536 + 4096 = 69,632 bytes, the two
    // ends of the JSON included.
    const std::string save = start + std::string(first + 4096 - start.size() - end.size(), 'A') + end;
    SlowCallers last(services->address(), 1);
    const auto connected = std::chrono::steady_clock::now();
    last.send(0, head + std::to_string(save.size()) + "\r\n\r\n" + save.substr(0, first));
    // One who holds 2,000 bytes of the room, and four who hold the rest of it, with bodies that do not come whole.
    SlowCallers small(services->address(), 1);
    small.send(0, head + "100000\r\n\r\n" + std::string(2000, 'x'));
    SlowCallers holders(services->address(), 4);
    // 67,108,864 - 65,536 - 2000 leaves 67,041,328 bytes for the four holders, which together with
    // the other two fill the room exactly.
    std::size_t left = room - first - 2000;
    for (std::size_t holder = 0; holder < holders.size(); ++holder) {
        // The first three hold 16,777,215 bytes each, one short of the length they announced, so
        // their bodies are never whole. The last holds the 16,709,683 that remain, which is short
        // of its length as well.
        const std::size_t held = holder + 1 < holders.size() ? (std::size_t{16} << 20) - 1 : left;
        holders.send(holder, head + std::to_string(std::size_t{16} << 20) + "\r\n\r\n" + std::string(held, 'x'));
        left -= held;
    }
    // Time for the services to read all of this. The last 4096 bytes must not arrive before the
    // room is full, or they would simply be taken in.
    std::this_thread::sleep_for(200ms);
    last.send(0, save.substr(first));
    std::this_thread::sleep_for(100ms);
    // Room for half of what waits, and then for all of it.
    small.hangUp(0);
    std::this_thread::sleep_for(100ms);
    // The small caller gave back 2000 bytes, too few for the 4096 that wait. This one gives back
    // almost 16 MiB, and the services have to come back for the rest of a body that they had taken
    // in part.
    holders.hangUp(0);
    // Counted from the connection: the pauses above come to 400 ms, which leaves the save time to
    // finish before a slow sender would be cut off.
    ASSERT_TRUE(last.hungUpBy(0, connected + 2500ms));
    EXPECT_THAT(last.heard(0), testing::StartsWith("HTTP/1.1 200 "));
}

TEST_F(LocalServicesTest, LargeBodiesWithoutTheKeyAreRefusedFromTheirHeads) {
    // Callers without the key, who send as much as they may of bodies as large as may be, where the services take no
    // large body but a keyed backend request's: forms, an unknown path and the time page.
    const std::vector<std::string> heads = {"POST /partner/pay", "POST /tamberluxstudio/tamberlux/verify",
                                            "POST /nowhere", "GET /time", "POST /partner/pay"};
    constexpr std::size_t length = std::size_t{16} << 20;
    SlowCallers callers(services->address(), heads.size());
    for (std::size_t caller = 0; caller < callers.size(); ++caller) {
        callers.send(caller, heads[caller] + " HTTP/1.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n");
    }
    const std::string chunk(std::size_t{1} << 20, 'x');
    std::vector<std::size_t> sent(callers.size());
    for (const auto until = std::chrono::steady_clock::now() + 500ms; std::chrono::steady_clock::now() < until;) {
        for (std::size_t caller = 0; caller < callers.size(); ++caller) {
            // Stops one byte short of the announced length, so that the body never comes whole and
            // the answer can only be owed to the head.
            const std::size_t count = std::min(chunk.size(), length - 1 - sent[caller]);
            // Sent without waiting, so that one caller whose socket is full, or who was cut off,
            // does not keep the others from pressing on. A failed send gives -1 and is not
            // counted.
            const ssize_t taken = callers.sendAtOnce(caller, std::string_view(chunk).substr(0, count));
            if (taken > 0) sent[caller] += static_cast<std::size_t>(taken);
        }
    }
    expectALargeKeyedSaveAnsweredSoon();
    for (std::size_t caller = 0; caller < callers.size(); ++caller) {
        // The refusal has to reach the callers though they were still sending; even the time page,
        // asked with a body this large, answers 413.
        EXPECT_TRUE(callers.hungUpBy(caller, std::chrono::steady_clock::now() + 2500ms)) << heads[caller];
        EXPECT_THAT(callers.heard(caller), testing::StartsWith("HTTP/1.1 413 ")) << heads[caller];
    }
}

TEST_F(LocalServicesTest, WhatACallerWhoHasLeftAskedIsNotDone) {
    // Whole saves of new objects, each from a caller who says that it sends no more as soon as it has sent it, as one
    // who leaves does: what it asked is not done, and the services hang up on it without a word.
    SlowCallers gone(services->address(), 3);
    for (std::size_t caller = 0; caller < gone.size(); ++caller) {
        const std::string save =
            json{{"class", "gameData"}, {"fields", {{"userName", "gone " + std::to_string(caller)}}}}.dump();
        gone.send(caller, "POST /backend/save HTTP/1.1\r\nX-App-Key: key-of-the-test\r\nContent-Length: " +
                              std::to_string(save.size()) + "\r\n\r\n" + save);
        // The end of sending follows the whole request at once, while the caller's side stays open
        // to read. An answer would thus be heard, and the empty text checked below means that none
        // was sent.
        gone.sendNoMore(caller);
    }
    for (std::size_t caller = 0; caller < gone.size(); ++caller) {
        ASSERT_TRUE(gone.hungUpBy(caller, std::chrono::steady_clock::now() + 2500ms)) << caller;
        EXPECT_EQ(gone.heard(caller), "") << caller;
        EXPECT_FALSE(find("gone " + std::to_string(caller)).first) << caller;
    }
    // One who stays is answered as ever.
    BackendObject stayed("gameData");
    stayed.set("userName", "stayed");
    EXPECT_TRUE(succeeds(&platform::Backend::save, stayed));
    EXPECT_TRUE(find("stayed").first);
}

TEST_F(LocalServicesTest, StopAtOnceWhileCallersLeaveTheirAnswersUnread) {
    BackendObject large("gameData");
    large.set("userName", "large");
    large.set("QVRData", std::string(4 << 20, 'A'));
    ASSERT_TRUE(succeeds(&platform::Backend::save, large));

    // Two ask for more than the sockets between them hold and take none of it in; others send nothing.
    SlowCallers readers(services->address(), 1, 4096);
    const std::string query = R"({"class":"gameData","field":"userName","value":"large"})";
    for (std::size_t reader = 0; reader < readers.size(); ++reader) {
        readers.send(reader, "POST /backend/query HTTP/1.1\r\nX-App-Key: key-of-the-test\r\nContent-Length: " +
                                 std::to_string(query.size()) + "\r\n\r\n" + query);
    }
    const SlowCallers idle(services->address(), 20);
    for (std::size_t reader = 0; reader < readers.size(); ++reader) {
        // Waits until the services have begun to send the large answer. With the reader taking
        // nothing in, they are then stuck part way through 4 MiB when the stop comes.
        ASSERT_TRUE(readers.answeredBy(reader, std::chrono::steady_clock::now() + 30s));
    }

    const auto start = std::chrono::steady_clock::now();
    // The stop runs in this call, so its time is the time the services take to drop the unread
    // answer and the callers who sent nothing.
    services.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST_F(LocalServicesTest, ARequestWithAWorkerWhenTheyStopIsStillAnsweredAsItWasDone) {
    // A sign-up keeps its worker busy hashing for a good part of a second, past the stop.
    const std::string signUp = json{{"userName", "ann"}, {"password", "open-sesame"}, {"email", "ann"}}.dump();
    SlowCallers caller(services->address(), 1);
    caller.send(0, "POST /backend/users HTTP/1.1\r\nX-App-Key: key-of-the-test\r\nContent-Length: " +
                       std::to_string(signUp.size()) + "\r\n\r\n" + signUp);
    std::this_thread::sleep_for(100ms);
    // Makes sure that the request is still being worked on; if it had been answered already, the
    // rest of the test would show nothing about a stop.
    ASSERT_FALSE(caller.answeredBy(0, std::chrono::steady_clock::now())) << "the sign-up was answered before the stop";
    services.reset();
    // The services are gone by now, and the answer is read from what they sent before they closed
    // the connection.
    ASSERT_TRUE(caller.hungUpBy(0, std::chrono::steady_clock::now() + 5s));
    EXPECT_THAT(caller.heard(0), testing::StartsWith("HTTP/1.1 200 "));
    restart();
    // The same sign-up is refused as taken, so the work that was answered with 200 was also
    // stored.
    EXPECT_EQ(send("/backend/users", signUp, {{"X-App-Key", "key-of-the-test"}}).status, 409);
}

TEST(LocalServices, WithoutAKeyInTheSettingsTheyMakeOneForEachRunAndRefuseCallersWithoutIt) {
    const platform::TemporaryFolder folder;
    const platform::VirtualClock clock{std::chrono::local_days(2026y / 1 / 2)};
    const auto services = desktop::startLocalServices({}, folder.path(), clock);
    const std::string key = services->backendKey();
    // 64 hexadecimal digits stand for 32 bytes.
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{64}"));
    // A second start with the same empty settings and the same folder gives another key, so the
    // key is neither fixed nor read back from the folder.
    EXPECT_NE(desktop::startLocalServices({}, folder.path(), clock)->backendKey(), key);

    std::string wrong = key;
    // Changes the first digit to another valid one, so the wrong key has the same length and form
    // as the right one and differs in a single place.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    const auto http = platform::makeCurlHttp();
    const std::string query = R"({"class":"gameParam","field":"Param","value":"ALL"})";
    // The type is spelled out because a braced list of headers and statuses has none of its own.
    // It tries no key, an empty one, one wrong digit, one digit missing, and the right key last,
    // with the same query each time.
    for (const auto& [headers, status] : std::initializer_list<std::pair<platform::HttpHeaders, int>>{
             {{}, 401},
             {{{"X-App-Key", ""}}, 401},
             {{{"X-App-Key", wrong}}, 401},
             {{{"X-App-Key", key.substr(1)}}, 401},
             {{{"X-App-Key", key}}, 200},
         }) {
        EXPECT_EQ(http->send({.url = services->address() + "/backend/query",
                              .method = "POST",
                              .headers = headers,
                              .body = query})
                      .status,
                  status);
    }

    // A game whose backend they are sends it; one that has a backend elsewhere keeps its own settings.
    platform::Settings game;
    desktop::fillAddresses(game, *services);
    EXPECT_EQ(game.keys.backendAppKey, key);
    platform::Settings elsewhere;
    // With a backend of its own already set, these settings must not be given the local services'
    // key, which would otherwise be sent to that other backend.
    elsewhere.addresses.backend = "http://127.0.0.1:1";
    desktop::fillAddresses(elsewhere, *services);
    EXPECT_EQ(elsewhere.keys.backendAppKey, "");
}

}  // namespace
