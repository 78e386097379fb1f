#pragma once

// Private to the local services: what the server and its services share.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "desktop/services/database.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace desktop {

/// The server's threads that answer. A request takes one once it has come in whole, and holds it until it is answered.
/// Reading a large object takes one for a good part of a second, outside the lock on the database, so that callers who
/// ask for several at once still leave some for saves.
inline constexpr std::size_t workerCount = 8;

/// Ends a request with an error status, 4xx or 503. Handlers check everything before they write, so a refusal changes
/// nothing.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int httpStatus = 400) : runtime_error(reason), status(httpStatus) {}
    int status;
};

/// The largest form, and the largest body of any request but a backend one.
inline constexpr std::size_t largestForm = 4096;

/// A request body in the game's own form, `{key:value;key:value;}`.
class Form {
public:
    explicit Form(std::string_view body);

    /// Refuses the request when the key is missing.
    const std::string& text(const std::string& key) const;
    std::int64_t number(const std::string& key) const;

private:
    std::map<std::string, std::string> entries_;
};

/// A JSON request's body. Throws `Refusal` for one nested too deeply and `nlohmann::json::exception` for one that is
/// not JSON.
nlohmann::json parseRequest(const std::string& body);

/// An answer that its handler has written out itself, as JSON: one of thousands of entries, which would take many
/// times as long to build as a JSON value first.
struct Written {
    std::string text;
};

/// Where the services hang their paths. Handlers run one at a time, under `Context::oneAtATime`, unless they say
/// that they take it themselves.
class Routes {
public:
    using Answered = std::variant<nlohmann::json, Written>;
    using FormHandler = std::function<Answered(const Form&)>;
    using JsonHandler = std::function<nlohmann::json(const nlohmann::json&)>;
    /// `ByHandler` is for a handler with slow work of its own, which must not hold up every other request.
    enum class Locking { Shared, ByHandler };

    virtual ~Routes() = default;
    virtual void form(const std::string& path, FormHandler handler, Locking locking = Locking::Shared) = 0;
    /// A JSON path, open only to callers that send the backend's application id and key.
    virtual void backend(const std::string& path, JsonHandler handler, Locking locking = Locking::Shared) = 0;
};

/// A lock held in the order that it was asked for. A plain mutex goes to whichever thread runs first when it is let
/// go, so that callers who take it again and again, as many lists of orders at once do, kept a save waiting for it for
/// seconds.
class InTurn {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        const std::uint64_t ticket = next_++;
        turn_.wait(guard, [&] { return serving_ == ticket; });
    }

    void unlock() {
        {
            const std::scoped_lock guard(mutex_);
            ++serving_;
        }
        turn_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
};

struct Context {
    /// With the backend's key: the settings' own, or one made for this run.
    platform::Settings settings;
    const platform::Clock& clock;
    Database database;
    /// Guards the database and what the handlers keep in memory.
    InTurn oneAtATime;

    std::int64_t unixNow() const {
        return std::chrono::floor<std::chrono::seconds>(clock.utcNow()).time_since_epoch().count();
    }
};

void serveParameters(Routes& routes, Context& context);
void servePayments(Routes& routes, Context& context);
void serveObjects(Routes& routes, Context& context);
void serveAccounts(Routes& routes, Context& context);

}  // namespace desktop
