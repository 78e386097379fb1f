#include "load/callers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

namespace load {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::size_t headsBody = std::size_t{16} << 20;
constexpr std::size_t largeSave = std::size_t{200} << 10;
constexpr auto headsEvery = 500ms;
constexpr auto headsHeld = 3s;
constexpr auto trickleEvery = 1s;
/// Between the good caller's requests.
constexpr auto goodPause = 10ms;

int millisecondsUntil(Clock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

sockaddr_in addressOf(const Target& target) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(target.port));
    if (::inet_pton(AF_INET, target.host.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + target.host);
    }
    return address;
}

/// A socket that connects without waiting; -1 when there is none to be had.
int startConnecting(const sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool waitFor(int fd, short events, Clock::time_point deadline) {
    pollfd watched{.fd = fd, .events = events, .revents = 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, millisecondsUntil(deadline));
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

std::string headers(const Target& target, bool keyed) {
    std::string text = "Host: " + target.host + ":" + std::to_string(target.port) + "\r\n";
    if (keyed && !target.appId.empty()) text += "X-App-Id: " + target.appId + "\r\n";
    if (keyed) text += "X-App-Key: " + target.key + "\r\n";
    return text;
}

std::string request(const Target& target, const std::string& path, const std::string& body, bool keyed) {
    if (body.empty()) return "GET " + path + " HTTP/1.1\r\n" + headers(target, keyed) + "Connection: close\r\n\r\n";
    return "POST " + path + " HTTP/1.1\r\n" + headers(target, keyed) +
           "Connection: close\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

/// The status and body of a whole answer; status 0 when it is not whole.
Answer parseAnswer(const std::string& received) {
    Answer answer;
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.") || received.size() < 12 || headEnd == std::string::npos) return answer;
    int status = 0;
    std::from_chars(received.data() + 9, received.data() + 12, status);
    std::string lower = received.substr(0, headEnd);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t length = lower.find("\r\ncontent-length:");
    std::size_t bodyLength = received.size() - headEnd - 4;
    if (length != std::string::npos) {
        const char* digits = lower.c_str() + length + 17;
        while (*digits == ' ') ++digits;
        std::from_chars(digits, lower.c_str() + lower.size(), bodyLength);
    }
    if (received.size() - headEnd - 4 < bodyLength) return answer;
    answer.status = status;
    answer.body = received.substr(headEnd + 4, bodyLength);
    return answer;
}

std::string saveBody(std::optional<std::int64_t> id, const std::string& userName, std::size_t dataSize) {
    json body{{"class", "gameData"}, {"fields", {{"userName", userName}}}};
    if (id) body["id"] = *id;
    if (dataSize != 0) body["fields"]["QVRData"] = std::string(dataSize, 'A');
    return body.dump();
}

std::string queryBody(const std::string& userName) {
    return json{{"class", "gameData"}, {"field", "userName"}, {"value", userName}}.dump();
}

/// The id of the object of that user name, made with a field of `dataSize` bytes where there is none that large.
std::int64_t objectOf(const Target& target, const std::string& userName, std::size_t dataSize) {
    const Answer found = ask(target, "/backend/query", queryBody(userName), true, 60s);
    if (found.status != 200) {
        throw std::runtime_error("the server answers a keyed query " + std::to_string(found.status));
    }
    const json results = json::parse(found.body).at("results");
    if (!results.empty() && found.body.size() >= dataSize) return results.at(0).at("id").get<std::int64_t>();
    const Answer saved = ask(target, "/backend/save", saveBody(std::nullopt, userName, dataSize), true, 60s);
    if (saved.status != 200) {
        throw std::runtime_error("the server answers a keyed save " + std::to_string(saved.status));
    }
    return json::parse(saved.body).at("id").get<std::int64_t>();
}

/// The hostile callers of one scenario, on one thread.
class Crowd {
public:
    Crowd(const Target& target, const Scenario& scenario, const std::string& largeName)
        : scenario_(scenario), address_(addressOf(target)), events_(::epoll_create1(EPOLL_CLOEXEC)) {
        if (scenario.hostility == Hostility::Heads) {
            sent_ = "POST /backend/save HTTP/1.1\r\n" + headers(target, false) +
                    "Content-Type: application/json\r\nContent-Length: " + std::to_string(headsBody) + "\r\n\r\n";
        } else if (scenario.hostility == Hostility::Readers) {
            sent_ = request(target, "/backend/query", queryBody(largeName), true);
        } else if (scenario.hostility == Hostility::Trickle) {
            sent_ = "POST /backend/save HTTP/1.1\r\n";
        }
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() {
        for (const auto& [fd, caller] : callers_) ::close(fd);
        ::close(events_);
    }

    /// Readers whose answers have begun to come.
    std::atomic<std::size_t> answered = 0;

    void run(const std::atomic<bool>& done, Figures& figures) {
        figures_ = &figures;
        const bool heads = scenario_.hostility == Hostility::Heads;
        if (!heads) {
            for (std::size_t index = 0; index < scenario_.callers; ++index) open();
        }
        auto nextHeads = Clock::now();
        std::array<epoll_event, 256> events{};
        while (!done) {
            const auto now = Clock::now();
            if (heads && nextHeads <= now) {
                for (std::size_t index = 0; index < scenario_.callers; ++index) open();
                nextHeads += headsEvery;
            }
            // Those that found no descriptor try again on the next round, so that the callers that hold one are heard.
            for (std::size_t again = std::exchange(reopen_, 0); again > 0; --again) open();
            tick(now);
            const int count = ::epoll_wait(events_, events.data(), events.size(), 20);
            for (int index = 0; index < count; ++index) heard(events[index].data.fd, events[index].events);
        }
        const auto end = Clock::now();
        for (const auto& [fd, caller] : callers_) {
            if (caller.connected) held(end - caller.since, "still open");
        }
    }

private:
    struct Caller {
        bool connected = false;
        bool answered = false;
        Clock::time_point since;
        Clock::time_point next;
    };

    void open() {
        const int fd = startConnecting(address_);
        if (fd < 0) {
            ++reopen_;
            return;
        }
        epoll_event interest{.events = EPOLLOUT, .data = {.fd = fd}};
        ::epoll_ctl(events_, EPOLL_CTL_ADD, fd, &interest);
        callers_[fd] = Caller{};
    }

    void close(int fd, bool again) {
        if (callers_.at(fd).connected) --connected_;
        ::epoll_ctl(events_, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        callers_.erase(fd);
        if (again && scenario_.hostility != Hostility::Heads && scenario_.hostility != Hostility::Readers) ++reopen_;
    }

    void held(Clock::duration time, const char* end) {
        if (time <= figures_->longestHeld) return;
        figures_->longestHeld = time;
        figures_->longestHeldEnd = end;
    }

    void send(int fd, std::string_view text) {
        [[maybe_unused]] const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void heard(int fd, std::uint32_t events) {
        const auto found = callers_.find(fd);
        if (found == callers_.end()) return;
        Caller& caller = found->second;
        const auto now = Clock::now();
        if (!caller.connected) {
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0 || (events & (EPOLLERR | EPOLLHUP)) != 0) return close(fd, true);
            caller = {.connected = true, .since = now, .next = now + trickleEvery};
            ++figures_->hostileConnections;
            figures_->mostAtOnce = std::max(figures_->mostAtOnce, ++connected_);
            send(fd, sent_);
            epoll_event changed{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = fd}};
            ::epoll_ctl(events_, EPOLL_CTL_MOD, fd, &changed);
            return;
        }
        const bool reader = scenario_.hostility == Hostility::Readers;
        bool ended = reader && (events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)) != 0;
        if (reader && !ended && !caller.answered) {
            // The answer has begun to come; from now on, the reader hears only a reset or a hang-up.
            caller.answered = true;
            caller.since = now;
            ++answered;
            epoll_event changed{.events = EPOLLRDHUP, .data = {.fd = fd}};
            ::epoll_ctl(events_, EPOLL_CTL_MOD, fd, &changed);
            return;
        }
        if (!reader) {
            std::array<char, 4096> answer{};
            for (;;) {
                const ssize_t count = ::recv(fd, answer.data(), answer.size(), 0);
                if (count > 0) continue;
                ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                break;
            }
        }
        if (!ended) return;
        ++figures_->cutOff;
        held(now - caller.since, "cut off");
        close(fd, true);
    }

    void tick(Clock::time_point now) {
        std::vector<int> letGo;
        for (auto& [fd, caller] : callers_) {
            if (!caller.connected) continue;
            if (scenario_.hostility == Hostility::Trickle && caller.next <= now) {
                send(fd, "X-Slow: 1\r\n");
                caller.next += trickleEvery;
            } else if (scenario_.hostility == Hostility::Heads && now - caller.since >= headsHeld) {
                letGo.push_back(fd);
            }
        }
        for (const int fd : letGo) {
            held(now - callers_.at(fd).since, "let go");
            close(fd, false);
        }
    }

    const Scenario& scenario_;
    sockaddr_in address_;
    int events_;
    std::string sent_;
    std::unordered_map<int, Caller> callers_;
    std::size_t reopen_ = 0;
    std::size_t connected_ = 0;
    Figures* figures_ = nullptr;
};

/// Callers who are owed an answer: whole requests in bursts, each caller reading its answer, or callers who ask for a
/// large object and leave before it is in.
class Askers {
public:
    Askers(const Target& target, const Scenario& scenario, std::string request)
        : scenario_(scenario),
          address_(addressOf(target)),
          request_(std::move(request)),
          events_(::epoll_create1(EPOLL_CLOEXEC)) {}
    Askers(const Askers&) = delete;
    Askers& operator=(const Askers&) = delete;
    ~Askers() {
        for (const auto& [fd, asker] : askers_) ::close(fd);
        ::close(events_);
    }

    /// Until `done`, and then, in bursts, until the last burst has ended.
    void run(const std::atomic<bool>& done, Figures& figures) {
        figures_ = &figures;
        const bool leavers = scenario_.hostility == Hostility::Leavers;
        std::array<epoll_event, 256> events{};
        for (;;) {
            const auto now = Clock::now();
            if (askers_.empty() && unopened_ == 0) {
                if (done) return;
                unopened_ = scenario_.callers;
            }
            if (leavers && done) return;
            for (std::size_t again = std::exchange(unopened_, 0); again > 0; --again) open(now);
            std::vector<int> over;
            for (const auto& [fd, asker] : askers_) {
                if (now - asker.since >= (leavers ? leaveAfter : answerWithin)) over.push_back(fd);
            }
            for (const int fd : over) end(fd, leavers ? std::nullopt : std::optional<int>(0), now);
            const int count = ::epoll_wait(events_, events.data(), events.size(), 20);
            for (int index = 0; index < count; ++index) heard(events[index].data.fd, events[index].events);
        }
    }

private:
    static constexpr auto leaveAfter = 300ms;
    static constexpr auto answerWithin = 30s;

    struct Asker {
        Clock::time_point since;
        bool connected = false;
        std::size_t sent = 0;
        std::string received;
    };

    void open(Clock::time_point now) {
        const int fd = startConnecting(address_);
        if (fd < 0) {
            ++unopened_;
            return;
        }
        epoll_event interest{.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP, .data = {.fd = fd}};
        ::epoll_ctl(events_, EPOLL_CTL_ADD, fd, &interest);
        askers_[fd] = Asker{.since = now};
        ++figures_->hostileConnections;
        figures_->mostAtOnce = std::max(figures_->mostAtOnce, askers_.size());
    }

    /// With the status of the answer, or none where a leaver leaves.
    void end(int fd, std::optional<int> status, Clock::time_point now) {
        const Asker& asker = askers_.at(fd);
        if (status) {
            figures_->crowd.times.push_back(now - asker.since);
            ++figures_->crowd.statuses[*status];
            if (*status == 0) ++figures_->cutOff;
        }
        if (now - asker.since > figures_->longestHeld) {
            figures_->longestHeld = now - asker.since;
            figures_->longestHeldEnd = status ? (*status == 0 ? "cut off" : "answered") : "let go";
        }
        ::epoll_ctl(events_, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        askers_.erase(fd);
        if (!status) ++unopened_;
    }

    void heard(int fd, std::uint32_t events) {
        const auto found = askers_.find(fd);
        if (found == askers_.end()) return;
        Asker& asker = found->second;
        const auto now = Clock::now();
        if (!asker.connected && (events & EPOLLOUT) != 0) {
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) return end(fd, 0, now);
            asker.connected = true;
        }
        while (asker.connected && asker.sent < request_.size()) {
            const ssize_t count =
                ::send(fd, request_.data() + asker.sent, request_.size() - asker.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count <= 0) break;
            asker.sent += static_cast<std::size_t>(count);
        }
        if (asker.sent == request_.size()) {
            epoll_event changed{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = fd}};
            ::epoll_ctl(events_, EPOLL_CTL_MOD, fd, &changed);
        }
        if (scenario_.hostility == Hostility::Leavers) {
            // They read none of it; a server that hangs up on them has them ask again.
            if ((events & (EPOLLERR | EPOLLHUP)) != 0) end(fd, std::nullopt, now);
            return;
        }
        std::array<char, 4096> chunk{};
        for (;;) {
            const ssize_t count = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (count > 0) {
                asker.received.append(chunk.data(), static_cast<std::size_t>(count));
                continue;
            }
            const bool ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            const int status = parseAnswer(asker.received).status;
            if (status != 0 || ended || (events & (EPOLLERR | EPOLLHUP)) != 0) end(fd, status, now);
            return;
        }
    }

    const Scenario& scenario_;
    sockaddr_in address_;
    std::string request_;
    int events_;
    std::unordered_map<int, Asker> askers_;
    std::size_t unopened_ = 0;
    Figures* figures_ = nullptr;
};

/// What the askers of a scenario send, with the objects that it needs made first.
std::string askersRequest(const Target& target, const Scenario& scenario, const std::string& largeName) {
    if (scenario.hostility == Hostility::Forms) {
        return request(target, "/tamberluxstudio/tamberlux/cross",
                       "{appName:quillmarch;platform:android;language:en;channel:GP;}", false);
    }
    if (scenario.hostility == Hostility::Leavers) return request(target, "/backend/query", queryBody(largeName), true);
    const std::string name = "load-burst-" + std::to_string(scenario.objectSize);
    return request(target, "/backend/save", saveBody(objectOf(target, name, 0), name, scenario.objectSize), true);
}

bool asks(Hostility hostility) {
    return hostility == Hostility::Saves || hostility == Hostility::Forms || hostility == Hostility::Leavers;
}

}  // namespace

Target Target::at(const std::string& address, std::string key, std::string appId) {
    std::string_view rest = address;
    if (rest.starts_with("http://")) rest.remove_prefix(7);
    rest = rest.substr(0, rest.find('/'));
    const std::size_t colon = rest.rfind(':');
    Target target{.host = std::string(rest.substr(0, colon)), .key = std::move(key), .appId = std::move(appId)};
    const std::string_view port = colon == std::string_view::npos ? "80" : rest.substr(colon + 1);
    if (std::from_chars(port.data(), port.data() + port.size(), target.port).ptr != port.data() + port.size() ||
        target.port <= 0 || target.port > 65535 || target.host.empty()) {
        throw std::invalid_argument("not an address of the form http://HOST:PORT: " + address);
    }
    return target;
}

Answer ask(const Target& target, const std::string& path, const std::string& body, bool keyed,
           std::chrono::milliseconds timeout) {
    const auto start = Clock::now();
    const auto deadline = start + timeout;
    Answer answer;
    const int fd = startConnecting(addressOf(target));
    if (fd < 0) return answer;
    const std::string text = request(target, path, body, keyed);
    std::string received;
    bool fine = waitFor(fd, POLLOUT, deadline);
    for (std::size_t sent = 0; fine && sent < text.size();) {
        const ssize_t count = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (errno != EAGAIN && errno != EINTR) {
            // The server may answer before it has read everything, as it does a request it refuses from its head.
            break;
        } else {
            fine = waitFor(fd, POLLOUT, deadline);
        }
    }
    std::array<char, 65536> chunk{};
    while (waitFor(fd, POLLIN, deadline)) {
        const ssize_t count = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count <= 0) break;
        received.append(chunk.data(), static_cast<std::size_t>(count));
        if (parseAnswer(received).status != 0) break;
    }
    ::close(fd);
    answer = parseAnswer(received);
    answer.took = Clock::now() - start;
    return answer;
}

std::vector<Scenario> fullScenarios() {
    return {
        {"idle-300", Hostility::Idle, 300},
        {"idle-1000", Hostility::Idle, 1000},
        {"trickle-1000", Hostility::Trickle, 1000},
        {"heads", Hostility::Heads, 4},
        {"readers", Hostility::Readers, 6},
        {"saves-2000", Hostility::Saves, 2000, 0},
        {"forms-600", Hostility::Forms, 600},
        {"saves-15MiB", Hostility::Saves, 6},
        {"saves-256KiB", Hostility::Saves, 800, std::size_t{256} << 10},
        {"leavers", Hostility::Leavers, 6},
        {"orders", Hostility::Orders, 8, 0, 20'000},
        {"queries", Hostility::Queries, 8, largeSave, 1'000},
    };
}

Clock::duration Timing::median() const {
    if (times.empty()) return {};
    std::vector<Clock::duration> sorted = times;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    return sorted[sorted.size() / 2];
}

Clock::duration Timing::worst() const {
    return times.empty() ? Clock::duration{} : std::ranges::max(times);
}

bool Timing::allFine() const {
    return !times.empty() && statuses.size() == 1 && statuses.begin()->first == 200;
}

Figures run(const Target& target, const Scenario& scenario, Clock::duration duration, Clock::duration settle) {
    const std::int64_t small = objectOf(target, "load-good", 0);
    const std::int64_t large = objectOf(target, "load-good-large", largeSave);
    const std::string largeName = "load-large-" + std::to_string(scenario.objectSize);
    if (scenario.hostility == Hostility::Readers || scenario.hostility == Hostility::Leavers) {
        objectOf(target, largeName, scenario.objectSize);
    }
    const std::string smallSave = saveBody(small, "load-good", 0);
    const std::string largeSave = saveBody(large, "load-good-large", load::largeSave);

    Figures figures;
    std::atomic<bool> done = false;
    std::optional<HeavyCallers> heavy;
    std::optional<Crowd> crowd;
    std::optional<Askers> askers;
    std::thread hostile;
    if (isHeavy(scenario.hostility)) {
        heavy.emplace(target, scenario);
    } else {
        crowd.emplace(target, scenario, largeName);
        if (asks(scenario.hostility)) askers.emplace(target, scenario, askersRequest(target, scenario, largeName));
        hostile = std::thread([&] { askers ? askers->run(done, figures) : crowd->run(done, figures); });
    }
    std::this_thread::sleep_for(settle);
    if (scenario.hostility == Hostility::Readers) {
        const auto given = Clock::now() + 120s;
        while (crowd->answered < scenario.callers && Clock::now() < given) std::this_thread::sleep_for(10ms);
    }
    std::vector<std::tuple<Timing*, const char*, std::string, bool>> round{
        {&figures.timePage, "/time", std::string(), false},
        {&figures.save, "/backend/save", smallSave, true},
        {&figures.largeSave, "/backend/save", largeSave, true}};
    if (heavy && !heavy->goodQuery().empty())
        round.emplace_back(&figures.query, "/backend/query", heavy->goodQuery(), true);
    const auto start = Clock::now();
    while (Clock::now() - start < duration) {
        for (const auto& [timing, path, body, keyed] : round) {
            const Answer answer = ask(target, path, body, keyed);
            timing->times.push_back(answer.took);
            ++timing->statuses[answer.status];
            std::this_thread::sleep_for(goodPause);
        }
    }
    done = true;
    if (heavy) heavy->stop(figures);
    if (hostile.joinable()) hostile.join();
    return figures;
}

void raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::string loadAverages() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

ServedAlone::ServedAlone(const std::string& program, std::size_t descriptorLimit, const std::filesystem::path& parent) {
    std::string pattern =
        ((parent.empty() ? std::filesystem::temp_directory_path() : parent) / "quillmarch-load-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the services");
    folder_ = pattern;
    std::random_device random;
    const std::string key = "load-" + std::to_string(random()) + std::to_string(random());
    const std::string settings = folder_ + "/settings.toml";
    std::ofstream(settings) << "[keys]\nbackendAppKey = \"" << key << "\"\n";

    std::array<int, 2> output{};
    if (::pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe to the services");
    const std::string dataFolder = folder_ + "/data";
    std::vector<std::string> arguments{program, "--serve", "0", "--data-dir", dataFolder, "--config", settings};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    process_ = ::fork();
    if (process_ == 0) {
        // Only calls that are safe between a fork and an exec.
        ::dup2(output[1], STDOUT_FILENO);
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        // Both limits, as `ulimit -n` sets them.
        limit.rlim_cur = descriptorLimit;
        limit.rlim_max = std::min<rlim_t>(limit.rlim_max, descriptorLimit);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    if (process_ < 0) {
        ::close(output[0]);
        throw std::runtime_error("cannot start the services");
    }
    std::string printed;
    std::array<char, 512> chunk{};
    const auto deadline = Clock::now() + 60s;
    while (printed.find("[keys]") == std::string::npos && waitFor(output[0], POLLIN, deadline)) {
        const ssize_t count = ::read(output[0], chunk.data(), chunk.size());
        if (count <= 0) break;
        printed.append(chunk.data(), static_cast<std::size_t>(count));
    }
    // Kept open to the end, so that what the services print later reaches a reader.
    output_ = output[0];
    const std::size_t line = printed.find("\nbackend = \"");
    if (line == std::string::npos) {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        ::close(output_);
        std::filesystem::remove_all(folder_);
        throw std::runtime_error("the services did not start: " + printed);
    }
    const std::size_t start = line + 12;
    target_ = Target::at(printed.substr(start, printed.find('"', start) - start), key);
}

ServedAlone::~ServedAlone() {
    ::kill(process_, SIGTERM);
    ::waitpid(process_, nullptr, 0);
    ::close(output_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace load
