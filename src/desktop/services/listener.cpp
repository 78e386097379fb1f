#include "desktop/services/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace desktop {

using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t nowhere = std::string::npos;
/// A request line and headers; the game's are a few hundred bytes.
constexpr std::size_t largestHead = std::size_t{64} << 10;
/// Connections whose requests are still coming. One more cuts off the oldest, which has the least time left anyway.
constexpr std::size_t mostComing = 256;
/// Bodies read ahead, over every connection, counted in the largest body that a request may have.
constexpr std::size_t bodiesAhead = 4;
/// A body that a read or two takes in, which needs no room kept for it. Every request of the game but an upload is one.
constexpr std::size_t smallBody = std::size_t{64} << 10;
/// How long a caller has to take in its answer.
constexpr std::chrono::milliseconds timeToAnswer{5000};
/// How long to wait before taking connections again when there is no descriptor left for one.
constexpr std::chrono::milliseconds restAfterFailedAccept{100};
constexpr std::size_t readChunk = std::size_t{64} << 10;

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int millisecondsUntil(Clock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

/// Whether the socket becomes ready for `events` before `deadline`, and before `stopping` becomes readable.
bool waitFor(int fd, short events, Clock::time_point deadline, int stopping = -1) {
    std::array<pollfd, 2> watched{
        {{.fd = fd, .events = events, .revents = 0}, {.fd = stopping, .events = POLLIN, .revents = 0}}};
    for (;;) {
        const int ready = ::poll(watched.data(), stopping < 0 ? 1 : 2, millisecondsUntil(deadline));
        if (ready >= 0) return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
        if (errno != EINTR) return false;
    }
}

/// For a short answer to a caller who is being cut off: what does not fit in the socket's buffer at once is lost.
void sendQuietly(int fd, std::string_view text) {
    [[maybe_unused]] const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// What a request's head says of the body that follows it.
struct Head {
    /// None when the head gives no length, or codes the body: the server then decides from the head alone.
    std::optional<std::size_t> bodyLength;
    /// A length that is not digits alone, or two lengths that differ: which bytes are the body is anyone's guess.
    bool lengthUnclear = false;
    /// Where the line that asks for a go-ahead before the body lies, if there is one.
    std::optional<std::pair<std::size_t, std::size_t>> expectLine;
};

Head readHead(std::string_view head) {
    Head read;
    bool coded = false;
    for (std::size_t start = head.find("\r\n") + 2; start < head.size();) {
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = colon == std::string_view::npos ? "" : trimmed(line.substr(colon + 1));
        if (sameName(name, "Content-Length")) {
            std::size_t length = 0;
            const std::errc error = std::from_chars(value.data(), value.data() + value.size(), length).ec;
            const bool digits =
                !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            // More digits than a size holds: a body larger than any that is taken.
            if (digits && error == std::errc::result_out_of_range) length = nowhere;
            read.lengthUnclear = read.lengthUnclear || !digits || (error != std::errc() && length != nowhere) ||
                                 (read.bodyLength && *read.bodyLength != length);
            read.bodyLength = length;
        } else if (sameName(name, "Transfer-Encoding")) {
            coded = true;
        } else if (sameName(name, "Expect") && sameName(value, "100-continue")) {
            read.expectLine = {start, end + 2};
        }
        start = end + 2;
    }
    if (coded) {
        read.bodyLength.reset();
        read.lengthUnclear = false;
    }
    return read;
}

Descriptor listenOnLoopback(int port) {
    Descriptor listening(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listening.fd < 0) fail("no socket for the local services");
    // Lets a restarted server take its port at once; a second server still cannot share it and split the players.
    const int on = 1;
    ::setsockopt(listening.fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listening.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening.fd, SOMAXCONN) != 0) {
        fail(port == 0 ? "no port is free for the local services"
                       : "cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    return listening;
}

int portOf(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) fail("the services' port is unknown");
    return ntohs(address.sin_port);
}

void describe(int (*ask)(int, sockaddr*, socklen_t*), int fd, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (ask(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
        return;
    }
    ip = text.data();
    port = ntohs(address.sin_port);
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

struct Listener::Connection {
    Connection(int accepted, std::atomic<std::size_t>& bodies, int roomFreed)
        : socket(accepted), deadline(Clock::now() + timeToSend), bodiesHeld(bodies), roomFreed(roomFreed) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (bodyHeld == 0) return;
        bodiesHeld -= bodyHeld;
        const std::uint64_t freed = 1;
        [[maybe_unused]] const ssize_t written = ::write(roomFreed, &freed, sizeof freed);
    }

    Descriptor socket;
    Clock::time_point deadline;
    std::string received;
    /// How far the search for the head's end has gone.
    std::size_t searched = 0;
    /// What the head says, once it has come.
    std::size_t headLength = nowhere;
    std::size_t bodyLength = 0;
    std::optional<std::pair<std::size_t, std::size_t>> expectLine;
    /// The length of the head and its body, once there is room to read the body.
    std::size_t whole = nowhere;
    /// Not read from until there is room for its body.
    bool waiting = false;
    /// Answered already: what else the caller sends is read and dropped until it hangs up, so that the answer is not
    /// lost to a reset.
    bool answered = false;
    std::size_t bodyHeld = 0;
    std::atomic<std::size_t>& bodiesHeld;
    int roomFreed;
};

namespace {

using Connection = Listener::Connection;

/// A request as a worker reads it: the bytes that the listener has read, which end where the request does, or where
/// the caller stopped sending. A worker so never waits on a caller to send. The answer goes straight to the caller, who
/// is waited for until the listener stops.
class ArrivedRequest final : public httplib::Stream {
public:
    ArrivedRequest(Connection& connection, int stopping)
        : connection_(connection), stopping_(stopping), answerBy_(Clock::now() + timeToAnswer) {}

    bool is_readable() const override { return taken_ < connection_.received.size(); }
    bool is_writable() const override { return waitFor(socket(), POLLOUT, answerBy_, stopping_); }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::string& received = connection_.received;
        const std::size_t count = std::min(size, received.size() - taken_);
        std::memcpy(bytes, received.data() + taken_, count);
        taken_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t count = ::send(socket(), bytes + sent, size - sent, MSG_NOSIGNAL);
            if (count >= 0) {
                sent += static_cast<std::size_t>(count);
            } else if (errno != EINTR && ((errno != EAGAIN && errno != EWOULDBLOCK) ||
                                          !waitFor(socket(), POLLOUT, answerBy_, stopping_))) {
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        describe(::getpeername, socket(), ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        describe(::getsockname, socket(), ip, port);
    }
    socket_t socket() const override { return connection_.socket.fd; }

private:
    Connection& connection_;
    int stopping_;
    Clock::time_point answerBy_;
    std::size_t taken_ = 0;
};

}  // namespace

Listener::Listener(int port, std::size_t workers, std::size_t largestBody, Answer answer)
    : largestBody_(largestBody),
      answer_(std::move(answer)),
      listening_(listenOnLoopback(port)),
      events_(::epoll_create1(EPOLL_CLOEXEC)),
      stopping_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      roomFreed_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      port_(portOf(listening_.fd)) {
    if (events_.fd < 0 || stopping_.fd < 0 || roomFreed_.fd < 0) {
        fail("the local services cannot wait for connections");
    }
    for (const int fd : {listening_.fd, stopping_.fd, roomFreed_.fd}) {
        epoll_event interest{.events = EPOLLIN, .data = {.fd = fd}};
        if (::epoll_ctl(events_.fd, EPOLL_CTL_ADD, fd, &interest) != 0) fail("the local services cannot listen");
    }
    taker_ = std::thread([this] { takeConnections(); });
    for (std::size_t index = 0; index < workers; ++index) workers_.emplace_back([this] { answerConnections(); });
}

Listener::~Listener() {
    const std::uint64_t stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopping_.fd, &stop, sizeof stop);
    taker_.join();
    {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
    }
    arrived_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void Listener::answerConnections() {
    for (;;) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [this] { return stopped_ || !whole_.empty(); });
            // Requests that came whole before the stop are still answered.
            if (whole_.empty()) return;
            connection = std::move(whole_.front());
            whole_.pop_front();
        }
        ArrivedRequest request(*connection, stopping_.fd);
        answer_(request);
    }
}

void Listener::takeConnections() {
    // In the order they came, which is the order of their deadlines.
    std::list<std::unique_ptr<Connection>> coming;
    std::unordered_map<int, std::list<std::unique_ptr<Connection>>::iterator> bySocket;
    std::optional<Clock::time_point> acceptAgainAt;

    const auto forget = [&](int fd) {
        ::epoll_ctl(events_.fd, EPOLL_CTL_DEL, fd, nullptr);
        const auto found = bySocket.find(fd);
        auto connection = std::move(*found->second);
        coming.erase(found->second);
        bySocket.erase(found);
        return connection;
    };
    const auto cutOff = [&](int fd, std::string_view answer) {
        if (!(*bySocket.at(fd))->answered) sendQuietly(fd, answer);
        forget(fd);
    };
    // For what the head alone shows to be wrong. The caller keeps its time to send, and so to take the answer in.
    const auto tell = [&](Connection& connection, std::string_view answer) {
        sendQuietly(connection.socket.fd, answer);
        ::shutdown(connection.socket.fd, SHUT_WR);
        connection.answered = true;
        std::string().swap(connection.received);
    };
    const auto listenTo = [&](Connection& connection, std::uint32_t events) {
        epoll_event interest{.events = events, .data = {.fd = connection.socket.fd}};
        ::epoll_ctl(events_.fd, EPOLL_CTL_MOD, connection.socket.fd, &interest);
    };
    // Reads the body ahead once there is room for it; bodies too large for the room are not read at all until then.
    const auto admit = [&](Connection& connection) {
        const std::size_t body = connection.bodyLength;
        if (body > smallBody) {
            if (bodiesHeld_.fetch_add(body) + body > bodiesAhead * largestBody_) {
                bodiesHeld_ -= body;
                return false;
            }
            connection.bodyHeld = body;
        }
        std::string& received = connection.received;
        if (connection.expectLine) {
            // The go-ahead is given here; the server, which would give it again, never sees the question.
            const auto [from, to] = *connection.expectLine;
            received.erase(from, to - from);
            connection.headLength -= to - from;
            sendQuietly(connection.socket.fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        connection.whole = connection.headLength + body;
        received.reserve(connection.whole);
        return true;
    };
    const auto handOver = [&](int fd) {
        auto connection = forget(fd);
        {
            const std::scoped_lock lock(mutex_);
            whole_.push_back(std::move(connection));
        }
        arrived_.notify_one();
    };

    enum class Progress { Coming, Waiting, Whole, HeadTooLarge, BodyTooLarge, LengthUnclear };
    const auto progress = [&](Connection& connection) {
        std::string& received = connection.received;
        if (connection.headLength == nowhere) {
            const std::size_t end = received.find("\r\n\r\n", connection.searched > 3 ? connection.searched - 3 : 0);
            connection.searched = received.size();
            if (end == nowhere || end + 4 > largestHead) {
                return received.size() > largestHead ? Progress::HeadTooLarge : Progress::Coming;
            }
            const Head head = readHead(std::string_view(received).substr(0, end + 4));
            if (head.lengthUnclear) return Progress::LengthUnclear;
            if (head.bodyLength > largestBody_) return Progress::BodyTooLarge;
            connection.headLength = end + 4;
            // Without a length the server decides from the head alone.
            connection.bodyLength = head.bodyLength.value_or(0);
            if (head.bodyLength) connection.expectLine = head.expectLine;
        }
        if (connection.whole == nowhere && !admit(connection)) return Progress::Waiting;
        return received.size() >= connection.whole ? Progress::Whole : Progress::Coming;
    };

    const auto dropWhatComes = [&](int fd) {
        std::array<char, 4096> dropped{};
        for (;;) {
            const ssize_t count = ::recv(fd, dropped.data(), dropped.size(), 0);
            if (count < 0 && errno == EINTR) continue;
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) forget(fd);
            if (count <= 0) return;
        }
    };

    const auto readFrom = [&](int fd) {
        Connection& connection = **bySocket.at(fd);
        if (connection.answered) {
            dropWhatComes(fd);
            return;
        }
        std::string& received = connection.received;
        for (;;) {
            // No more than the request can hold: a head one byte too long, or the body that the head gives.
            const std::size_t wanted = std::min(
                readChunk, (connection.whole == nowhere ? largestHead + 1 : connection.whole) - received.size());
            const std::size_t before = received.size();
            received.resize(before + wanted);
            const ssize_t count = ::recv(fd, received.data() + before, wanted, 0);
            received.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK) forget(fd);
                return;
            }
            if (count == 0) {
                // The caller has said all it will: the server answers what came, a malformed request too.
                if (received.empty()) {
                    forget(fd);
                } else {
                    handOver(fd);
                }
                return;
            }
            switch (progress(connection)) {
                case Progress::Coming: break;
                case Progress::Waiting:
                    connection.waiting = true;
                    listenTo(connection, 0);
                    return;
                case Progress::Whole: handOver(fd); return;
                case Progress::HeadTooLarge:
                    cutOff(fd, "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n\r\n");
                    return;
                case Progress::BodyTooLarge:
                    tell(connection,
                         "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                    dropWhatComes(fd);
                    return;
                case Progress::LengthUnclear:
                    tell(connection, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                    dropWhatComes(fd);
                    return;
            }
        }
    };

    // In the order they came, as long as there is room for their bodies.
    const auto admitWaiting = [&] {
        std::uint64_t freed = 0;
        [[maybe_unused]] const ssize_t read = ::read(roomFreed_.fd, &freed, sizeof freed);
        std::vector<int> whole;
        for (const auto& connection : coming) {
            if (!connection->waiting || !admit(*connection)) continue;
            connection->waiting = false;
            listenTo(*connection, EPOLLIN);
            if (connection->received.size() >= connection->whole) whole.push_back(connection->socket.fd);
        }
        for (const int fd : whole) handOver(fd);
    };

    const auto accept = [&] {
        for (;;) {
            const int fd = ::accept4(listening_.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // No descriptor is left: the connections wait in the queue rather than spin this thread.
                    ::epoll_ctl(events_.fd, EPOLL_CTL_DEL, listening_.fd, nullptr);
                    acceptAgainAt = Clock::now() + restAfterFailedAccept;
                }
                return;
            }
            auto connection = std::make_unique<Connection>(fd, bodiesHeld_, roomFreed_.fd);
            if (coming.size() >= mostComing) {
                cutOff(coming.front()->socket.fd, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
            }
            const int noDelay = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
            epoll_event interest{.events = EPOLLIN, .data = {.fd = fd}};
            if (::epoll_ctl(events_.fd, EPOLL_CTL_ADD, fd, &interest) != 0) continue;
            bySocket[fd] = coming.insert(coming.end(), std::move(connection));
        }
    };

    std::array<epoll_event, 64> events{};
    for (;;) {
        std::optional<Clock::time_point> next;
        if (!coming.empty()) next = coming.front()->deadline;
        if (acceptAgainAt && (!next || *acceptAgainAt < *next)) next = acceptAgainAt;
        const int count = ::epoll_wait(events_.fd, events.data(), events.size(), next ? millisecondsUntil(*next) : -1);
        for (int index = 0; index < count; ++index) {
            const int fd = events[index].data.fd;
            if (fd == stopping_.fd) return;
            if (fd == listening_.fd) {
                accept();
            } else if (fd == roomFreed_.fd) {
                admitWaiting();
            } else if (const auto found = bySocket.find(fd); found != bySocket.end()) {
                // Only a hang-up or an error is heard from a caller who waits.
                if ((*found->second)->waiting) {
                    forget(fd);
                } else {
                    readFrom(fd);
                }
            }
        }

        const auto now = Clock::now();
        while (!coming.empty() && coming.front()->deadline <= now) {
            cutOff(coming.front()->socket.fd, "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\n\r\n");
        }
        if (acceptAgainAt && *acceptAgainAt <= now) {
            epoll_event interest{.events = EPOLLIN, .data = {.fd = listening_.fd}};
            ::epoll_ctl(events_.fd, EPOLL_CTL_ADD, listening_.fd, &interest);
            acceptAgainAt.reset();
        }
    }
}

}  // namespace desktop
