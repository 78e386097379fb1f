#pragma once

#include "quests/rules/reward_tables.h"

// Which rewards are due, and how the calendars move. Days are those of the device clock.
namespace game::rewards {

// The seven-day sign-in offers its next day on each new day, however many were skipped.
/// Whether today's is still to be claimed.
bool checkSignUp7Item();
/// Today's place in the calendar, from 0.
int sevenDayIndex();

/// Today's place in the novice week, from 0. The week starts again when a day is missed.
int noviceDayIndex();
/// Restarts the two calendars when their time has come. True when the novice week has a day to claim.
bool advanceCalendars();

/// Whether today's free gems are still to be taken.
bool checkDailyGem();
/// Whether the growth fund has a milestone to claim.
bool checkFond();

bool isOnlineTierDue(int tier);
bool isAnyOnlineTierDue();
/// Clears the online time and its claims on a new day.
void resetOnlineTimeIfDue();

bool isFirstClearDue();
/// How far the best floor is on the way from the milestone before, 0 to 1.
float firstClearProgress(int index);

/// Opens and closes the novice gifts' windows, one after the other. True while one is open.
bool advanceNoviceGifts();

}  // namespace game::rewards
