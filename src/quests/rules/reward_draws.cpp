/*
 * Draws random knights and wheel prizes. A knight is drawn in steps: a career, then the stars,
 * then an id that fits both and experience from the range for those stars. The wheel puts each
 * prize into a bag as often as its odds demand and picks one entry.
 */
#include "quests/rules/reward_draws.h"

#include <array>

#include "engine/scene/world.h"
#include "frame/rules/game_manager.h"
#include "knights/rules/careers.h"

namespace game {
namespace {

struct ExpRange {
    int from;
    int to;
};
/// By stars.
using ExpRanges = std::array<ExpRange, 5>;

constexpr ExpRanges usualExp{{{0, 100}, {100, 325}, {325, 675}, {675, 1750}, {1750, 2475}}};
constexpr ExpRanges weeklyExp{{{0, 100}, {71, 325}, {596, 675}, {676, 3050}, {3051, 5950}}};

// The bag must not be empty, since at() throws when there is no entry to return.
int pick(const std::vector<int>& bag) {
    return bag.at(world().random().range(0, static_cast<int>(bag.size())));
}

int drawCareer() {
    if (gameManager().DEBUG_UNLOCK_ALL_CAREER) return world().random().range(0, SDDataManager::careerCount);
    const std::vector<int> careers = SDDataManager::getUnlockedCareers();
    return careers.empty() ? static_cast<int>(SDConstants::CareerType::Soldier) : pick(careers);
}

Number getRandomExpByLevel(const ExpRanges& ranges, int stars) {
    // Stars run from 1 to 5 and the ranges from 0, so 4 stars read entry 3; other values make at()
    // throw.
    const ExpRange& range = ranges.at(stars - 1);
    return world().random().range(range.from, range.to);
}

Recruit drawKnight(int career, int stars, const ExpRanges& ranges) {
    return {.id = hiring::drawKnightId(career, stars), .rarity = stars, .exp = getRandomExpByLevel(ranges, stars)};
}

}  // namespace

Recruit rewards::getRandomRareKnight(int stars) {
    return drawKnight(drawCareer(), stars, usualExp);
}

Recruit rewards::getRandomWeeklyKnight(bool fiveStarsOnly) {
    constexpr int fiveStarPercent = 20;
    const int career = drawCareer();
    const bool lucky = world().random().range(0, 100) < fiveStarPercent;
    return drawKnight(career, lucky || fiveStarsOnly ? 5 : 4, weeklyExp);
}

int SDDataManager::getLuckyWheelProb(std::span<const float> odds) {
    std::vector<int> bag;
    for (int prize = 0; prize < std::ssize(odds); ++prize) {
        // Odds of 0.25 give 25 entries, and 0.125 gives 13, as the loop runs while entries is
        // below 12.5. The odds needn't add up to 1, because the pick is relative to the bag's
        // size.
        for (int entries = 0; static_cast<float>(entries) < odds[prize] * 100; ++entries) bag.push_back(prize);
    }
    return pick(bag);
}

}  // namespace game
