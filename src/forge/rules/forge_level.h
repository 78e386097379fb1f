#pragma once

#include "frame/rules/number.h"

// The forge's level is never stored: it follows from its experience. Essence is earned by forging, spent on refining.

namespace game {

inline constexpr int topForgeLevel = 10;

namespace SDDataManager {

int getForgeLevel();
void addForgeExp(int addExp);
// The experience earned within the level, its whole span, and what is missing. All are 0 at the top level.
int getCurrentForgeLvExp();
int getNextForgeLvExp();
int getNextForgeLvLackExp();

Number getEssenceNum();
void addEssenceNum(const Number& val);
void subEssenceNum(const Number& val);

}  // namespace SDDataManager
}  // namespace game
