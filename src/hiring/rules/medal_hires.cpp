/*
 * Sizes medal knights by the player's best star number and keeps the daily streak in two settings,
 * the count and the day it last grew. Call settleStreak before mayExtendStreak and extendStreak,
 * since only it notices a missed day.
 */
#include "hiring/rules/medal_hires.h"

#include <algorithm>

#include "frame/rules/date_time.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game::hiring {

int singleHireExtraStars() {
    // With a best of 12 stars a single hire brings 3 extra stars, a ten-pull 5 and the free knight
    // 7.
    return std::max(1, SDDataManager::getCurrOwnHeroMaxStarNum() - 9);
}

int tenPullExtraStars() {
    return std::max(1, SDDataManager::getCurrOwnHeroMaxStarNum() - 7);
}

int freeKnightExtraStars() {
    return SDDataManager::getCurrOwnHeroMaxStarNum() - maxPlainStars;
}

Recruit drawMedalKnight(int extraStars) {
    return {.id = drawKnightId(drawCareer(), maxPlainStars),
            .rarity = maxPlainStars,
            .exp = SDDataManager::getMaxExpByLv(maxPlainStars + extraStars - 1),
            .extraStars = extraStars};
}

int settleStreak() {
    if (settings().lastInputTime.get().empty()) settings().lastInputTime = std::string(DateTime::neverDay);
    const std::string last = settings().lastInputTime;
    // Yesterday counts as unbroken, because today's step may still come.
    const bool unbroken = last == todayText() || last == DateTime::now().addDays(-1).dayText();
    if (settings().allInputTimes < streakLength && !unbroken) settings().allInputTimes = 0;
    return settings().allInputTimes;
}

bool mayExtendStreak() {
    return settings().allInputTimes < streakLength && settings().lastInputTime.get() != todayText();
}

void extendStreak() {
    settings().allInputTimes += 1;
    settings().lastInputTime = todayText();
}

}  // namespace game::hiring
