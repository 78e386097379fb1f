#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A real HTTP server that answers whatever a test tells it to.
class CannedServer {
public:
    struct Request {
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    struct Reply {
        std::string body = {};
        int status = 200;
        std::map<std::string, std::string> headers = {};
        /// Says nothing until the server is destroyed.
        bool stalls = false;
    };

    /// An address at which nothing listens.
    static constexpr const char* down = "http://127.0.0.1:1";

    CannedServer();
    ~CannedServer();

    std::string address() const;
    /// For one path, or with none for every other.
    void answer(Reply reply, const std::string& path = {});
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace game
