/*
 * Stores subscription dates as day text in settings() and later counts the whole days between that
 * text and the device clock. The save functions write today's date, daysSince reads one back, and
 * resumeSubscirbe ends an old subscription through SetSubscibeState. Play time is kept in
 * player(), and versions are compared number by number.
 */
#include "data/rules/player_time.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"

namespace game::SDDataManager {
namespace {

constexpr int subscriptionDays = 30;

int daysSince(const TextField& day) {
    return day.empty() ? 0 : (getMyCurrTime() - DateTime::parseDay(day)).days();
}

// Parts after the third are ignored and absent ones stay 0, so "1.12" gives {1, 12, 0}. The arrays
// compare from the left as numbers, which puts 1.10.0 above 1.9.9.
std::array<int, 3> versionNumbers(std::string_view version) {
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        const auto point = version.find('.');
        number = getInteger(version.substr(0, point));
        if (point == std::string_view::npos) break;
        version.remove_prefix(point + 1);
    }
    return numbers;
}

}  // namespace

DateTime getMyCurrTime() {
    return DateTime::now();
}

DateTime GetRealTime() {
    return getMyCurrTime();
}

DateTime GetDeviceStartTime() {
    return getMyCurrTime();
}

bool GetSubscibeState() {
    return settings().isSubscibe == 1;
}

void SetSubscibeState(bool isSub) {
    settings().isSubscibe = isSub ? 1 : 0;
    settings().isSpeed3ModeEnabled = isSub;
    SDGameManager::Instance().goldRate = isSub ? 2.0F : 1.0F;
}

bool GetVIPMonthCardState() {
    return settings().VIPMonthCard == 1;
}

void SetVIPMonthCardState(bool isSub) {
    settings().VIPMonthCard = isSub ? 1 : 0;
}

void saveSubscribeBuyTime() {
    settings().SubscribeBuyTime = todayText();
}

void SaveSubscribedWeeklyRewardTime() {
    settings().lastSubscribedWeeklyRewardTime = todayText();
}

void SaveSubscribedCheckTime() {
    settings().lastSubscribedWeeklyCheckTime = todayText();
}

void SaveSubscribedDailyRewardTime() {
    settings().lastSubscribedDailyRewardTime = todayText();
}

void resumeSubscirbe() {
    // A count of 30 keeps the subscription and 31 ends it. An empty date counts as 0 days and
    // leaves the state as it is.
    if (std::abs(daysSince(settings().SubscribeBuyTime)) > subscriptionDays) SetSubscibeState(false);
}

int GetDaysSinceLastWeeklyReward() {
    return daysSince(settings().lastSubscribedWeeklyRewardTime);
}

int GetDaysSinceLastSubStateCheck() {
    return std::abs(daysSince(settings().lastSubscribedWeeklyCheckTime));
}

bool GetDaysSinceLastDailyReward() {
    // Asking uses up the day: the date is stored before true is returned, so the caller must act
    // on that answer.
    if (settings().lastSubscribedDailyRewardTime == todayText()) return false;
    SaveSubscribedDailyRewardTime();
    return true;
}

int GetPlayerOnlineTime() {
    return player().onlineTime;
}

void ChangePlayerOnlineTime(int val) {
    ++settings().onlineTimeToday;
    // Added in 64 bits so the sum cannot overflow. A total above the int range is dropped and the
    // old time stays; 50 and -80 give 0.
    const long long total = static_cast<long long>(player().onlineTime) + val;
    if (total <= std::numeric_limits<int>::max()) player().onlineTime = total < 0 ? 0 : static_cast<int>(total);
}

void resetPlayerOnlineTime() {
    player().onlineTime = 0;
}

std::string getCurrVersion() {
    return SDConstants::CURR_VERSION_CODE;
}

bool checkVersionGreaterThanCurr(std::string_view versionCloud) {
    return versionNumbers(versionCloud) > versionNumbers(device().settings.version);
}

}  // namespace game::SDDataManager
