#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The cookies that answers have set, to go out with later requests. Only the Http that filled it reads the lines.
struct CookieJar {
    std::vector<std::string> lines;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Sent in this order. No content type or user agent goes out unless it is listed here.
    HttpHeaders headers = {};
    std::string body = {};
    std::chrono::milliseconds timeout{30'000};
    /// Only a request that carries nothing of the player's may be sent on to wherever its server points.
    bool followRedirects = false;
    std::shared_ptr<CookieJar> cookies = nullptr;
};

struct HttpResponse {
    /// Why no answer came (time-out, refused connection, bad address); empty when one did, whatever its status.
    std::string error = {};
    /// The server took the request and said nothing within the time-out.
    bool timedOut = false;
    int status = 0;
    std::string version = {};  ///< "1.1"
    HttpHeaders headers = {};
    std::string body = {};

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The value of the header of this name, in whatever case; empty when there is none.
    std::string header(std::string_view name) const;
};

class Http {
public:
    virtual ~Http() = default;

    /// Blocks until the answer or the time-out. Never throws, and may be called from several threads at once.
    virtual HttpResponse send(const HttpRequest& request) = 0;
    /// Makes the requests under way, and all later ones, fail soon, so that a slow server cannot delay quitting.
    virtual void shutDown() {}
};

/// Real HTTP and HTTPS; every other scheme is an error.
std::unique_ptr<Http> makeCurlHttp();

}  // namespace platform
