/*
 * Keeps the levels and stocks of the mines and pays out what they yield while the player is away.
 * A table ties each mine to its two saved fields and its floor, so the functions reach them by
 * `MineType`. `creditOfflineOutput` measures the time since the stored moment, adds speed times
 * seconds to each stock, and then stores the present moment so that the same stretch is not paid
 * again.
 */
#include "home/rules/mines.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

#include "data/rules/player_time.h"
#include "home/rules/progress.h"

namespace game::SDDataManager {
namespace {

struct Mine {
    IntField QVRDispatchData::* level;
    IntField QVRDispatchData::* stock;
    int floor;
};

// The order must match the values of `MineType`, which are used as the index.
constexpr std::array<Mine, mineTypes.size()> mines{{
    {&QVRDispatchData::WoodMineLv, &QVRDispatchData::WoodNum, 1},
    {&QVRDispatchData::StoneMineLv, &QVRDispatchData::StoneNum, 5},
    {&QVRDispatchData::CopperMineLv, &QVRDispatchData::CopperNum, 10},
}};

const Mine& mineOf(MineType type) {
    return mines.at(static_cast<std::size_t>(type));
}

IntField& levelOf(MineType type) {
    return *player().dispatch.*mineOf(type).level;
}

IntField& stockOf(MineType type) {
    return *player().dispatch.*mineOf(type).stock;
}

/// Early versions stored the time as the device wrote it: "2019/6/3 14:05:00" or "6/3/2019 2:05:00 PM".
std::optional<DateTime> parseRegionalTime(const std::string& text) {
    std::istringstream in(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 0;
    if (!(in >> year >> separator >> month >> separator >> day >> hour >> separator >> minute >> separator >> second)) {
        return std::nullopt;
    }
    // A day larger than the year means the month came first. "6/3/2019" is read as year 6, month
    // 3, day 2019; the first swap gives 2019, 3, 6 and the second puts month 6 before day 3.
    if (day > year) {
        std::swap(year, day);
        std::swap(month, day);
    }
    // 2 PM becomes 14, 12 PM stays 12 and 12 AM becomes 0. Without a half the hour is already on
    // the 24-hour clock.
    if (std::string half; in >> half) hour = hour % 12 + (half == "PM" ? 12 : 0);

    std::string moment = std::to_string(year);
    // Padding gives each part two digits, so "2019/6/3 14:05:00" becomes "20190603140500".
    for (const int part : {month, day, hour, minute, second}) moment += (part < 10 ? "0" : "") + std::to_string(part);
    return DateTime::parse(moment, DateTime::momentFormat);
}

}  // namespace

int getMineStock(MineType mine) {
    return stockOf(mine);
}

void changeMineStock(MineType mine, int val) {
    // The sum is formed in 64 bits, because in int the check itself could overflow.
    if (std::int64_t{getMineStock(mine)} + val <= std::numeric_limits<int>::max()) stockOf(mine) += val;
}

int getMineLv(MineType mine) {
    return levelOf(mine);
}

void upgradeMineLv(MineType mine) {
    ++levelOf(mine);
}

int getMineFloor(MineType mine) {
    return mineOf(mine).floor;
}

int getMineSpeed(MineType mine) {
    return GetMaxPassLevel() >= getMineFloor(mine) ? getMineLv(mine) : 0;
}

int getOfflineSeconds() {
    const std::string& stored = settings().lastDispatchCalculateTime;
    std::optional<DateTime> last = DateTime::parse(stored, DateTime::momentFormat);
    if (!last) last = parseRegionalTime(stored);
    if (!last) return 0;
    constexpr double limit = getMaxOfflineBonusHours() * 3'600;
    return static_cast<int>(std::clamp((getMyCurrTime() - *last).totalSeconds(), 0.0, limit));
}

void creditOfflineOutput() {
    const int away = getOfflineSeconds();
    // The time is capped at 28,800 seconds, so a level 5 mine yields at most 144,000 in one
    // credit.
    for (const MineType mine : mineTypes) changeMineStock(mine, getMineSpeed(mine) * away);
    settings().lastDispatchCalculateTime = nowText();
}

}  // namespace game::SDDataManager
