/*
 * Checks who acts next in a battle and whom an action may hit. A sparring match with chosen speeds
 * gives a predictable order, which is read back as a string of seat numbers, so "210" means that
 * seat 2 moved first and seat 0 last. Sleep, death, a rebuilt bar and a vanished fighter then
 * disturb that order, and taunting redirects the enemies' blows.
 */
#include "battle/views/turns/action_bar.h"
#include "battle/views/unit/stat_sheets.h"
#include "battle_test.h"
#include "skills/views/actions/skill_action.h"

namespace game {
namespace {

class Turns : public BattleTest {
protected:
    /// Three knights and an enemy who cannot hurt one another. The enemy is the slowest.
    void spar(const std::array<int, 3>& speeds) {
        for (int seat = 0; seat < 3; ++seat) seatKnight(CareerType::Soldier, 1);
        gameManager().DEBUG_GODLIKE = true;
        enter(1);
        // Speeds can be set only once the floor has placed its units. BattleInit is then called
        // again so that the turns follow the new values.
        enemy()._enemyController->SPEED = 0;
        enemy()._enemyController->DmgReduction = 100;
        for (int seat = 0; seat < 3; ++seat) knight(seat)._heroController->SPEED = speeds.at(seat);
        fight().BattleInit();
    }

    /// Plays that many knights' turns, and gives their seats.
    std::string playTurns(int count) {
        std::string seats;
        for (int turn = 0; turn < count; ++turn) {
            awaitTurn();
            seats += cat(fight().currentActionUnit->posIndex);
            tap(enemy());
            // Waits until the tap is taken; otherwise the next awaitTurn would see the same turn
            // and count its knight twice.
            await([] { return !fight().isWaitingPlayerAction; });
        }
        return seats;
    }

    static void putToSleep(SDBattleUnit& unit, int turns) {
        unit._currentSleepState = SDConstants::SleepType::Sleep;
        unit.sleepStateLastTimes = turns;
    }
};

TEST_F(Turns, GoBySpeedAndPassOverTheDeadAndTheSleeping) {
    spar({1, 1, 2});
    // Seats 0 and 1 are equally fast, and seat 1 goes first. Asleep for one turn, it is missing
    // from the first round only: 2, 0, then 2, 1, 0.
    EXPECT_EQ(playTurns(3), "210");
    putToSleep(knight(1), 1);
    EXPECT_EQ(playTurns(5), "20210");
    // Lifted just for the kill and restored so that the sparring can go on.
    gameManager().DEBUG_GODLIKE = false;
    slay({knight(2)});
    gameManager().DEBUG_GODLIKE = true;
    EXPECT_EQ(playTurns(4), "1010");
}

TEST_F(Turns, GoOnWhenEverybodyHasSlept) {
    spar({3, 2, 1});
    for (const auto& unit : fight().allUnits) putToSleep(*unit, 2);
    world().time().scale = 4;
    EXPECT_EQ(playTurns(6), "012012");
}

TEST_F(Turns, ANewFloorDropsTheTurnThatTheOldBarHandedOut) {
    spar({3, 2, 1});
    // Takes a turn from the old bar and rebuilds the bar at once. If that turn survived, the order
    // would not start afresh with seat 0.
    fight().showNextActionUnit();
    fight().startActionBar(currentFloor());
    fight().BattleInit();
    EXPECT_EQ(playTurns(3), "012");
}

TEST_F(Turns, AnIconWhoseFighterHasLeftTheFieldHandsOutNoTurn) {
    enter(1);
    SDActionBarManager& bar = *fight().actionBarManager;
    // Hands the enemies to the bar and empties the field's list in one go, then destroys the
    // fighter's node, so the icon runs on with nobody behind it.
    bar.ActionInit(std::exchange(fight().remainingEnermyUnits, {}));
    fight().allEnermyUnits.front()->node().destroy();
    game.wait(2);
    EXPECT_FALSE(bar.isWaitingAction);
}

TEST_F(Turns, EnemiesGoForWhoeverTaunts) {
    spar({3, 2, 1});
    knight(1)._currentTauntState = SDConstants::TauntType::Taunt;
    // The enemy is slowest, so its move comes after three knights' turns. Four rounds make a lucky
    // choice of target unlikely.
    for (int round = 0; round < 4; ++round) {
        playTurns(3);
        await([] { return !fight().currentActionUnit->isHero(); });
        EXPECT_EQ(fight().targetUnit.get(), &knight(1));
    }
}

TEST_F(Turns, OnlyAMarkedTargetTakesTheTapAndNotTooSoon) {
    spar({3, 2, 1});
    awaitTurn();
    game.play("tap TauntBtn");
    // A target that is not marked gives a hint and keeps the turn. The right one is ignored too
    // until half a second has passed.
    tap(knight(1));
    EXPECT_TRUE(game.waitUntil([&] { return game.shows({T("C7Knight41"), true}); }, 0.2));
    tap(knight(0));
    EXPECT_TRUE(fight().isWaitingPlayerAction);
    game.wait(0.5);
    tap(knight(0));
    EXPECT_FALSE(fight().isWaitingPlayerAction);
    EXPECT_EQ(fight().currentSkill->skillIndex, SkillId::Taunt);
}

}  // namespace
}  // namespace game
