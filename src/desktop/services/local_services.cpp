// The local services' own library.

#include <fmt/chrono.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "desktop/services/body_room.h"
#include "desktop/services/entry.h"
#include "desktop/services/request_heads.h"
#include "desktop/services/routes.h"
#include "desktop/services/sockets.h"

namespace desktop {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A save travels as three characters per byte; this leaves room for one of several megabytes.
constexpr std::size_t largestBody = std::size_t{16} << 20;
/// A body that a read or two takes in, which needs no room kept for it. Every request of the game but an upload is one.
constexpr std::size_t smallBody = std::size_t{64} << 10;
/// Room for the large bodies being read, over every connection.
constexpr std::size_t bodyRoomSize = 4 * largestBody;
/// Room for the answers that callers have not taken in yet, over every connection.
constexpr std::size_t answerRoom = 8 * largestBody;
/// A connection's memory in the library, which its request's head must fit in. At this size it comes from the heap;
/// above it, the library maps pages of its own for each connection, two more calls to the system for every caller.
constexpr std::size_t connectionMemory = std::size_t{32} << 10;
constexpr int deepestJson = 4;
/// How long a caller has to send its whole request, head and body, from the moment it is taken.
constexpr Clock::duration timeToSend = 2s;
/// How long a caller has to take in its whole answer, from the moment it is ready.
constexpr Clock::duration timeToTakeAnswer = 5s;
/// How long the system keeps a connection on which nothing has come before it hands it over. A caller who sends nothing
/// so holds no descriptor meanwhile, and one who sends its request is taken only once the request has begun to come.
constexpr std::chrono::seconds keptBySystem{1};
/// Descriptors left to the rest of the process, at least: the library's own, the database, the log, a game's files.
constexpr rlim_t descriptorsForOthers = 48;
/// Connections that the library may hold beyond those that the services keep, while the ones cut off to make room
/// close.
constexpr unsigned connectionsClosing = 16;
/// How long a caller whose body is coming may send nothing before a newcomer may take its place.
constexpr Clock::duration silenceBeforeCutOff = 1s;
/// How long the answers that the workers give while the services stop may take to go out.
constexpr Clock::duration timeToSendLastAnswers = 100ms;
/// How soon to take a newcomer again after the process found no descriptor for one.
constexpr std::chrono::milliseconds retryForDescriptor{100};

bool sameSecret(const char* given, const std::string& expected) {
    return given && std::strlen(given) == expected.size() &&
           CRYPTO_memcmp(given, expected.data(), expected.size()) == 0;
}

/// The settings, with a backend key made for this run where they leave it empty: a backend without a key would let
/// anyone on this machine read and overwrite every player's cloud save.
platform::Settings withBackendKey(platform::Settings settings) {
    std::string& key = settings.keys.backendAppKey;
    if (!key.empty()) return settings;
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random source for the backend's key");
    key = fmt::format("{:02x}", fmt::join(bytes, ""));
    return settings;
}

/// Connections that the process's limit of descriptors leaves room for, with what the rest of it needs besides.
std::size_t mostConnections() {
    rlimit limit{};
    constexpr rlim_t unlimited = 1 << 16;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) limit.rlim_cur = unlimited;
    const rlim_t others = std::max(descriptorsForOthers, limit.rlim_cur / 8);
    return limit.rlim_cur > others + 2 * connectionsClosing ? static_cast<std::size_t>(limit.rlim_cur - others) : 8;
}

int millisecondsUntil(Clock::time_point moment) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

/// Written out where it is made: a worker's answer, which may be large, so on the worker's thread.
struct Answer {
    int status;
    std::string body;
};

Answer answer(int status, const json& body) {
    return {status, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

class Server final : public LocalServices, private Routes {
public:
    Server(const platform::Settings& settings, const std::string& folder, const platform::Clock& clock, int port)
        : context_{withBackendKey(settings), clock, Database::open(std::filesystem::path(folder) / "services.sqlite")},
          mostOpen_(mostConnections()) {
        for (auto* serve : {serveParameters, servePayments, serveObjects, serveAccounts}) {
            serve(*this, context_);
        }
        listen(port);
    }

    ~Server() override {
        stopping_ = true;
        wake();
        loop_.join();
        {
            const std::scoped_lock lock(jobsMutex_);
            stopped_ = true;
        }
        jobsArrived_.notify_all();
        // Requests that came whole before the stop are still answered; the library then lets every caller go.
        for (std::thread& worker : workers_) worker.join();
        sendLastAnswers();
        while (!waitingForRoom_.empty()) {
            Caller& caller = waitingForRoom_.front();
            moveTo(caller, gone_, Stage::Gone);
            MHD_resume_connection(caller.connection);
        }
        MHD_stop_daemon(daemon_);
        ::close(listening_);
        ::close(wake_);
    }

    std::string address() const override { return fmt::format("http://127.0.0.1:{}", port_); }
    std::string backendKey() const override { return context_.settings.keys.backendAppKey; }

    void form(const std::string& path, FormHandler handler, Locking locking) override {
        posts_[path] = {false, [this, locking, handler = std::move(handler)](const std::string& body) {
                            const Form form(body);
                            if (locking == Locking::ByHandler) return handler(form);
                            const std::scoped_lock lock(context_.oneAtATime);
                            return handler(form);
                        }};
    }

    void backend(const std::string& path, JsonHandler handler, Locking locking) override {
        posts_[path] = {true, [this, locking, handler = std::move(handler)](const std::string& body) {
                            const json request = parseRequest(body);
                            if (locking == Locking::ByHandler) return handler(request);
                            const std::scoped_lock lock(context_.oneAtATime);
                            return handler(request);
                        }};
    }

private:
    struct Route {
        /// Open only to callers with the backend's key.
        bool keyed = false;
        std::function<Answered(const std::string& body)> handle;
    };

    enum class Stage {
        /// The request is coming in.
        Coming,
        /// Its body is not read until the others leave room for it, and its time to send stands still.
        Waiting,
        /// With a worker.
        Answering,
        /// The answer goes out as the caller takes it in.
        Sending,
        /// Cut off; the library closes it next.
        Gone,
    };
    struct Caller;
    using Callers = std::list<Caller>;
    /// A connection as the services keep it. Only the thread that runs the library touches these, so a socket never
    /// closes under the services: the library closes it only after telling them, on that thread.
    struct Caller {
        MHD_Connection* connection;
        int socket;
        Clock::time_point deadline;
        /// When the last of its request came.
        Clock::time_point lastCame;
        Stage stage = Stage::Coming;
        bool headCame = false;
        std::optional<std::size_t> target;
        std::size_t answerSize = 0;
        Callers* in = nullptr;
        Callers::iterator at;
    };

    /// A request once its head has come.
    struct Request {
        const Route* route;
        /// Of the room for bodies, with the body's length.
        BodyRoom::Share share;
        std::string body;
        /// None, once a worker is done, where its caller left first.
        std::optional<Answer> answer;
    };

    struct Job {
        MHD_Connection* connection;
        int socket;
        Request* request;
    };

    void listen(int port) {
        listening_ = listenOnLoopback(port, keptBySystem);
        port_ = portOf(listening_);
        // Polled from a thread of the services' own, so that taking and cutting callers off runs between the library's
        // rounds. The services take each connection themselves, only once they can hold it, and hand it over.
        daemon_ = MHD_start_daemon(MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr,
                                   nullptr, &Server::onRequest, this, MHD_OPTION_CONNECTION_LIMIT,
                                   static_cast<unsigned>(mostOpen_ + connectionsClosing),
                                   MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory, MHD_OPTION_NOTIFY_CONNECTION,
                                   &Server::onConnection, this, MHD_OPTION_NOTIFY_COMPLETED, &Server::onCompleted, this,
                                   MHD_OPTION_URI_LOG_CALLBACK, &Server::onTarget, this, MHD_OPTION_END);
        if (!daemon_) {
            ::close(listening_);
            throw std::runtime_error("the local services cannot take connections");
        }
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_ < 0) {
            MHD_stop_daemon(daemon_);
            ::close(listening_);
            throw std::runtime_error("the local services cannot wait for connections");
        }
        loop_ = std::thread([this] { run(); });
        for (std::size_t index = 0; index < workerCount; ++index) workers_.emplace_back([this] { work(); });
    }

    void run() {
        std::array<pollfd, 3> watched{{
            {.fd = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, .events = POLLIN, .revents = 0},
            {.fd = wake_, .events = POLLIN, .revents = 0},
            {.fd = listening_, .events = POLLIN, .revents = 0},
        }};
        for (;;) {
            // While the services hold all they can, newcomers wait in the system's queue, which is not watched until
            // a round of the library may have made room.
            watched[2].events = full_ ? 0 : POLLIN;
            int wait = -1;
            MHD_UNSIGNED_LONG_LONG libraryWait = 0;
            if (MHD_get_timeout(daemon_, &libraryWait) == MHD_YES) {
                wait = static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, 60'000));
            }
            if (noDescriptor_) {
                const int retry = static_cast<int>(retryForDescriptor.count());
                wait = wait < 0 ? retry : std::min(wait, retry);
            }
            for (const Callers* order : {&keptFirst_, &sending_, &sendingAnswers_}) {
                if (order->empty()) continue;
                const int untilDeadline = millisecondsUntil(order->front().deadline);
                wait = wait < 0 ? untilDeadline : std::min(wait, untilDeadline);
            }
            if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) return;
            if (watched[1].revents != 0) {
                std::uint64_t woken = 0;
                [[maybe_unused]] const ssize_t read = ::read(wake_, &woken, sizeof woken);
            }
            if (stopping_) return;
            MHD_run(daemon_);
            meetDeadlines();
            takeCallers();
        }
    }

    /// Takes the callers who wait in the system's queue while there is room for them, or one whose place a newcomer
    /// may take, and hands them to the library. A caller is never taken only to be cut off.
    void takeCallers() {
        full_ = false;
        noDescriptor_ = false;
        for (;;) {
            if (gone_.size() >= connectionsClosing) {
                full_ = true;
                return;
            }
            if (held() >= mostOpen_) {
                pollfd waiting{.fd = listening_, .events = POLLIN, .revents = 0};
                if (::poll(&waiting, 1, 0) <= 0) return;
                if (!makeRoom()) {
                    full_ = true;
                    return;
                }
            }
            sockaddr_in address{};
            socklen_t size = sizeof address;
            const int socket =
                ::accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Out of descriptors for some other part of the process: the caller waits in the queue a moment.
                noDescriptor_ = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
                full_ = noDescriptor_;
                return;
            }
            // The library closes the socket where it cannot take it.
            MHD_add_connection(daemon_, socket, reinterpret_cast<const sockaddr*>(&address), size);
        }
    }

    std::size_t held() const {
        return keptFirst_.size() + sending_.size() + waitingForRoom_.size() + answering_.size() +
               sendingAnswers_.size();
    }

    void work() {
        for (;;) {
            Job job{};
            {
                std::unique_lock lock(jobsMutex_);
                jobsArrived_.wait(lock, [this] { return stopped_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = jobs_.front();
                jobs_.pop_front();
            }
            // What a caller who has left asked is not done: work queued for callers gone would hold up those still
            // there, without end while callers keep asking and leaving. The library hears nothing from a connection
            // that a worker holds, and it ends one on which it reads that its caller is done.
            if (!hungUp(job.socket)) job.request->answer = answerWhole(*job.request, job.socket);
            resume(job.connection);
        }
    }

    /// The answer, written out here rather than on the library's thread; none is written for a caller who has left
    /// meanwhile, though what it asked is done.
    static std::optional<Answer> answerWhole(const Request& request, int socket) {
        Answered made;
        int status = 200;
        try {
            made = request.route->handle(request.body);
        } catch (const Refusal& refusal) {
            status = refusal.status;
            made = json{{"error", refusal.what()}};
        } catch (const Database::Unstored& error) {
            status = 503;
            made = json{{"error", error.what()}};
        } catch (const json::exception&) {
            // The parser's own message quotes the request.
            status = 400;
            made = json{{"error", "malformed request"}};
        } catch (const std::exception& error) {
            status = 500;
            made = json{{"error", error.what()}};
        }
        if (hungUp(socket)) return std::nullopt;
        if (auto* written = std::get_if<Written>(&made)) return Answer{status, std::move(written->text)};
        return answer(status, std::get<json>(made));
    }

    static void onConnection(void* self, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<Server*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            *socketContext = &server.arrived(connection);
        } else if (auto* caller = static_cast<Caller*>(*socketContext)) {
            server.forgetAnswer(*caller);
            caller->in->erase(caller->at);
        }
    }

    /// Hears each request's target as it came, before the library decodes it.
    static void* onTarget(void* /*self*/, const char* target, MHD_Connection* connection) {
        static_cast<Caller*>(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context)
            ->target = targetLength(target);
        return nullptr;
    }

    static void onCompleted(void* self, MHD_Connection* /*connection*/, void** context,
                            MHD_RequestTerminationCode /*how*/) {
        auto* request = static_cast<Request*>(*context);
        if (!request) return;
        static_cast<Server*>(self)->release(*request);
        delete request;
        *context = nullptr;
    }

    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* data, std::size_t* size, void** context) {
        auto& server = *static_cast<Server*>(self);
        auto& caller = *static_cast<Caller*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        // While the services stop, only the answers that the workers have given still go out.
        if (caller.stage == Stage::Gone || (server.closing_ && caller.stage != Stage::Answering)) return MHD_NO;
        auto*& request = reinterpret_cast<Request*&>(*context);
        if (!request && caller.headCame) {
            // Answered from its head: the rest is not read.
            *size = 0;
            return MHD_YES;
        }
        if (!request && headHoldsNul(connection, method, url, version, caller.target)) {
            caller.headCame = true;
            return server.send(caller,
                               answer(400, {{"error", "the head holds a NUL, or a line folded onto the next"}}));
        }
        if (!request) return server.headCame(caller, method, url, request);
        if (*size != 0) return server.bodyCame(caller, *request, data, *size);
        if (request->answer) {
            server.release(*request);
            return server.send(caller, std::move(*request->answer));
        }
        // Its caller left before it was answered: the library closes the connection.
        if (caller.stage == Stage::Answering) return MHD_NO;
        // Whole: a worker answers it, and the library hears nothing from this caller meanwhile.
        server.moveTo(caller, server.answering_, Stage::Answering);
        MHD_suspend_connection(connection);
        {
            const std::scoped_lock lock(server.jobsMutex_);
            server.jobs_.push_back({connection, caller.socket, request});
        }
        server.jobsArrived_.notify_one();
        return MHD_YES;
    }

    /// Runs the library once more after its thread has stopped, so that the requests that the workers answered
    /// meanwhile are told what was done, as far as their callers take their answers in within a moment.
    void sendLastAnswers() {
        closing_ = true;
        const int events = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
        const auto until = Clock::now() + timeToSendLastAnswers;
        for (;;) {
            MHD_run(daemon_);
            if ((answering_.empty() && sendingAnswers_.empty()) || Clock::now() >= until) return;
            int wait = millisecondsUntil(until);
            MHD_UNSIGNED_LONG_LONG libraryWait = 0;
            if (MHD_get_timeout(daemon_, &libraryWait) == MHD_YES) {
                wait = static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, wait));
            }
            pollfd watched{.fd = events, .events = POLLIN, .revents = 0};
            ::poll(&watched, 1, wait);
        }
    }

    Caller& arrived(MHD_Connection* connection) {
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        // One on which nothing has come was kept by the system first, which counts against its time to send.
        const bool keptFirst = !hasUnread(socket);
        Callers& order = keptFirst ? keptFirst_ : sending_;
        const auto now = Clock::now();
        Caller& caller = order.emplace_back(
            Caller{connection, socket, now + timeToSend - (keptFirst ? keptBySystem : Clock::duration()), now});
        caller.in = &order;
        caller.at = std::prev(order.end());
        return caller;
    }

    /// Cuts off a caller, the one that came first among equals, to make room for one who waits in the system's queue:
    /// one whose head has not come and who has sent nothing that waits unread, else one whose body is coming and who
    /// has sent nothing for a while. Never one whose request waits in its socket, has come whole or waits for room.
    /// Whether there was one.
    bool makeRoom() {
        const auto silentSince = Clock::now() - silenceBeforeCutOff;
        Caller* silentBody = nullptr;
        for (Callers* order : {&keptFirst_, &sending_}) {
            for (Caller& caller : *order) {
                if (caller.stage != Stage::Coming) continue;
                if (caller.headCame && (silentBody || caller.lastCame > silentSince)) continue;
                if (hasUnread(caller.socket)) continue;
                if (!caller.headCame) {
                    cutOff(caller);
                    return true;
                }
                silentBody = &caller;
            }
        }
        if (silentBody) cutOff(*silentBody);
        return silentBody != nullptr;
    }

    /// Ends the connection without a word, as the library does on a timeout. The library closes the socket once it
    /// sees it shut.
    void cutOff(Caller& caller, bool reset = false) {
        if (reset) {
            // The rest of an answer that the caller does not take in is dropped, and the caller hears a reset.
            const linger now{.l_onoff = 1, .l_linger = 0};
            ::setsockopt(caller.socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        ::shutdown(caller.socket, SHUT_RDWR);
        forgetAnswer(caller);
        moveTo(caller, gone_, Stage::Gone);
    }

    void meetDeadlines() {
        const auto now = Clock::now();
        for (Callers* order : {&keptFirst_, &sending_}) {
            while (!order->empty() && order->front().deadline <= now) cutOff(order->front());
        }
        while (!sendingAnswers_.empty() && sendingAnswers_.front().deadline <= now) {
            cutOff(sendingAnswers_.front(), true);
        }
    }

    /// The library takes up a connection again only when it is run next, which this asks for.
    void resume(MHD_Connection* connection) {
        MHD_resume_connection(connection);
        wake();
    }

    void wake() {
        const std::uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &once, sizeof once);
    }

    void forgetAnswer(Caller& caller) {
        if (caller.stage == Stage::Sending) answersHeld_ -= std::exchange(caller.answerSize, 0);
    }

    void moveTo(Caller& caller, Callers& order, Stage stage) {
        order.splice(order.end(), *caller.in, caller.at);
        caller.in = &order;
        caller.stage = stage;
    }

    /// The head alone settles some requests, before any of the body is read.
    MHD_Result headCame(Caller& caller, std::string_view method, const std::string& path, Request*& request) {
        caller.headCame = true;
        const auto header = [&caller](const char* name) {
            return MHD_lookup_connection_value(caller.connection, MHD_HEADER_KIND, name);
        };
        const char* length = header(MHD_HTTP_HEADER_CONTENT_LENGTH);
        const std::optional<std::size_t> bodyLength = clearLength(caller.connection);
        if (length && !bodyLength) return send(caller, answer(400, {{"error", "the body's length is unclear"}}));
        if (bodyLength > largestBody) return send(caller, answer(413, {{"error", "the body is too large"}}));
        const auto route = posts_.find(path);
        const bool backend = method == "POST" && route != posts_.end() && route->second.keyed;
        if (backend && !knownApplication(header("X-App-Id"), header("X-App-Key"))) {
            return send(caller, answer(401, {{"error", "unknown application"}}));
        }
        // Only a backend request carries more than a form, so no other body takes room for itself.
        if (!backend && bodyLength > largestForm) {
            return send(caller, answer(413, {{"error", "the body is too large"}}));
        }
        // The size limit sees only a declared length, which a chunked or compressed body would get around.
        const bool get = method == "GET" || method == "HEAD";
        if (header(MHD_HTTP_HEADER_TRANSFER_ENCODING) || header(MHD_HTTP_HEADER_CONTENT_ENCODING) ||
            (!get && !length)) {
            return send(caller, answer(411, {{"error", "a plain body of declared length is required"}}));
        }
        if (get && path == "/time") return send(caller, answer(200, timePage()));
        if (method != "POST" || route == posts_.end()) return send(caller, answer(404, {{"error", "no such path"}}));
        request = new Request{&route->second, {bodyLength.value_or(0)}, {}};
        return MHD_YES;
    }

    /// A large body takes room as its bytes come, and waits unread while the room cannot hold them. The library hands
    /// over what has come again once the connection is taken up again.
    MHD_Result bodyCame(Caller& caller, Request& request, const char* data, std::size_t& size) {
        if (request.share.length > smallBody) {
            if (!bodyRoom_.mayTake(request.share, size)) {
                moveTo(caller, waitingForRoom_, Stage::Waiting);
                MHD_suspend_connection(caller.connection);
                return MHD_YES;
            }
            bodyRoom_.take(request.share, size);
        }
        request.body.append(data, size);
        size = 0;
        caller.lastCame = Clock::now();
        return MHD_YES;
    }

    /// Gives back the room that a body took, to the bodies that wait for it, which try again in the order they came.
    void release(Request& request) {
        std::string().swap(request.body);
        if (!bodyRoom_.release(request.share)) return;
        // Their time to send counts again, whole, from now: the services did not read them while they waited, and each
        // is then the latest deadline of all.
        const auto now = Clock::now();
        while (!waitingForRoom_.empty()) {
            Caller& caller = waitingForRoom_.front();
            caller.deadline = now + timeToSend;
            caller.lastCame = now;
            moveTo(caller, sending_, Stage::Coming);
            resume(caller.connection);
        }
    }

    MHD_Result send(Caller& caller, Answer&& answer) {
        auto* body = new std::string(std::move(answer.body));
        MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
            body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
        if (!response) {
            delete body;
            return MHD_NO;
        }
        const std::size_t size = body->size();
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
        // One request for each connection.
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(caller.connection, static_cast<unsigned>(answer.status), response);
        MHD_destroy_response(response);
        caller.deadline = Clock::now() + timeToTakeAnswer;
        moveTo(caller, sendingAnswers_, Stage::Sending);
        caller.answerSize = size;
        answersHeld_ += size;
        // Over the room, the answers ready longest ago are dropped.
        while (answersHeld_ > answerRoom && sendingAnswers_.size() > 1) cutOff(sendingAnswers_.front(), true);
        return queued;
    }

    json timePage() const {
        const std::time_t utcPlus8 = context_.unixNow() + std::chrono::seconds(std::chrono::hours(8)).count();
        return {{"time", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(utcPlus8))}};
    }

    bool knownApplication(const char* id, const char* key) const {
        return std::string_view(id ? id : "") == context_.settings.keys.backendAppId &&
               sameSecret(key ? key : "", context_.settings.keys.backendAppKey);
    }

    Context context_;
    const std::size_t mostOpen_;
    std::map<std::string, Route> posts_;

    MHD_Daemon* daemon_ = nullptr;
    int listening_ = -1;
    int port_ = 0;
    /// Whether the services hold all the callers that they can, so that newcomers wait in the system's queue.
    bool full_ = false;
    /// Whether taking the last newcomer found no descriptor.
    bool noDescriptor_ = false;
    /// Wakes the thread that runs the library, to run it again or to stop.
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    /// Set once the workers have stopped, on the thread that stops the services, which alone runs the library then.
    bool closing_ = false;
    /// Those whose requests are coming, in the order of their deadlines: apart, those on whom nothing had come when
    /// they were taken, whom the system had kept first; those whose bodies wait for room, in the order they came;
    /// those with a worker; those whose answers go out, in the order they were ready, the order of their deadlines;
    /// and those cut off, which the library is about to close.
    Callers keptFirst_, sending_, waitingForRoom_, answering_, sendingAnswers_, gone_;
    BodyRoom bodyRoom_{bodyRoomSize};
    std::size_t answersHeld_ = 0;

    std::mutex jobsMutex_;
    std::condition_variable jobsArrived_;
    std::deque<Job> jobs_;
    bool stopped_ = false;
    std::thread loop_;
    std::vector<std::thread> workers_;
};

}  // namespace

json parseRequest(const std::string& body) {
    return json::parse(body, [](int depth, json::parse_event_t, const json&) {
        if (depth > deepestJson) throw Refusal("the request is nested too deeply");
        return true;
    });
}

}  // namespace desktop

extern "C" desktop::LocalServices* quillmarchStartLocalServices(const platform::Settings& settings,
                                                                const std::string& folder, const platform::Clock& clock,
                                                                int port) {
    static_assert(std::is_same_v<decltype(&quillmarchStartLocalServices), desktop::ServicesEntry>);
    return new desktop::Server(settings, folder, clock, port);
}
