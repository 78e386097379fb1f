/*
 * Gives each knight a single figure, health plus weighted attack, and judges prices against the
 * saving for the next battle seat. Both knight figures fill a StatBlock and end in the same sum,
 * so they can be compared; bestKnights ranks by the potential one. canSpare builds on
 * nextLockedSeat, and targetAsksFor on openMission.
 */
#include "playtest/campaign/judgement.h"

#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "frame/views/panel.h"
#include "home/rules/progress.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/levels.h"
#include "knights/rules/teams.h"
#include "quests/views/targets/main_target.h"

namespace playtest::campaign {

using namespace game;
using namespace SDDataManager;

double worthOf(const StatBlock& stats) {
    // Only the larger attack counts: 1000 HP with STR 50 and MGDamage 80 gives 1000 + 80 * 4 =
    // 1320.
    constexpr float attackWeight = 4;
    return Number::ConvertNumberToDouble(stats.HP + std::max(stats.STR, stats.MGDamage) * attackWeight);
}

double worthOf(const Knight& knight) {
    StatBlock stats;
    stats.initHeroData(*knight);
    return worthOf(stats);
}

double potentialOf(const Knight& knight) {
    StatBlock stats;
    stats.initHeroData(careerOf(knight->id), getMaxLvByRarity(starsOf(*knight)), boostedBaseStats(*knight),
                       knight->wakeNum);
    return worthOf(stats);
}

std::vector<Knight> bestKnights() {
    // A multimap keeps knights of equal worth, where a map would drop all but one.
    std::multimap<double, Knight, std::greater<>> ranking;
    for (const Knight& knight : GetHeroOwned().items()) ranking.emplace(potentialOf(knight), knight);
    std::vector<Knight> best;
    for (const auto& [worth, knight] : ranking | std::views::take(getCurrKnightBattleNum())) best.push_back(knight);
    return best;
}

std::optional<int> nextLockedSeat() {
    for (int seat = 0; seat < SDConstants::maxKnightBattleNum; ++seat) {
        if (!isBattleSeatUnlocked(seat)) return seat;
    }
    return std::nullopt;
}

bool canSpare(const Number& price) {
    constexpr float smallChange = 0.1F;
    if (GetCoin() < price) return false;
    const std::optional<int> seat = nextLockedSeat();
    // With the next seat at 1000, a price of 100 passes if it can be paid, while 300 needs 1300 in
    // hand. With no seat left to unlock, being able to pay is enough.
    return !seat || price <= battleSeatPrice(*seat) * smallChange || price + battleSeatPrice(*seat) <= GetCoin();
}

int lastOpenFloor() {
    return std::min((GetDimension() + 1) * battle::floorsPerChapter, battle::dimensionBossFloor());
}

const Mission* openMission() {
    const auto* target = findPanel<HLMainTarget>();
    // Points at what the panel holds, not at a copy, so it must not be kept after the panel goes.
    return target && !target->isMissionDone ? &target->targetMission : nullptr;
}

bool targetAsksFor(std::string_view missionKind) {
    const Mission* mission = openMission();
    return mission && mission->kind == missionKind;
}

}  // namespace playtest::campaign
