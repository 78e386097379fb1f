/*
 * Runs an HTTP server on a thread of its own, which keeps a record of each GET or POST and answers
 * it from a table of replies. The server's threads and the test's share the table, the record and
 * the closing flag under one mutex.
 */
#include "support/canned_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace game {

struct CannedServer::State {
    httplib::Server http;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closing;
    bool closed = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path, request.body, {request.headers.begin(), request.headers.end()}});
        // A path without a reply of its own takes the one under the empty path, or a default Reply
        // (status 200, no body) if none was set. It is copied because the wait below lets go of
        // the mutex, and answer() may then change the table.
        const Reply reply = replies[replies.contains(request.path) ? request.path : ""];
        if (reply.stalls) closing.wait(lock, [this] { return closed; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    }
};

CannedServer::CannedServer() : state_(std::make_unique<State>()) {
    const httplib::Server::Handler serve = std::bind_front(&State::serve, state_.get());
    state_->http.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->port = state_->http.bind_to_any_port("127.0.0.1");
    state_->listener = std::thread([this] { state_->http.listen_after_bind(); });
    while (!state_->http.is_running()) std::this_thread::yield();
}

CannedServer::~CannedServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        // Set before the join, since a stalled reply holds its thread until it sees this flag.
        state_->closed = true;
    }
    state_->closing.notify_all();
    state_->http.stop();
    state_->listener.join();
}

std::string CannedServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void CannedServer::answer(Reply reply, const std::string& path) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<CannedServer::Request> CannedServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

}  // namespace game
