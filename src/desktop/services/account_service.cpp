#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <random>
#include <semaphore>

#include "desktop/services/routes.h"

namespace desktop {
namespace {

using nlohmann::json;
using Moment = platform::UtcTime;

constexpr std::size_t longestEntry = 128;

std::string entry(const json& request, const char* key) {
    auto text = request.at(key).get<std::string>();
    if (text.empty() || text.size() > longestEntry) throw Refusal(fmt::format("{} is empty or too long", key));
    return text;
}

/// The codes on their way to a phone. Each works once, for a short while and for a few guesses.
class SmsCodes {
public:
    std::string issue(const std::string& phone, Moment now) {
        std::erase_if(codes_, [&](const auto& code) { return code.second.expiry <= now; });
        std::random_device source;
        const std::string digits = fmt::format("{:06}", std::uniform_int_distribution(0, 999'999)(source));
        codes_[phone] = {digits, now + lifetime, guesses};
        return digits;
    }

    bool verify(const std::string& phone, const std::string& digits, Moment now) {
        const auto code = codes_.find(phone);
        if (code == codes_.end()) return false;
        const bool valid = now < code->second.expiry && code->second.digits == digits;
        if (valid || --code->second.guessesLeft == 0) codes_.erase(code);
        return valid;
    }

private:
    static constexpr std::chrono::minutes lifetime{10};
    static constexpr int guesses = 5;

    struct Code {
        std::string digits;
        Moment expiry;
        int guessesLeft = 0;
    };
    std::map<std::string, Code> codes_;
};

std::string hashPassword(const std::string& password, const std::string& salt) {
    constexpr int rounds = 210'000;
    std::array<unsigned char, 64> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha512(), hash.size(), hash.data()) != 1) {
        throw std::runtime_error("the password could not be hashed");
    }
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

/// A hash keeps a worker busy for a good part of a second. Sign-ups may take two of the workers, so that the time
/// page, saves and payments always find one; any more are turned away at once.
constexpr std::ptrdiff_t signUpsAtOnce = 2;
using HashingSlots = std::counting_semaphore<signUpsAtOnce>;

std::string hashInASlot(HashingSlots& slots, const std::string& password, const std::string& salt) {
    if (!slots.try_acquire()) throw Refusal("too many sign-ups at once; try again", 503);
    struct Held {
        HashingSlots& slots;
        ~Held() { slots.release(); }
    } const held{slots};
    return hashPassword(password, salt);
}

/// Hashes outside the lock that the other requests share.
json signUp(Context& context, HashingSlots& slots, const json& request) {
    const std::string name = entry(request, "userName");
    const std::string email = entry(request, "email");
    std::random_device source;
    const std::string salt = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    const std::string hash = hashInASlot(slots, entry(request, "password"), salt);
    const std::scoped_lock lock(context.oneAtATime);
    if (context.database.run("INSERT OR IGNORE INTO users VALUES (?, ?, ?, ?) RETURNING 1", {name, email, salt, hash})
            .empty()) {
        throw Refusal("the name is taken", 409);
    }
    return json::object();
}

}  // namespace

void serveAccounts(Routes& routes, Context& context) {
    Database& database = context.database;
    database.setUp("CREATE TABLE IF NOT EXISTS users (name TEXT PRIMARY KEY, email TEXT, salt TEXT, hash TEXT)");
    const auto codes = std::make_shared<SmsCodes>();

    // There is no phone network here: the message goes back to the caller, whose test notification shows it.
    routes.backend("/backend/sms/request", [&context, codes](const json& request) {
        return json{{"testMessage", codes->issue(entry(request, "phone"), context.clock.utcNow())}};
    });
    routes.backend("/backend/sms/verify", [&context, codes](const json& request) {
        return json{{"valid", codes->verify(entry(request, "phone"), entry(request, "code"), context.clock.utcNow())}};
    });
    const auto slots = std::make_shared<HashingSlots>(signUpsAtOnce);
    routes.backend(
        "/backend/users", [&context, slots](const json& request) { return signUp(context, *slots, request); },
        Routes::Locking::ByHandler);
}

}  // namespace desktop
