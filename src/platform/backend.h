#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/clock.h"

namespace platform {

/// A request could not even be started. No answer follows.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's copy of an object on the backend. A missing field reads as 0 or as the empty text.
class BackendObject {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Fields = std::map<std::string, Value>;

    /// A new object, which the backend learns of at its first save.
    explicit BackendObject(std::string className) : className_(std::move(className)) {}
    BackendObject(std::string className, std::int64_t id, UtcTime updatedAt, Fields fields);

    bool has(const std::string& field) const { return fields_.contains(field); }
    /// Also reads digits that were stored as text.
    int getInt(const std::string& field) const;
    /// Gives an integer as its digits.
    std::string getText(const std::string& field) const;
    void set(const std::string& field, Value value);

    const std::string& className() const { return className_; }
    std::optional<std::int64_t> id() const { return id_; }
    /// The service's own time of the last write.
    UtcTime updatedAt() const { return updatedAt_; }
    /// What a save has to send.
    Fields changes() const;

private:
    std::string className_;
    std::optional<std::int64_t> id_;
    UtcTime updatedAt_;
    Fields fields_;
    std::set<std::string> changed_;
};

struct QueryAnswer {
    bool failed = false;
    /// The oldest object that matches.
    std::optional<BackendObject> first = std::nullopt;
};

/// The service behind cloud saves, phone login and invites. Every operation returns at once or throws BackendError;
/// its answer runs later on the main thread, by which time the caller may be gone. A request that the service never
/// answers gets no answer, so callers bound their own wait.
class Backend {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~Backend() = default;

    virtual void query(const std::string& className, const std::string& field, const std::string& value,
                       std::function<void(QueryAnswer)> done) = 0;
    virtual void save(const BackendObject& object, Done done) = 0;
    virtual void requestSmsCode(const std::string& phone, Done done) = 0;
    /// Succeeds only when the service has found the code valid.
    virtual void verifySmsCode(const std::string& phone, const std::string& code, Done done) = 0;
    virtual void signUp(const std::string& userName, const std::string& password, const std::string& email,
                        Done done) = 0;
    /// One line for each request, which names its path and its outcome and never what it carried.
    virtual void setRequestLog(std::function<void(const std::string&)> sink) = 0;
};

}  // namespace platform
