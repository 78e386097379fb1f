#pragma once

#include <string>
#include <string_view>

#include "frame/rules/date_time.h"

// The clock, the subscription and its dates, play time, and versions.
namespace game::SDDataManager {

// All three are the device's local time.
DateTime getMyCurrTime();
DateTime GetRealTime();
DateTime GetDeviceStartTime();

bool GetSubscibeState();
/// Also switches the subscription's triple speed and double gold.
void SetSubscibeState(bool isSub);
bool GetVIPMonthCardState();
void SetVIPMonthCardState(bool isSub);

// Each stores today's date.
void saveSubscribeBuyTime();
void SaveSubscribedWeeklyRewardTime();
void SaveSubscribedCheckTime();
void SaveSubscribedDailyRewardTime();

/// Ends a subscription that was bought more than 30 whole days from now, either way.
void resumeSubscirbe();
/// Whole days, negative when the clock was set back. An empty date counts as now, an unreadable one as long ago.
int GetDaysSinceLastWeeklyReward();
/// The same, without the sign.
int GetDaysSinceLastSubStateCheck();
/// True on the first call of each day.
bool GetDaysSinceLastDailyReward();

/// In seconds.
int GetPlayerOnlineTime();
/// Today's counter gains one tick whatever `val` is.
void ChangePlayerOnlineTime(int val);
void resetPlayerOnlineTime();

/// The version of the saved data's layout.
std::string getCurrVersion();
/// Compares "major.minor.patch" with the application's version. A missing or unreadable number counts as 0.
bool checkVersionGreaterThanCurr(std::string_view versionCloud);

/// Asks the time page, and shows an alert when the device clock is ten minutes or more off.
void CompareGameTime();

}  // namespace game::SDDataManager
