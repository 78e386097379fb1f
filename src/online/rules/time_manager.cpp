#include "online/rules/time_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "platform/reply.h"

namespace game {
namespace {

constexpr std::string_view pageFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int pageZoneHours = 8;
constexpr double toleratedSeconds = 60;

/// The page is a JSON object whose first value is the time: the fourth piece between double quotes.
std::optional<std::string_view> firstValue(std::string_view page) {
    if (page.size() < pageFormat.size()) return std::nullopt;
    for (int quotes = 0; quotes < 3; ++quotes) {
        const std::size_t quote = page.find('"');
        if (quote == std::string_view::npos) return std::nullopt;
        page.remove_prefix(quote + 1);
    }
    return page.substr(0, page.find('"'));
}

}  // namespace

std::optional<DateTime> readTimePage(const platform::HttpResponse& response) {
    if (!response.ok()) return std::nullopt;
    const auto first = firstValue(response.body);
    try {
        // The page is read by its fourth quoted piece, which must be the value of its first field, whatever that is
        // named: a public page may name it otherwise than ours.
        if (!first || platform::reply::firstText(response.body) != *first) {
            return std::nullopt;
        }
    } catch (const platform::reply::Unreadable&) {
        return std::nullopt;
    }
    return DateTime::parse(*first, pageFormat);
}

HLTimeManager::HLTimeManager() : timeURL(device().settings.addresses.timePage) {}

void HLTimeManager::checkRealNetTime(bool showMsg) {
    if (!flag) CompareTime(showMsg);
}

void HLTimeManager::CompareTime(bool showMsg) {
    logDebug(cat("Dovrel CompareTime:", node().name, ":", showMsg ? "True" : "False"));
    // The page carries nothing of the player's, and a public one may have moved.
    device().fetch({.url = timeURL, .followRedirects = true},
                   [self = Ref(*this), showMsg](const platform::HttpResponse& response) {
                       if (self) self->judge(response, showMsg);
                   });
}

void HLTimeManager::Test() {
    checkRealNetTime(false);
    if (!flag) popMsg();
}

void HLTimeManager::judge(const platform::HttpResponse& response, bool showMsg) {
    // No network, or a page that failed: nothing to tell.
    if (!response.ok() || response.body.size() < pageFormat.size()) return;
    const auto networkTime = readTimePage(response);
    if (!networkTime) return logDebug("DovrelException:the time page holds no time");

    const DateTime deviceTime = DateTime::utcNow().addHours(pageZoneHours);
    logDebug(cat("Dovrel nettime:", networkTime->format(pageFormat),
                 " compare utcCurrTime:", deviceTime.format(pageFormat)));
    flag = std::abs((deviceTime - *networkTime).totalSeconds()) < toleratedSeconds;
    if (!flag && showMsg) popMsg();
}

bool requireConfirmedClock() {
    HLTimeManager& time = HLTimeManager::Instance();
    if (!time.flag) time.popMsg();
    return time.flag;
}

}  // namespace game
