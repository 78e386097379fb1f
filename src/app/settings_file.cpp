/*
 * Lays a TOML file over the settings through a tree of keys, built for one load and pointing
 * straight into the caller's settings. Each keysOf pairs the names of one table with their
 * targets. Filling a key either converts the node with the read overload for the target's type, or
 * walks a table and hands each entry to the member of that name. What the file leaves out keeps
 * its value. Values are written as they are met, so an error partway leaves the earlier ones
 * changed.
 */
#include "app/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "app/options.h"

namespace app {
namespace {

// It never returns, which lets valueOf end on a call to it. The path is absent when the text came
// from no named source, so it is tested first.
[[noreturn]] void refuse(const toml::source_region& place, std::string_view why) {
    throw std::runtime_error(fmt::format("{}:{}: {}", place.path ? *place.path : "", place.begin.line, why));
}

// Takes the exact type with no conversion, so a 1 is refused where true or false belongs.
template <class T>
T valueOf(const toml::node& node, std::string_view expected) {
    if (const auto value = node.value_exact<T>()) return *value;
    refuse(node.source(), fmt::format("expected {}", expected));
}

const toml::table& tableOf(const toml::node& node) {
    if (!node.is_table()) refuse(node.source(), "expected a table");
    return *node.as_table();
}

void read(const toml::node& node, bool& target) {
    target = valueOf<bool>(node, "true or false");
}

void read(const toml::node& node, int& target) {
    // The integer test comes first because value would also accept a float such as 3.0. A number
    // that does not fit an int, such as 3000000000, comes back empty and is refused too.
    const auto value = node.is_integer() ? node.value<int>() : std::nullopt;
    if (!value) refuse(node.source(), "expected a whole number");
    target = *value;
}

void read(const toml::node& node, std::string& target) {
    target = valueOf<std::string>(node, "a text in quotes");
}

void read(const toml::node& node, platform::Channel& target) {
    target = channelNamed(valueOf<std::string>(node, "a channel's name in quotes"));
}

// Adds to the map or replaces single entries. Those that the file does not name stay, so an empty
// table clears nothing.
void read(const toml::node& node, std::map<std::string, std::string>& target) {
    for (const auto& [key, value] : tableOf(node)) read(value, target[std::string(key.str())]);
}

// A shorter list fills the first places and leaves the rest: one value for an array of three
// changes only the first. A longer list is refused before anything is written.
template <class T, std::size_t size>
void read(const toml::node& node, std::array<T, size>& target) {
    const toml::array* list = node.as_array();
    if (!list || list->size() > size) refuse(node.source(), fmt::format("expected a list of at most {}", size));
    for (std::size_t i = 0; i < list->size(); ++i) read((*list)[i], target[i]);
}

/// One key of the file and the setting that it fills, or one table and its keys.
struct Key {
    // The target's type picks the read overload when this is compiled. A new overload for a
    // standard or platform type must stand above this struct, as argument lookup does not search
    // this namespace. The pointer is kept, so the target must outlive the key.
    template <class T>
    Key(std::string_view name, T* target)
        : name(name), fill([target](const toml::node& node) { read(node, *target); }) {}

    // The members move into the function, which owns the whole subtree. The walk goes over the
    // file's entries and not over the members, so a misspelt name is caught and an absent one is
    // no error.
    Key(std::string_view name, std::vector<Key> members) : name(name) {
        fill = [members = std::move(members)](const toml::node& node) {
            for (const auto& [key, value] : tableOf(node)) {
                const auto member = std::ranges::find(members, key.str(), &Key::name);
                if (member == members.end()) refuse(key.source(), fmt::format("unknown setting \"{}\"", key.str()));
                member->fill(value);
            }
        };
    }

    // Only a view, so the name must outlive the key; the string literals below do.
    std::string_view name;
    std::function<void(const toml::node&)> fill;
};

// The names repeat the fields letter for letter, so a file must also write DEBUG_ENBLE_PAY that
// way.
std::vector<Key> keysOf(platform::Edition& edition) {
    return {
        {"channelType", &edition.channelType},
        {"isDovIviVersion", &edition.isDovIviVersion},
        {"isOfficialFennroVersion", &edition.isOfficialFennroVersion},
        {"useByteDance", &edition.useByteDance},
        {"IsHideGem", &edition.IsHideGem},
        {"isHideToApple", &edition.isHideToApple},
        {"isDebug", &edition.isDebug},
        {"enableSpeedMode", &edition.enableSpeedMode},
        {"DEBUG_NOT_CONSUME_MP", &edition.DEBUG_NOT_CONSUME_MP},
        {"DEBUG_GODLIKE", &edition.DEBUG_GODLIKE},
        {"DEBUG_UNLOCK_ALL_CAREER", &edition.DEBUG_UNLOCK_ALL_CAREER},
        {"DEBUG_SHOW_GIFT", &edition.DEBUG_SHOW_GIFT},
        {"DEBUG_HIDE_ADS", &edition.DEBUG_HIDE_ADS},
        {"DEBUG_HIDE_EQUIP", &edition.DEBUG_HIDE_EQUIP},
        {"DEBUG_CN_VERSION", &edition.DEBUG_CN_VERSION},
        {"DEBUG_CN_VERSION_ONLY", &edition.DEBUG_CN_VERSION_ONLY},
        {"DEBUG_TEST_TCN", &edition.DEBUG_TEST_TCN},
        {"DEBUG_ENABLE_TCN", &edition.DEBUG_ENABLE_TCN},
        {"DEBUG_SKIP_ADS_AND_PAY", &edition.DEBUG_SKIP_ADS_AND_PAY},
        {"DEBUG_KEEP_SIX_KNIGHT", &edition.DEBUG_KEEP_SIX_KNIGHT},
        {"DEBUG_ENBLE_PAY", &edition.DEBUG_ENBLE_PAY},
        {"DEBUG_SHOW_INVITE", &edition.DEBUG_SHOW_INVITE},
    };
}

std::vector<Key> keysOf(platform::Addresses& addresses) {
    return {
        {"timePage", &addresses.timePage},
        {"parameterServer", &addresses.parameterServer},
        {"paymentServer", &addresses.paymentServer},
        {"backend", &addresses.backend},
    };
}

std::vector<Key> keysOf(platform::Links& links) {
    return {
        {"storePage", &links.storePage},
        {"webPage", &links.webPage},
        {"officialDownload", &links.officialDownload},
        {"otherGameStorePage", &links.otherGameStorePage},
        {"otherGamePackageId", &links.otherGamePackageId},
        {"feedbackMail", &links.feedbackMail},
        {"chatGroup", &links.chatGroup},
        {"termsOfUse", &links.termsOfUse},
        {"privacyPolicy", &links.privacyPolicy},
        {"otherProductStorePage", &links.otherProductStorePage},
        {"weibo", &links.weibo},
        {"twitter", &links.twitter},
        {"facebook", &links.facebook},
    };
}

std::vector<Key> keysOf(platform::Keys& keys) {
    return {
        {"backendAppId", &keys.backendAppId},
        {"backendAppKey", &keys.backendAppKey},
        {"backendRegion", &keys.backendRegion},
        {"signUpPassword", &keys.signUpPassword},
        {"developerId", &keys.developerId},
        {"analyticsCommon", &keys.analyticsCommon},
        {"analyticsPublisher", &keys.analyticsPublisher},
        {"analyticsPhoneMaker", &keys.analyticsPhoneMaker},
        {"analyticsGooglePlay", &keys.analyticsGooglePlay},
        {"adAppId", &keys.adAppId},
        {"adUnits", &keys.adUnits},
        {"leaderboard", &keys.leaderboard},
        {"achievements", &keys.achievements},
    };
}

std::vector<Key> keysOf(platform::Codes& codes) {
    return {
        {"maker", &codes.maker},
        {"partner", &codes.partner},
        {"partnerFirst", &codes.partnerFirst},
    };
}

std::vector<Key> keysOf(platform::StandIns& standIns) {
    return {
        {"playerId", &standIns.playerId},
        {"invitesOpen", &standIns.invitesOpen},
        {"inviteRewardGems", &standIns.inviteRewardGems},
        {"switches", &standIns.switches},
        {"jumpUrl", &standIns.jumpUrl},
        {"giftCodes", &standIns.giftCodes},
        {"prices", &standIns.prices},
    };
}

// The root of the tree: a nested keysOf becomes a table such as [edition], and the first two are
// plain keys at the top of the file. The system language has no key, so a file that names it is
// refused.
std::vector<Key> keysOf(platform::Settings& settings) {
    return {
        {"version", &settings.version},        {"packageId", &settings.packageId},
        {"edition", keysOf(settings.edition)}, {"addresses", keysOf(settings.addresses)},
        {"links", keysOf(settings.links)},     {"keys", keysOf(settings.keys)},
        {"codes", keysOf(settings.codes)},     {"standIns", keysOf(settings.standIns)},
    };
}

}  // namespace

void readSettingsFile(const std::string& path, platform::Settings& settings) {
    // Checked first to give a plain message. A folder or a pipe is refused like a missing file.
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error(path + ": no such settings file");
    try {
        // The root needs no name, since only members are looked up by theirs. The parsed table is
        // a temporary that lives until the end of this statement, long enough for the whole fill.
        Key("", keysOf(settings)).fill(toml::parse_file(path));
    } catch (const toml::parse_error& error) {
        // The parser's own description quotes the text, which may be a key.
        refuse(error.source(), "this is not valid TOML");
    }
}

}  // namespace app
