#pragma once

#include "knights/rules/base_stats.h"

// The materials that the item dialog can do more with than sell.

namespace game {

inline constexpr int awakeStoneId = 10073;
inline constexpr int stonesPerSummon = 50;

constexpr bool isSummonStone(int materialId) {
    return materialId >= firstSummonStoneId && materialId < firstSummonStoneId + specialKnightCount;
}

/// How many awake stones one piece decomposes into; 0 when it cannot be decomposed.
constexpr int awakeStoneNum(int materialId) {
    constexpr int first = 10025;
    constexpr int last = 10035;
    return materialId >= first && materialId <= last ? materialId - first + 1 : 0;
}

}  // namespace game
