#pragma once

// Callers of an HTTP server that plays the local services, good and hostile, each on connections of its own: what
// the services' figures under hostile callers are taken with, and what their test holds them to.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace load {

using Clock = std::chrono::steady_clock;

/// Where the server listens, and the backend's application id and key.
struct Target {
    /// From an address such as `http://127.0.0.1:8080`, with or without a path. Throws `std::invalid_argument`.
    static Target at(const std::string& address, std::string key, std::string appId = "");

    std::string host;
    int port = 0;
    std::string key;
    std::string appId;
};

/// What one request on a connection of its own got: status 0 when the connection ended, or the time ran out, before
/// a whole answer came.
struct Answer {
    int status = 0;
    std::string body;
    Clock::duration took{};
};

/// Sends `body` by POST, or asks by GET where `body` is empty, with the key if `keyed`.
Answer ask(const Target& target, const std::string& path, const std::string& body, bool keyed,
           std::chrono::milliseconds timeout = std::chrono::seconds(10));

/// The hostile callers of a scenario. Each one that is cut off comes back at once, on a new connection.
enum class Hostility {
    /// Connect and send nothing.
    Idle,
    /// Send a head one line a second.
    Trickle,
    /// Four every half second: a head without the key that announces a 16 MiB body, held three seconds, with no body.
    Heads,
    /// Ask, with the key, for a large object, and read none of the answer. They ask once, and do not come back.
    Readers,
    /// Whole keyed saves of a field of `objectSize` bytes, all at once, each on a connection of its own, reading its
    /// answer; the next burst once every one of the last has ended. Callers who are owed an answer.
    Saves,
    /// Whole forms without the key, in bursts as `Saves`.
    Forms,
    /// Ask, with the key, for a large object, read none of the answer, leave 0.3 s later and ask again at once.
    Leavers,
    /// Open many orders for one user without the key, and then list them again and again, each caller on a thread of
    /// its own.
    Orders,
    /// Store many large objects with the key, and then query them by user name again and again, each caller on a
    /// thread of its own. The good caller queries one of them too.
    Queries,
};

struct Scenario {
    std::string name;
    Hostility hostility = Hostility::Idle;
    /// Callers at once; for `Heads`, the number sent every half second.
    std::size_t callers = 0;
    /// For `Readers` and `Leavers`, the size of the object's field that they ask for; for `Saves`, of the field that
    /// each saves; for `Queries`, of each object's.
    std::size_t objectSize = std::size_t{15} << 20;
    /// For `Orders`, the orders that they open; for `Queries`, the objects that they store.
    std::size_t stored = 0;
};

/// The scenarios of the figures: at the sizes that stalled the services once.
std::vector<Scenario> fullScenarios();

/// Times of one kind of good request, and how each ended.
struct Timing {
    std::vector<Clock::duration> times;
    /// By status; 0 counts those that got no whole answer.
    std::map<int, int> statuses;

    Clock::duration median() const;
    Clock::duration worst() const;
    /// Whether every one got 200.
    bool allFine() const;
};

struct Figures {
    Timing timePage;
    Timing save;
    /// A save of 200 KiB.
    Timing largeSave;
    /// A keyed query, in a scenario of `Queries`.
    Timing query;
    /// For `Orders` and `Queries`: how the orders or objects were stored, and how the heavy callers' own requests went.
    Timing stored;
    Timing heavy;
    /// Connections that the hostile callers made.
    std::size_t hostileConnections = 0;
    /// The most of them that were connected at once.
    std::size_t mostAtOnce = 0;
    /// Of those, the ones that the server cut off, by hanging up or by a reset.
    std::size_t cutOff = 0;
    /// The longest that one of them was held before it was cut off, or until the end of the scenario, or until a
    /// caller of `Heads` let it go: from the moment it was made, or for `Readers`, from when the answer began to come.
    Clock::duration longestHeld{};
    /// What the longest held one was doing: `cut off`, `let go` or `still open`.
    std::string longestHeldEnd;
    /// For `Saves` and `Forms`, how every one of their requests ended, by status; 0 counts those that got no whole
    /// answer within 30 s. The last burst is let finish.
    Timing crowd;
};

/// Lets the scenario's hostile callers take hold for `settle`, and for `Readers` until every answer has begun to come,
/// and then runs a good caller among them for `duration`: a time page, a keyed save and a keyed save of 200 KiB in
/// turn, each on a connection of its own, the next a moment after the last has been answered.
Figures run(const Target& target, const Scenario& scenario, Clock::duration duration, Clock::duration settle);

/// The callers of `Orders` and `Queries`: they store what the scenario names, as fast as the server takes it, and
/// then ask for it on threads of their own until they go.
class HeavyCallers {
public:
    HeavyCallers(const Target& target, const Scenario& scenario);
    ~HeavyCallers();
    HeavyCallers(const HeavyCallers&) = delete;
    HeavyCallers& operator=(const HeavyCallers&) = delete;

    /// The good caller's keyed query, for one of the stored objects; empty where the scenario stores none.
    std::string goodQuery() const;
    /// Stops them, and gives what they met.
    void stop(Figures& figures);

private:
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

bool isHeavy(Hostility hostility);

/// Raises this process's limit of descriptors to as many as it may have, for its hostile callers.
void raiseDescriptorLimit();

/// The machine's load, as `uptime` gives it: the averages over 1, 5 and 15 minutes.
std::string loadAverages();

/// Services run as a program of their own, with `--serve 0`, under a limit of descriptors, on a data folder of their
/// own that goes with them, and with a key of their own. Stops them when it goes.
class ServedAlone {
public:
    /// The services keep their data in a new folder under `parent`, the temporary folder unless given.
    ServedAlone(const std::string& program, std::size_t descriptorLimit, const std::filesystem::path& parent = {});
    ~ServedAlone();
    ServedAlone(const ServedAlone&) = delete;
    ServedAlone& operator=(const ServedAlone&) = delete;

    const Target& target() const { return target_; }

private:
    std::string folder_;
    int process_ = -1;
    int output_ = -1;
    Target target_;
};

}  // namespace load
