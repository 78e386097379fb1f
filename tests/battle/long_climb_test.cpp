// Hundreds of floors on auto battle at x4. A team that falls is woken and revived, so it is always near its limit and
// has use for every skill.

#include "battle/views/results/game_revive.h"
#include "battle/views/turns/action_bar.h"
#include "battle/views/turns/action_panel.h"
#include "battle_test.h"
#include "skills/views/actions/skill_action.h"

namespace game {
namespace {

using enum CareerType;

// The seed also names the test instance, so two expeditions cannot share one. The field floors is
// a count: {1, 6, 120} plays floors 6 to 125 and stops on reaching 126.
struct Expedition {
    int seed;
    int firstFloor;
    int floors;
    std::vector<CareerType> team;
};

class LongClimb : public BattleTest, public testing::WithParamInterface<Expedition> {
protected:
    /// Real seconds. Nothing in a battle takes this long between two actions.
    static constexpr double longestLull = 10;
    // Also in real seconds. Where longestLull catches a battle in which nothing moves, this
    // catches one whose actions go on without the floor ending.
    static constexpr double longestFloor = 900;

    LongClimb() : BattleTest({.options = {.language = "en"}, .seed = cat(GetParam().seed)}) {}

    // Covers both sides and passes over empty places in the list. It gives a count and not a flag
    // because the test also rejects two actions at once.
    static int actionsUnderWay() {
        int count = 0;
        for (const auto& unit : fight().allUnits) {
            if (!unit) continue;
            for (const auto& skill : unit->_apController->skillGroups) count += skill->isProcessing ? 1 : 0;
        }
        return count;
    }

    /// The bar stands still, with the icon of the acting fighter furthest along.
    static bool barAgreesWithRotation() {
        const SDActionBarManager& bar = *fight().actionBarManager;
        // Needs at least one icon, since the maximum of an empty range is undefined. Between icons
        // that are level, the first in the list leads.
        const auto leader = std::ranges::max(bar.allActionUnit, {}, [](const auto& icon) { return icon->travelled; });
        return bar.isWaitingAction && leader->_battleUnit == fight().currentActionUnit;
    }

    static void rally() {
        for (const auto& record : player().heroesOwned) record->wakeNum = record->wakeNum * 2 + 1;
        scene().gameReviveLayer->hide();
        fight().reviveAllKnights();
    }
};

TEST_P(LongClimb, NeverStallsAndKeepsTheBarInStep) {
    const Expedition& plan = GetParam();
    for (const CareerType career : plan.team) seatKnight(career, 5);
    // Opens the gates that would end the climb: floor 300 asks for dimension 3, and the highest
    // floor reached here is 541.
    player().dimension = player().unlockedChapter = 10;
    settings().firstTimePass100 = 1;
    settings().isAutoBattle = true;
    settings().battleSpeed = 2;
    // The time left at x4 runs down in play, and at its end the battle falls back to x2. The stock
    // has to outlast the climb, which the last line of the test confirms.
    settings().speed3LeftTime = 1'000'000;
    battle::beginRun(GameType::Normal, plan.firstFloor);
    game.jumpToScene("GameScene");

    const Time& time = world().time();
    double lastAction = time.real;
    double floorBegan = time.real;
    while (currentFloor() < plan.firstFloor + plan.floors) {
        // Read before the step, so that a change of floor shows and a failure names the floor on
        // which the step began.
        const int floor = currentFloor();
        game.step();
        if (currentFloor() != floor) floorBegan = time.real;
        // An offer already on its way out is passed over, or the following steps would rally the
        // same team again.
        if (const auto* offer = shownPanel<HLGameRevive>(); offer && !offer->closing()) rally();
        if (const int actions = actionsUnderWay()) {
            lastAction = time.real;
            ASSERT_EQ(actions, 1) << "on floor " << floor;
            ASSERT_TRUE(gameManager().isGameFinished || barAgreesWithRotation()) << "on floor " << floor;
        }
        ASSERT_LT(time.real - lastAction, longestLull) << "on floor " << floor;
        ASSERT_LT(time.real - floorBegan, longestFloor) << "on floor " << floor;
    }
    EXPECT_EQ(time.scale, 4);
}

// All four begin above floor 5, because a lost climb offers a revive only from floor 6.
INSTANTIATE_TEST_SUITE_P(Battle, LongClimb,
                         testing::Values(Expedition{1, 6, 120, {Soldier, Mage, Priest, Archer, Paladin, Thief}},
                                         Expedition{2, 61, 120, {Tramp, Elf, Angel, Thief, Soldier, Archer}},
                                         Expedition{3, 471, 70, {Mage, Priest, Angel, Tramp, Elf}},
                                         Expedition{4, 11, 50, {Tramp}}),
                         [](const auto& info) { return cat("Seed", info.param.seed); });

}  // namespace
}  // namespace game
