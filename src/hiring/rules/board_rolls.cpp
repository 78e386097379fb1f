/*
 * Fills every hire slot with a random candidate, in one of two ways. rollBoard draws experience
 * first and derives the level, then the stars, from it; rollHalfHourBoard draws the stars by
 * weight first and then experience to suit them. Both begin with a career, whose hire level limits
 * what follows, and hand the result to setEmployer.
 */
#include "hiring/rules/board_rolls.h"

#include <algorithm>
#include <numeric>

#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "hiring/rules/recruits.h"
#include "home/rules/buildings.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game::hiring {

void rollBoard() {
    const int castle = SDDataManager::getMainCastleLevel();
    for (int slot = 0; slot < SDConstants::maxHireNumPerTime; ++slot) {
        const int career = drawCareer();
        const Number exp = getRandomExpByLevel(SDDataManager::getMaxCareerLv(career));
        const int stars = getStarNumByLevel(SDDataManager::getLevelByExp(exp), castle);
        SDDataManager::setEmployer(slot, drawKnightId(career, stars), stars, exp, false);
    }
}

int getStarNumByLevel(int level, int mainCastleLevel) {
    constexpr int castleLevelsPerStep = 3;
    constexpr int lastOneStarLevel = 20;

    // Whole steps only: castle level 10 gives 3 steps, hence 0.015 for three stars, 0.08 for two
    // and 0.905 for one.
    const int steps = mainCastleLevel / castleLevelsPerStep;
    const float three = 0.005F * static_cast<float>(steps);
    // Above level 20 one star is ruled out and its share goes to two stars. This comes before the
    // tutorial check, so it holds during the tutorial too.
    if (level > lastOneStarLevel) return SDDataManager::getRandomRarityByProb(0, 1 - three, three, 0, 0);
    const float two = 0.01F * static_cast<float>(steps) + 0.05F;
    const float one = 1 - three - two;
    if (settings().tut_start_game == 0) return SDDataManager::getRandomRarityByProb(one, 0, 0, 0, 0);
    return SDDataManager::getRandomRarityByProb(one, two, three, 0, 0);
}

void rollHalfHourBoard(const StarWeights& weights) {
    // From March on this wraps.
    const int firstSeed = SDDataManager::getInteger(DateTime::now().format("MMddHHmmss")) * 10;
    for (int slot = 0; slot < SDConstants::maxHireNumPerTime; ++slot) {
        // Seeding for each slot makes a candidate independent of how many numbers the slots before
        // it drew. The factor of 10 above leaves room for ten slots before the seeds of the next
        // second begin.
        world().random().seed(firstSeed + slot);
        const int career = drawCareer();
        const int stars = getKnightRandomLevel(weights, SDDataManager::getMaxCareerLv(career));
        const int id = drawKnightId(career, stars);
        SDDataManager::setEmployer(slot, id, stars, getRandomExpByStars(stars), false);
    }
}

// The weights up to maxLevel are scaled to add up to 1: for weights 50, 30, 20 and a maxLevel of
// 3, index 2 gives 0.3. index counts from 1. A maxLevel of 0 gives 0 for every index.
float getNewProb(const StarWeights& weights, int index, int maxLevel) {
    if (maxLevel < index || maxLevel < 1 || maxLevel > maxPlainStars) return 0;
    if (maxLevel == 1) return 1;
    return weights.at(index - 1) / std::accumulate(weights.begin(), weights.begin() + maxLevel, 0.F);
}

int getKnightRandomLevel(const StarWeights& weights, int maxLevel) {
    // The upper bound is excluded, hence the + 1.
    if (gameManager().DEBUG_UNLOCK_ALL_CAREER) return world().random().range(1, maxPlainStars + 1);
    const auto chance = [&](int stars) { return getNewProb(weights, stars, maxLevel); };
    return SDDataManager::getRandomRarityByProb(chance(1), chance(2), chance(3), chance(4), chance(5));
}

Number getRandomExpByStars(int stars) {
    constexpr std::array<std::pair<int, int>, maxPlainStars> spans{
        {{0, 300}, {50, 500}, {300, 1000}, {500, 1500}, {1000, 2400}}};
    if (stars < 1 || stars > maxPlainStars) return 0;
    const int castle = SDDataManager::getMainCastleLevel();
    // One of two neighbouring numbers is even, so halving loses nothing: castle level 10 gives
    // 275, which lowers the one-star limit of 300.
    const int cap = castle * (castle + 1) * 5 / 2;
    const auto [from, to] = spans.at(stars - 1);
    return world().random().range(from, std::min(to, cap));
}

}  // namespace game::hiring
