/*
 * Supplies what the opening tutorial needs at its steps: missing gold, a knight to train with, and
 * the candidate and building to point at. The two choices work on positions and compare a value
 * computed for each, so they return an index and change nothing.
 */
#include "quests/rules/tutorial_gifts.h"

#include <algorithm>
#include <ranges>

#include "hiring/rules/recruits.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game::tutorial {

using namespace SDDataManager;

void topUpGold(const Number& price) {
    // With 200 gold and a price of 500 this adds 300; a player who can already pay gets nothing.
    if (GetCoin() < price) AddCoin(price - GetCoin());
}

void enlistMentor() {
    constexpr int mentorExp = 70;
    hiring::enlist({.id = mentorId(), .exp = mentorExp}, GetHeroDataByID(mentorId(), 0).name, 0);
}

int mentorId() {
    return knightIdOf(static_cast<int>(SDConstants::CareerType::Soldier), 1, 0);
}

// Needs at least one candidate, as std::ranges::max has no result for an empty range. On a tie the
// first place wins.
int strongestCandidate() {
    return std::ranges::max(std::views::iota(0, static_cast<int>(player().employers.size())), {}, [](int place) {
        const auto candidate = getEmployer(place);
        const Number exp = candidate->n_employerExp.number();
        const StatBlock stats =
            hiring::recruitStats({.id = candidate->employerId, .rarity = candidate->employerLv, .exp = exp});
        return Number::ConvertNumberToInt(
            getKnightPower(stats.HP, stats.STR, stats.MGDamage, stats.MP, getLevelByExp(exp)));
    });
}

int lowestBuilding() {
    return std::ranges::min(std::views::iota(0, buildingCount), {},
                            [](int index) { return getDecoLv(static_cast<SDConstants::BuildingType>(index)); });
}

}  // namespace game::tutorial
