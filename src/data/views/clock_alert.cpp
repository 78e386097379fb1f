/*
 * Fetches a page that gives the time and compares it with the game's own, opening a hint when the
 * two are ten minutes or more apart.
 */
#include <cmath>

#include "data/rules/player_time.h"
#include "engine/core/log.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/time_manager.h"

namespace game::SDDataManager {
namespace {

constexpr std::string_view networkFormat = "yyyy-MM-dd HH:mm:ss";
constexpr double toleranceSeconds = 600;

void CompareTime(const platform::HttpResponse& response) {
    const auto networkTime = readTimePage(response);
    // An answer that yields no time ends the check without a hint.
    if (!networkTime) return;
    const double difference = (getMyCurrTime() - *networkTime).totalSeconds();
    logDebug(cat("Dovrel nettime:", networkTime->format(networkFormat), " compare:", std::to_string(difference)));
    // The sign is dropped, so 600 seconds ahead or behind both alert, and 599 does not.
    if (std::abs(difference) >= toleranceSeconds) gameManager().createHintPopout(T("MatchTime"));
}

}  // namespace

void CompareGameTime() {
    // As the clock check does, this follows the page wherever it has moved.
    device().fetch({.url = device().settings.addresses.timePage, .followRedirects = true}, CompareTime);
}

}  // namespace game::SDDataManager
