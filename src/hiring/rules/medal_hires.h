#pragma once

#include "hiring/rules/recruits.h"

// The knights that medals buy, which follow the stars of the player's best, and the streak that earns a free one.
namespace game::hiring {

inline constexpr int medalsForOne = 18;
inline constexpr int medalsForTen = 160;
inline constexpr int streakLength = 7;

// Stars beyond five
int singleHireExtraStars();
int tenPullExtraStars();
int freeKnightExtraStars();

/// A five-star knight with the experience that one star fewer would allow.
Recruit drawMedalKnight(int extraStars);

/// The days in a row so far. A missed day clears them, unless they had reached the full length.
int settleStreak();
bool mayExtendStreak();
void extendStreak();

}  // namespace game::hiring
