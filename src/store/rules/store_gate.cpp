#include "store/rules/store_gate.h"

#include <cstdint>

#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/numeric.h"

namespace game {
namespace {

constexpr double testPeriodMinutes = 15;

// The stamp is the moment in UTC ticks, with the top bit marking a reading of the local clock.
constexpr std::int64_t localClockMark = INT64_MIN;
constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;

double minutesSinceStamp() {
    const std::int64_t ticks = parseLong(settings().DovIviGemTimer).value_or(0) & ticksMask;
    return TimeSpan{DateTime::utcNow().ticks() - ticks}.totalMinutes();
}

}  // namespace

void stampStoreGate() {
    if (!gameManager().IsHideGem || !settings().DovIviGemTimer.empty()) return;
    settings().DovIviGemTimer = std::to_string(DateTime::utcNow().ticks() | localClockMark);
}

bool isStoreGateOpen() {
    SDGameManager& manager = gameManager();
    if (!manager.IsHideGem) return true;
    stampStoreGate();
    if (!manager.DEBUG_ENBLE_PAY) return false;
    if (!settings().IsDebug && minutesSinceStamp() < testPeriodMinutes) return false;
    manager.IsHideGem = false;
    return true;
}

}  // namespace game
