/*
 * Computes costs and yields from the arguments alone, without reading or changing any game state.
 * The larger prices are worked out in 64 bits and pass through toNumber, which turns a negative
 * result into 0.
 */
#include "hiring/rules/growth_costs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace game::hiring {
namespace {

Number toNumber(std::int64_t value) {
    return Number(std::to_string(std::max<std::int64_t>(value, 0)));
}

/// 6 to the power `starNum`, in single precision, as far as an int reaches.
int starWorth(int starNum) {
    // 6 to the power 11 is 362,797,056 and still fits an int; the power 12 is 2,176,782,336 and
    // does not, and converting such a float would be undefined.
    constexpr int firstSaturatedStar = 12;
    if (starNum >= firstSaturatedStar) return std::numeric_limits<int>::max();
    float worth = 1;
    for (int star = 0; star < starNum; ++star) worth *= 6;
    return static_cast<int>(worth);
}

}  // namespace

Number getTrainExp(const Number& exp, int starNum) {
    // Experience below 50 counts as if it were 50. A knight with 1000 experience and 2 stars gives
    // about 100 * 2 + 36 = 236.
    return std::max(exp * 0.1F, Number(5)) * 2.F + starWorth(starNum);
}

int trainingPrice(int targetLevel, int consumedKnights) {
    struct Band {
        int lastLevel;
        int goldPerLevel;
    };
    constexpr std::array<Band, 5> bands{
        {{19, 5}, {30, 60}, {40, 100}, {50, 160}, {std::numeric_limits<int>::max(), 240}}};
    // Finds the first band whose lastLevel is not below the target, so the bands must stay in
    // rising order; the open last one ensures a match. Two knights cost 60 * 2 * 30 = 3600 at
    // level 30, but 100 * 2 * 31 = 6200 at level 31.
    const Band& band = *std::ranges::lower_bound(bands, targetLevel, {}, &Band::lastLevel);
    return band.goldPerLevel * consumedKnights * targetLevel;
}

int starBadgeId(int stars) {
    constexpr int beforeFirstBadge = 10020;
    return beforeFirstBadge + stars;
}

int starBadgesNeeded(int stars) {
    switch (stars) {
        case 2: return 80;
        case 3: return 150;
        case 4: return 300;
        default: return 20;
    }
}

int promotionKnightsNeeded(int stars) {
    if (stars < 6) return maxPromotionKnights;
    return stars < 16 ? 2 : 1;
}

Number promotionPrice(int stars) {
    // Free up to 4 stars, then 10,000,000 at 5 and as much again for each further star.
    return toNumber(std::int64_t{stars} * 10'000'000 - 40'000'000);
}

int awakeStonesNeeded(int wakeNum) {
    return 200 + 101 * wakeNum;
}

Number elfStonesNeeded(int wakeNum) {
    const std::int64_t next = wakeNum + 1;
    return toNumber(1950 + 50 * next * next);
}

}  // namespace game::hiring
