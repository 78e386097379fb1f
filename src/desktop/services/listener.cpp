#include "desktop/services/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <list>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "desktop/services/request_head.h"

namespace desktop {

using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t nowhere = std::string::npos;
/// Bodies read ahead, over every connection, counted in the largest body that a request may have.
constexpr std::size_t bodiesAhead = 4;
/// Answers that callers have not taken in yet, over every connection, counted in the same way.
constexpr std::size_t answersAhead = 8;
/// A body that a read or two takes in, which needs no room kept for it. Every request of the game but an upload is one.
constexpr std::size_t smallBody = std::size_t{64} << 10;
/// How long to wait before taking connections again when the process has no descriptor left for one.
constexpr std::chrono::milliseconds restAfterFailedAccept{100};
constexpr std::size_t readChunk = std::size_t{64} << 10;
/// Connections taken in one go, before the requests that have come on others are read.
constexpr int acceptsAtOnce = 32;
/// How long the system keeps a connection on which nothing has come before it hands it over. A caller who sends nothing
/// so holds no descriptor meanwhile, and one who sends its request is taken only once the request has begun to come.
constexpr std::chrono::seconds deferUntilData{1};
/// Descriptors left to the rest of the process, at least: its database, its log, and a game's own files.
constexpr rlim_t descriptorsForOthers = 32;

constexpr std::string_view continueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view timeoutAnswer = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view fullAnswer = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view headTooLargeAnswer =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view bodyTooLargeAnswer =
    "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view unclearAnswer = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

int millisecondsUntil(Clock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

/// For a short answer to a caller who is being cut off: what does not fit in the socket's buffer at once is lost.
void sendQuietly(int fd, std::string_view text) {
    [[maybe_unused]] const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// Connections that the process's limit of descriptors leaves room for, with what the rest of it needs besides.
std::size_t mostConnections() {
    rlimit limit{};
    constexpr rlim_t unlimited = 1 << 16;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) limit.rlim_cur = unlimited;
    const rlim_t others = std::max(descriptorsForOthers, limit.rlim_cur / 8);
    return limit.rlim_cur > others + 8 ? static_cast<std::size_t>(limit.rlim_cur - others) : 8;
}

Descriptor listenOnLoopback(int port) {
    Descriptor listening(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listening.fd < 0) fail("no socket for the local services");
    // Lets a restarted server take its port at once; a second server still cannot share it and split the players.
    const int on = 1;
    ::setsockopt(listening.fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const int defer = static_cast<int>(deferUntilData.count());
    ::setsockopt(listening.fd, IPPROTO_TCP, TCP_DEFER_ACCEPT, &defer, sizeof defer);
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
    enum class Stage {
        /// The request is coming in.
        Coming,
        /// Its body is not read until the others leave room for it.
        Waiting,
        /// Answered from its head already: what else the caller sends is read and dropped until it hangs up, so that
        /// the answer is not lost to a reset.
        Told,
        /// With a worker.
        Answering,
        /// The answer goes out as the caller takes it in.
        Sending,
    };
    using Order = std::list<Connection*>;

    Connection(int accepted, std::uint64_t number)
        : socket(accepted), serial(number), deadline(Clock::now() + timeToSend), lastHeard(Clock::now()) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() = default;

    Descriptor socket;
    /// Tells this connection from an earlier one on the same descriptor, whose events may still be on their way.
    std::uint64_t serial;
    Stage stage = Stage::Coming;
    Clock::time_point deadline;
    /// When bytes last came from the caller, or went to it.
    Clock::time_point lastHeard;

    std::string received;
    /// How far the search for the head's end has gone.
    std::size_t searched = 0;
    /// The length of the head and its body, once the head has come.
    std::size_t headLength = nowhere;
    std::size_t whole = nowhere;
    /// Bytes of a large body that have come, and that count against the room for bodies.
    std::size_t bodyHeld = 0;

    std::string answer;
    std::size_t sent = 0;

    /// Where it stands in the order of its deadlines, and among the connections that make room for new ones.
    Order* deadlines = nullptr;
    Order::iterator byDeadline;
    Order* makingRoom = nullptr;
    Order::iterator byMakingRoom;
};

namespace {

using Connection = Listener::Connection;
using Stage = Connection::Stage;

/// A request as a worker reads it: the bytes that the listener has read, which end where the request does, or where
/// the caller stopped sending. The answer is kept whole for the listener to send. A worker so never waits on a caller.
class HeldRequest final : public httplib::Stream {
public:
    explicit HeldRequest(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return taken_ < connection_.received.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::string& received = connection_.received;
        const std::size_t count = std::min(size, received.size() - taken_);
        std::memcpy(bytes, received.data() + taken_, count);
        taken_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        connection_.answer.append(bytes, size);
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
    std::size_t taken_ = 0;
};

/// For a caller who takes in no answer: closing the connection then resets it, so that neither side keeps the rest.
void cutShort(Connection& connection) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(connection.socket.fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

}  // namespace

/// The thread that takes connections, reads requests and sends answers.
class Listener::Loop {
public:
    explicit Loop(Listener& listener)
        : listener_(listener),
          mostOpen_(mostConnections()),
          bodyRoom_(bodiesAhead * listener.largestBody_),
          answerRoom_(answersAhead * listener.largestBody_) {}

    void run();

private:
    using Order = Connection::Order;

    std::size_t open() const { return connections_.size() + withWorkers_; }
    void listenTo(Connection& connection, std::uint32_t events) const {
        epoll_event interest{.events = events, .data = {.u64 = key(connection)}};
        ::epoll_ctl(listener_.events_.fd, EPOLL_CTL_MOD, connection.socket.fd, &interest);
    }
    static std::uint64_t key(const Connection& connection) {
        return (connection.serial << 32) | static_cast<std::uint32_t>(connection.socket.fd);
    }

    void awaitDeadline(Connection& connection, Order& order, Clock::time_point deadline);
    void makeRoomFrom(Connection& connection, Order* order, bool first = false);
    void heard(Connection& connection);
    void unlink(Connection& connection);
    void release(Connection& connection);
    void close(Connection& connection);
    void cutOff(Connection& connection, std::string_view answer);
    void tell(Connection& connection, std::string_view answer);
    void handOver(Connection& connection);

    bool makeRoom();
    void accept();
    void pauseAccepting(std::optional<Clock::time_point> until);
    void resumeAccepting();
    void readFrom(Connection& connection);
    /// What reading the head leaves to do.
    enum class Next { ReadMore, ReadBody, Nothing };
    Next readHead(Connection& connection);
    void dropWhatComes(Connection& connection);
    void admitWaiting();
    void takeAnswers();
    void write(Connection& connection);
    void keepAnswersInRoom();
    void meetDeadlines();

    Listener& listener_;
    const std::size_t mostOpen_;
    const std::size_t bodyRoom_;
    const std::size_t answerRoom_;

    std::unordered_map<int, std::unique_ptr<Connection>> connections_;
    std::uint64_t connectionsTaken_ = 0;
    std::size_t withWorkers_ = 0;
    /// Those that send their requests, in the order they came, which is the order of their deadlines...
    Order toSend_;
    /// ...and apart, those that came with nothing sent after the system had kept them, whose time counts from then.
    Order toSendAfterWaiting_;
    /// Those whose answers go out, in the order they were ready, which is the order of their deadlines.
    Order toTake_;
    /// Those that make room for a new connection when there is none: first those answered from their heads, then those
    /// whose heads are coming, the one heard from longest ago first (one that has sent nothing since it was taken
    /// counts from then), and last those whose bodies are coming, in the same order. A caller who sends its request as
    /// fast as it can is so never cut off while a slower one is there. Those whose requests have come whole, or wait
    /// for room, make room for no one, nor does one whose bytes wait to be read.
    Order heads_;
    Order bodies_;
    std::size_t waiting_ = 0;
    std::size_t bodiesHeld_ = 0;
    std::size_t answersHeld_ = 0;

    bool accepting_ = true;
    std::optional<Clock::time_point> acceptAgainAt_;
    std::vector<char> scratch_ = std::vector<char>(readChunk);
};

void Listener::Loop::awaitDeadline(Connection& connection, Order& order, Clock::time_point deadline) {
    if (connection.deadlines) connection.deadlines->erase(connection.byDeadline);
    connection.deadline = deadline;
    connection.deadlines = &order;
    connection.byDeadline = order.insert(order.end(), &connection);
}

void Listener::Loop::makeRoomFrom(Connection& connection, Order* order, bool first) {
    if (connection.makingRoom) connection.makingRoom->erase(connection.byMakingRoom);
    connection.makingRoom = order;
    if (order) connection.byMakingRoom = order->insert(first ? order->begin() : order->end(), &connection);
}

void Listener::Loop::heard(Connection& connection) {
    connection.lastHeard = Clock::now();
    makeRoomFrom(connection, connection.headLength == nowhere ? &heads_ : &bodies_);
}

void Listener::Loop::unlink(Connection& connection) {
    if (connection.deadlines) connection.deadlines->erase(connection.byDeadline);
    connection.deadlines = nullptr;
    makeRoomFrom(connection, nullptr);
    if (connection.stage == Stage::Waiting) --waiting_;
}

/// Gives back the room that its body and its answer take.
void Listener::Loop::release(Connection& connection) {
    answersHeld_ -= connection.answer.size() - connection.sent;
    std::string().swap(connection.answer);
    connection.sent = 0;
    if (connection.bodyHeld == 0) return;
    bodiesHeld_ -= connection.bodyHeld;
    connection.bodyHeld = 0;
    admitWaiting();
}

void Listener::Loop::close(Connection& connection) {
    unlink(connection);
    connection.stage = Stage::Answering;
    release(connection);
    ::epoll_ctl(listener_.events_.fd, EPOLL_CTL_DEL, connection.socket.fd, nullptr);
    connections_.erase(connection.socket.fd);
    resumeAccepting();
}

void Listener::Loop::cutOff(Connection& connection, std::string_view answer) {
    if (connection.stage == Stage::Coming || connection.stage == Stage::Waiting) {
        sendQuietly(connection.socket.fd, answer);
    }
    close(connection);
}

/// For what the head alone answers. The caller keeps its time to send, and so to take the answer in.
void Listener::Loop::tell(Connection& connection, std::string_view answer) {
    sendQuietly(connection.socket.fd, answer);
    ::shutdown(connection.socket.fd, SHUT_WR);
    connection.stage = Stage::Told;
    std::string().swap(connection.received);
    release(connection);
    // The first to make room for others: it has its answer.
    makeRoomFrom(connection, &heads_, true);
    dropWhatComes(connection);
}

void Listener::Loop::handOver(Connection& connection) {
    unlink(connection);
    connection.stage = Stage::Answering;
    ::epoll_ctl(listener_.events_.fd, EPOLL_CTL_DEL, connection.socket.fd, nullptr);
    const auto found = connections_.find(connection.socket.fd);
    std::unique_ptr<Connection> owned = std::move(found->second);
    connections_.erase(found);
    ++withWorkers_;
    {
        const std::scoped_lock lock(listener_.mutex_);
        listener_.whole_.push_back(std::move(owned));
    }
    listener_.arrived_.notify_one();
}

/// Cuts off the connection that has sent nothing for longest, unless what it has sent waits to be read: that one is
/// read instead, and the next is looked at.
bool Listener::Loop::makeRoom() {
    for (;;) {
        Order* order = nullptr;
        for (Order* candidates : {&heads_, &bodies_}) {
            if (!candidates->empty()) {
                order = candidates;
                break;
            }
        }
        if (!order) return false;
        Connection& connection = *order->front();
        const std::uint64_t serial = connection.serial;
        int unread = 0;
        if (connection.stage == Stage::Coming && ::ioctl(connection.socket.fd, FIONREAD, &unread) == 0 && unread > 0) {
            readFrom(connection);
            // Read, it has moved on, or is gone; one that has not is cut off after all, so that this always ends.
            if (order->empty() || order->front()->serial != serial) continue;
        }
        cutOff(*order->front(), fullAnswer);
        return true;
    }
}

void Listener::Loop::pauseAccepting(std::optional<Clock::time_point> until) {
    if (accepting_) ::epoll_ctl(listener_.events_.fd, EPOLL_CTL_DEL, listener_.listening_.fd, nullptr);
    accepting_ = false;
    acceptAgainAt_ = until;
}

void Listener::Loop::resumeAccepting() {
    if (accepting_) return;
    epoll_event interest{.events = EPOLLIN, .data = {.u64 = static_cast<std::uint64_t>(listener_.listening_.fd)}};
    ::epoll_ctl(listener_.events_.fd, EPOLL_CTL_ADD, listener_.listening_.fd, &interest);
    accepting_ = true;
    acceptAgainAt_.reset();
}

void Listener::Loop::accept() {
    for (int taken = 0; taken < acceptsAtOnce && accepting_;) {
        // Full: the next in the queue is taken in the place of one that has sent the least. With none that can make
        // room, the queue waits until a connection ends.
        if (open() >= mostOpen_ && !makeRoom()) return pauseAccepting(std::nullopt);
        const int fd = ::accept4(listener_.listening_.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            // The rest of the process holds the descriptors: the queue waits a moment rather than spin this thread.
            ++taken;
            if (!makeRoom()) return pauseAccepting(Clock::now() + restAfterFailedAccept);
            continue;
        }
        ++taken;
        const int noDelay = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        auto owned = std::make_unique<Connection>(fd, ++connectionsTaken_);
        Connection& connection = *owned;
        epoll_event interest{.events = EPOLLIN, .data = {.u64 = key(connection)}};
        if (::epoll_ctl(listener_.events_.fd, EPOLL_CTL_ADD, fd, &interest) != 0) continue;
        connections_[fd] = std::move(owned);
        // One on which nothing has come was kept by the system first, which counts against its time to send.
        int unread = 0;
        if (::ioctl(fd, FIONREAD, &unread) == 0 && unread == 0) {
            awaitDeadline(connection, toSendAfterWaiting_, Clock::now() + timeToSend - deferUntilData);
        } else {
            awaitDeadline(connection, toSend_, connection.deadline);
        }
        heard(connection);
        // A caller sends its request as soon as it is connected, often before it is taken: read it at once.
        readFrom(connection);
    }
}

/// Answers a head that says all that there is to say, and so leaves nothing to do; the connection may be gone then.
Listener::Loop::Next Listener::Loop::readHead(Connection& connection) {
    std::string& received = connection.received;
    const HeadReading reading = desktop::readHead(received, listener_.largestBody_, connection.searched);
    connection.searched = received.size();
    switch (reading.outcome) {
        case HeadReading::Outcome::Coming: return Next::ReadMore;
        case HeadReading::Outcome::HeadTooLarge: cutOff(connection, headTooLargeAnswer); return Next::Nothing;
        case HeadReading::Outcome::BodyTooLarge: tell(connection, bodyTooLargeAnswer); return Next::Nothing;
        case HeadReading::Outcome::LengthUnclear: tell(connection, unclearAnswer); return Next::Nothing;
        case HeadReading::Outcome::Read: break;
    }
    if (listener_.screen_) {
        const RequestHead head(std::string_view(received).substr(0, reading.headLength));
        if (const auto answer = listener_.screen_(head)) {
            tell(connection, *answer);
            return Next::Nothing;
        }
    }
    connection.headLength = reading.headLength;
    if (reading.expectLine) {
        // The go-ahead is given here; the server, which would give it again, never sees the question.
        const auto [from, to] = *reading.expectLine;
        received.erase(from, to - from);
        connection.headLength -= to - from;
        sendQuietly(connection.socket.fd, continueAnswer);
    }
    connection.whole = connection.headLength + reading.bodyLength;
    return Next::ReadBody;
}

void Listener::Loop::readFrom(Connection& connection) {
    std::string& received = connection.received;
    for (;;) {
        // No more than the request can hold: a head one byte too long, or the body that the head gives. A large body
        // is read only as far as the room left for bodies goes.
        std::size_t wanted =
            std::min(readChunk, (connection.whole == nowhere ? largestHead + 1 : connection.whole) - received.size());
        const bool largeBody = connection.whole != nowhere && connection.whole - connection.headLength > smallBody;
        if (largeBody) wanted = std::min(wanted, bodyRoom_ - std::min(bodyRoom_, bodiesHeld_));
        if (wanted == 0) {
            connection.stage = Stage::Waiting;
            ++waiting_;
            makeRoomFrom(connection, nullptr);
            // Only a hang-up or an error is heard from a caller who waits.
            listenTo(connection, 0);
            return;
        }
        // Through a buffer of the loop's own, so that a connection holds only what has come.
        const ssize_t count = ::recv(connection.socket.fd, scratch_.data(), wanted, 0);
        if (count > 0) received.append(scratch_.data(), static_cast<std::size_t>(count));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) close(connection);
            return;
        }
        if (count == 0) {
            // The caller has said all it will: the server answers what came, a malformed request too.
            if (received.empty()) {
                close(connection);
            } else {
                handOver(connection);
            }
            return;
        }
        if (connection.headLength == nowhere) {
            const Next next = readHead(connection);
            if (next == Next::Nothing) return;
        }
        heard(connection);
        if (connection.headLength == nowhere) continue;
        if (connection.whole - connection.headLength > smallBody) {
            const std::size_t held = std::min(received.size(), connection.whole) - connection.headLength;
            bodiesHeld_ += held - connection.bodyHeld;
            connection.bodyHeld = held;
        }
        if (received.size() >= connection.whole) return handOver(connection);
    }
}

void Listener::Loop::dropWhatComes(Connection& connection) {
    std::array<char, 4096> dropped{};
    for (;;) {
        const ssize_t count = ::recv(connection.socket.fd, dropped.data(), dropped.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) close(connection);
        if (count <= 0) return;
    }
}

void Listener::Loop::admitWaiting() {
    if (waiting_ == 0 || bodiesHeld_ >= bodyRoom_) return;
    // Each takes what room is left, and waits again once there is none.
    for (const Order* order : {&toSend_, &toSendAfterWaiting_}) {
        for (Connection* connection : *order) {
            if (connection->stage != Stage::Waiting) continue;
            connection->stage = Stage::Coming;
            --waiting_;
            heard(*connection);
            listenTo(*connection, EPOLLIN);
        }
    }
}

void Listener::Loop::takeAnswers() {
    std::uint64_t ready = 0;
    [[maybe_unused]] const ssize_t read = ::read(listener_.answerReady_.fd, &ready, sizeof ready);
    std::deque<std::unique_ptr<Connection>> answered;
    {
        const std::scoped_lock lock(listener_.mutex_);
        answered.swap(listener_.answered_);
    }
    for (std::unique_ptr<Connection>& owned : answered) {
        --withWorkers_;
        Connection& connection = *owned;
        const int fd = connection.socket.fd;
        std::string().swap(connection.received);
        const std::size_t bodyHeld = std::exchange(connection.bodyHeld, 0);
        bodiesHeld_ -= bodyHeld;
        if (bodyHeld != 0) admitWaiting();
        connection.stage = Stage::Sending;
        epoll_event interest{.events = EPOLLOUT, .data = {.u64 = key(connection)}};
        if (::epoll_ctl(listener_.events_.fd, EPOLL_CTL_ADD, fd, &interest) != 0) continue;
        answersHeld_ += connection.answer.size();
        connections_[fd] = std::move(owned);
        awaitDeadline(connection, toTake_, Clock::now() + timeToTakeAnswer);
        connection.lastHeard = Clock::now();
        write(connection);
    }
    keepAnswersInRoom();
}

void Listener::Loop::write(Connection& connection) {
    const std::string& answer = connection.answer;
    while (connection.sent < answer.size()) {
        const ssize_t count = ::send(connection.socket.fd, answer.data() + connection.sent,
                                     answer.size() - connection.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) close(connection);
            return;
        }
        connection.sent += static_cast<std::size_t>(count);
        answersHeld_ -= static_cast<std::size_t>(count);
        connection.lastHeard = Clock::now();
    }
    close(connection);
}

/// Over the room for answers not taken in yet, the answers that have gone unread longest are dropped.
void Listener::Loop::keepAnswersInRoom() {
    while (answersHeld_ > answerRoom_ && toTake_.size() > 1) {
        Connection& stalled =
            **std::ranges::min_element(toTake_, {}, [](const Connection* connection) { return connection->lastHeard; });
        cutShort(stalled);
        close(stalled);
    }
}

void Listener::Loop::meetDeadlines() {
    const auto now = Clock::now();
    for (Order* order : {&toSend_, &toSendAfterWaiting_}) {
        while (!order->empty() && order->front()->deadline <= now) cutOff(*order->front(), timeoutAnswer);
    }
    while (!toTake_.empty() && toTake_.front()->deadline <= now) {
        cutShort(*toTake_.front());
        close(*toTake_.front());
    }
    if (acceptAgainAt_ && *acceptAgainAt_ <= now) resumeAccepting();
}

void Listener::Loop::run() {
    std::array<epoll_event, 64> events{};
    for (;;) {
        std::optional<Clock::time_point> next = acceptAgainAt_;
        for (const Order* order : {&toSend_, &toSendAfterWaiting_, &toTake_}) {
            if (!order->empty() && (!next || order->front()->deadline < *next)) next = order->front()->deadline;
        }
        const int count =
            ::epoll_wait(listener_.events_.fd, events.data(), events.size(), next ? millisecondsUntil(*next) : -1);
        for (int index = 0; index < count; ++index) {
            const std::uint64_t key = events[index].data.u64;
            const int fd = static_cast<int>(key & 0xffffffffU);
            if (fd == listener_.stopping_.fd) return;
            if (fd == listener_.listening_.fd) {
                accept();
                continue;
            }
            if (fd == listener_.answerReady_.fd) {
                takeAnswers();
                continue;
            }
            const auto found = connections_.find(fd);
            if (found == connections_.end() || key != Loop::key(*found->second)) continue;
            Connection& connection = *found->second;
            switch (connection.stage) {
                case Stage::Coming: readFrom(connection); break;
                case Stage::Told: dropWhatComes(connection); break;
                case Stage::Sending:
                    if ((events[index].events & (EPOLLERR | EPOLLHUP)) != 0) {
                        close(connection);
                    } else {
                        write(connection);
                    }
                    break;
                case Stage::Waiting:
                case Stage::Answering: close(connection); break;
            }
        }
        meetDeadlines();
    }
}

Listener::Listener(int port, std::size_t workers, std::size_t largestBody, Answer answer, Screen screen)
    : largestBody_(largestBody),
      answer_(std::move(answer)),
      screen_(std::move(screen)),
      listening_(listenOnLoopback(port)),
      events_(::epoll_create1(EPOLL_CLOEXEC)),
      stopping_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      answerReady_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      port_(portOf(listening_.fd)) {
    if (events_.fd < 0 || stopping_.fd < 0 || answerReady_.fd < 0) {
        fail("the local services cannot wait for connections");
    }
    for (const int fd : {listening_.fd, stopping_.fd, answerReady_.fd}) {
        epoll_event interest{.events = EPOLLIN, .data = {.u64 = static_cast<std::uint64_t>(fd)}};
        if (::epoll_ctl(events_.fd, EPOLL_CTL_ADD, fd, &interest) != 0) fail("the local services cannot listen");
    }
    taker_ = std::thread([this] { Loop(*this).run(); });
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
    // No one is left to wait for these callers to take their answers in.
    for (const std::unique_ptr<Connection>& connection : answered_) {
        sendQuietly(connection->socket.fd, connection->answer);
    }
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
        HeldRequest request(*connection);
        answer_(request);
        {
            const std::scoped_lock lock(mutex_);
            answered_.push_back(std::move(connection));
        }
        const std::uint64_t ready = 1;
        [[maybe_unused]] const ssize_t written = ::write(answerReady_.fd, &ready, sizeof ready);
    }
}

}  // namespace desktop
