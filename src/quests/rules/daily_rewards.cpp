/*
 * Decides from stored dates, counters and claim flags which rewards can be claimed; paying them
 * out is left to the callers. The `check` and `is` functions answer for one reward or a group,
 * while the `advance` and `reset` functions move the stored state on and should run before the
 * answers that depend on it.
 */
#include "quests/rules/daily_rewards.h"

#include <algorithm>

#include "frame/rules/date_time.h"
#include "home/rules/progress.h"
#include "store/rules/offer_tables.h"

namespace game::rewards {
namespace {

using SDDataManager::GetNewBestLevel;

// Hands over the index rather than the tier, because the claim flags are kept in separate lists
// under the same index.
template <class Tiers, class Predicate>
bool anyIndexOf(const Tiers& tiers, Predicate matches) {
    for (int index = 0; index < std::ssize(tiers); ++index) {
        if (matches(index)) return true;
    }
    return false;
}

// Fills an empty field with `neverDay`, so asking can change the settings. It compares for
// inequality only: a stored day later than the clock's counts as not today too.
bool isNotToday(TextField& day) {
    if (day.empty()) day = DateTime::neverDay;
    return day != todayText();
}

void restartNoviceWeek() {
    settings().firstDaySignUpTime = todayText();
    settings().signUpTimes = 0;
}

// The window opens at the first call that finds the floor reached, and closes at the first call
// made a full day or more later. Once `finish` is set the gift stays closed.
bool advanceNoviceGift(int floor, IntField& showed, TextField& startTime, IntField& finish) {
    if (showed == 0) {
        if (GetNewBestLevel() < floor) return false;
        showed = 1;
        startTime = nowText();
        return true;
    }
    if ((DateTime::now() - DateTime::parseMoment(startTime)).days() >= 1) finish = 1;
    return finish == 0;
}

}  // namespace

bool checkSignUp7Item() {
    return isNotToday(settings().lastSignUpTime);
}

int sevenDayIndex() {
    // Today's claim is already in the count, so it is taken off again: after three earlier claims
    // the index is 3, and it stays 3 (4 - 1) once today's is made.
    return settings().allSignUpTimes - (checkSignUp7Item() ? 0 : 1);
}

int noviceDayIndex() {
    return (DateTime::now() - DateTime::parseDay(settings().firstDaySignUpTime)).days();
}

bool advanceCalendars() {
    QVRSettingData& stored = settings();
    // Waits for a new day, so that the last claim keeps its place in the calendar until its own
    // day ends.
    if (stored.allSignUpTimes >= daysInCalendar && checkSignUp7Item()) stored.allSignUpTimes = 0;

    const int day = noviceDayIndex();
    // A copy from before any restart: a call that restarts the week just below still returns
    // false, and the next one finds no claims.
    const int claims = stored.signUpTimes;
    // The knight's day counts twice, so this is also what starts the week again after it.
    if (claims > day + 1) {
        restartNoviceWeek();
        stored.SignUpDone = 0;
    }
    // On day 2, three claims mean that today's is made, two that it is due, and one that a day was
    // missed, which restarts the week with today as day 0.
    if (claims != 0 && claims > day) return false;
    if (claims == 0 || claims < day || day >= daysInCalendar) restartNoviceWeek();
    return true;
}

bool checkDailyGem() {
    return isNotToday(settings().lastGetDailyGem5Time);
}

bool checkFond() {
    // Tier 0 asks for floor 0, so it is due as soon as the fund is bought.
    return settings().fondPurchaseState && anyIndexOf(fondGems, [](int tier) {
               return GetNewBestLevel() >= tier * fondFloorStep && settings().fondGotState[tier] == 0;
           });
}

bool isOnlineTierDue(int tier) {
    constexpr int secondsPerMinute = 60;
    // Needs are in minutes and the time in seconds: a need of 5 is met at 300.
    return settings().onlineTimeToday >= onlineTiers.at(tier).need * secondsPerMinute &&
           settings().onlineGotState[tier] == 0;
}

bool isAnyOnlineTierDue() {
    return anyIndexOf(onlineTiers, isOnlineTierDue);
}

// Until this has run on a new day, the tiers are judged by the time and claims of the earlier one.
void resetOnlineTimeIfDue() {
    constexpr int clearedClaims = 10;
    QVRSettingData& stored = settings();
    if (stored.lastRefreshTimeOnline == todayText()) return;
    stored.lastRefreshTimeOnline = todayText();
    stored.onlineTimeToday = 0;
    for (int tier = 0; tier < clearedClaims; ++tier) stored.onlineGotState[tier] = 0;
}

bool isFirstClearDue() {
    return anyIndexOf(firstClears, [](int index) {
        return GetNewBestLevel() >= firstClears.at(index).need && player().firstTimePassLvReward[index] == 0;
    });
}

float firstClearProgress(int index) {
    const int from = index == 0 ? 0 : firstClears.at(index - 1).need;
    // Needs must rise from one milestone to the next, or the span is zero. Between 10 and 20, a
    // best floor of 15 gives 0.5.
    const int span = firstClears.at(index).need - from;
    return std::clamp(static_cast<float>(GetNewBestLevel() - from) / static_cast<float>(span), 0.F, 1.F);
}

bool advanceNoviceGifts() {
    constexpr std::array floors{15, 30, 50};
    QVRSettingData& s = settings();
    // The chain stops at the first open gift, so a later one cannot start its day before the
    // earlier one has closed, even if its floor is reached.
    return advanceNoviceGift(floors[0], s.NoviceGift1Showed, s.NoviceGift1StartTTime, s.NoviceGift1Finish) ||
           advanceNoviceGift(floors[1], s.NoviceGift2Showed, s.NoviceGift2StartTTime, s.NoviceGift2Finish) ||
           (s.NoviceGift3Finish == 0 &&
            advanceNoviceGift(floors[2], s.NoviceGift3Showed, s.NoviceGift3StartTTime, s.NoviceGift3Finish));
}

}  // namespace game::rewards
