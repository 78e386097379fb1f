// The local services' own library.

#include <fmt/chrono.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <mutex>
#include <optional>
#include <set>

#include "desktop/services/entry.h"
#include "desktop/services/listener.h"
#include "desktop/services/request_head.h"
#include "desktop/services/routes.h"
#include "desktop/services/whole_answers.h"

namespace desktop {
namespace {

using nlohmann::json;

/// A save travels as three characters per byte; this leaves room for one of several megabytes.
constexpr std::size_t largestBody = std::size_t{16} << 20;
constexpr const char* loopback = "127.0.0.1";
constexpr int deepestJson = 4;

bool sameSecret(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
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

void reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

/// The size limit sees only a declared length, which a chunked or compressed body would get around.
httplib::Server::HandlerResponse refuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    const bool mayHaveBody = request.method != "GET" && request.method != "HEAD";
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
        (mayHaveBody && !request.has_header("Content-Length"))) {
        reply(response, 411, {{"error", "a plain body of declared length is required"}});
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

class Server final : public LocalServices, private Routes {
public:
    Server(const platform::Settings& settings, const std::string& folder, const platform::Clock& clock, int port)
        : context_{withBackendKey(settings), clock, Database::open(std::filesystem::path(folder) / "services.sqlite")},
          port_(port) {
        http_.set_payload_max_length(largestBody);
        http_.set_pre_routing_handler(refuseUnmeasuredBody);

        serveTime();
        for (auto* serve : {serveParameters, servePayments, serveObjects, serveAccounts}) {
            serve(*this, context_);
        }
        listen();
    }

    std::string address() const override { return fmt::format("http://{}:{}", loopback, listener_->port()); }
    std::string backendKey() const override { return context_.settings.keys.backendAppKey; }

    void form(const std::string& path, FormHandler handler) override {
        post(path, [this, handler = std::move(handler)](const httplib::Request& request) {
            const Form form(request.body);
            const std::scoped_lock lock(context_.oneAtATime);
            return handler(form);
        });
    }

    void backend(const std::string& path, JsonHandler handler, Locking locking) override {
        backendPaths_.insert(path);
        post(path, [this, locking, handler = std::move(handler)](const httplib::Request& request) {
            if (!knownApplication(request.get_header_value("X-App-Id"), request.get_header_value("X-App-Key"))) {
                throw Refusal("unknown application", 401);
            }
            const json body = parseRequest(request.body);
            if (locking == Locking::ByHandler) return handler(body);
            const std::scoped_lock lock(context_.oneAtATime);
            return handler(body);
        });
    }

private:
    /// The library's server without a listener of its own: it answers requests that have come in already, one for each
    /// connection.
    class Answerer final : public httplib::Server {
    public:
        void answer(httplib::Stream& request) {
            bool closed = false;
            WithoutRanges whole(request);
            process_request(whole, true, closed, nullptr);
        }
    };

    void serveTime() {
        http_.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
            const std::time_t utcPlus8 = context_.unixNow() + std::chrono::seconds(std::chrono::hours(8)).count();
            reply(response, 200, {{"time", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(utcPlus8))}});
        });
    }

    void post(const std::string& path, std::function<json(const httplib::Request&)> handler) {
        http_.Post(path, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            try {
                reply(response, 200, handler(request));
            } catch (const Refusal& refusal) {
                reply(response, refusal.status, {{"error", refusal.what()}});
            } catch (const Database::Unstored& error) {
                reply(response, 503, {{"error", error.what()}});
            } catch (const json::exception&) {
                // The parser's own message quotes the request.
                reply(response, 400, {{"error", "malformed request"}});
            } catch (const std::exception& error) {
                reply(response, 500, {{"error", error.what()}});
            }
        });
    }

    bool knownApplication(const std::string& id, const std::string& key) const {
        return id == context_.settings.keys.backendAppId && sameSecret(key, context_.settings.keys.backendAppKey);
    }

    /// A backend request without the key is refused from its head, before its body takes any room, and so is any other
    /// request with a body larger than a form: only a backend request carries more. One that the head alone does not
    /// settle is read and refused as usual.
    std::optional<std::string> screen(const RequestHead& head) const {
        if (head.method() != "POST" || !backendPaths_.contains(std::string(head.path()))) {
            // A coded body is refused by the server anyway, for that.
            const auto length = head.header("Content-Length");
            std::size_t given = 0;
            if (!length || head.header("Transfer-Encoding")) return std::nullopt;
            const auto [end, error] =
                std::from_chars(length->text.data(), length->text.data() + length->text.size(), given);
            if (error != std::errc::result_out_of_range && (error != std::errc() || given <= largestForm)) {
                return std::nullopt;
            }
            return refusedFromHead("413 Payload Too Large", "the body is too large");
        }
        const auto id = head.header("X-App-Id");
        const auto key = head.header("X-App-Key");
        if ((id && id->unclear) || (key && key->unclear)) return std::nullopt;
        if (knownApplication(std::string(id ? id->text : ""), std::string(key ? key->text : ""))) return std::nullopt;
        return refusedFromHead("401 Unauthorized", "unknown application");
    }

    static std::string refusedFromHead(std::string_view status, std::string_view error) {
        const std::string body = json{{"error", error}}.dump();
        return fmt::format(
            "HTTP/1.1 {}\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
            status, body.size(), body);
    }

    void listen() {
        listener_.emplace(
            port_, workerCount, largestBody, [this](httplib::Stream& request) { http_.answer(request); },
            [this](const RequestHead& head) { return screen(head); });
    }

    Context context_;
    int port_;
    /// The paths open only to callers with the backend's key.
    std::set<std::string> backendPaths_;
    Answerer http_;
    /// Last, so that it stops before what its workers use goes.
    std::optional<Listener> listener_;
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
