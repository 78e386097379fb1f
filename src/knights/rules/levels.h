#pragma once

#include <string>

#include "frame/rules/number.h"

// A knight stores only its total experience. Its star number caps that, and so its level.
namespace game {

/// Stars beyond these are promotions.
inline constexpr int maxPlainStars = 5;

namespace SDDataManager {

int getLevelByExp(const Number& exp);
/// The experience earned within the present level, and that level's whole span.
Number getCurrentLvExp(const Number& exp);
Number getNextLvExp(const Number& exp);

/// The caps of star number `lv`.
int getMaxLvByRarity(int lv);
Number getMaxExpByLv(int lv);

// The knight must be owned.
bool checkKnightsMaxExp(int heroHashcode);
/// Whatever exceeds the cap is lost.
void addKnightExp(int heroHashcode, const Number& expAdd);

std::string getStarNumName(int lv);
int getMaxKnightLevel();

}  // namespace SDDataManager
}  // namespace game
