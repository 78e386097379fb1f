#include "online/rules/time_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"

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

HLTimeManager::HLTimeManager() : timeURL(device().settings.addresses.timePage) {}

void HLTimeManager::checkRealNetTime(bool showMsg) {
    if (!flag) CompareTime(showMsg);
}

void HLTimeManager::CompareTime(bool showMsg) {
    logDebug(cat("Dovrel CompareTime:", node().name, ":", showMsg ? "True" : "False"));
    device().fetch({.url = timeURL}, [self = Ref(*this), showMsg](const platform::HttpResponse& response) {
        if (self) self->judge(response.body, showMsg);
    });
}

void HLTimeManager::Test() {
    checkRealNetTime(false);
    if (!flag) popMsg();
}

void HLTimeManager::judge(const std::string& page, bool showMsg) {
    const auto text = firstValue(page);
    if (!text) return;
    const auto networkTime = DateTime::parse(*text, pageFormat);
    if (!networkTime) return logDebug("DovrelException:the time page holds no time");

    const DateTime deviceTime = DateTime::utcNow().addHours(pageZoneHours);
    logDebug(cat("Dovrel nettime:", *text, " compare utcCurrTime:", deviceTime.format(pageFormat)));
    flag = std::abs((deviceTime - *networkTime).totalSeconds()) < toleratedSeconds;
    if (!flag && showMsg) popMsg();
}

bool requireConfirmedClock() {
    HLTimeManager& time = HLTimeManager::Instance();
    if (!time.flag) time.popMsg();
    return time.flag;
}

}  // namespace game
