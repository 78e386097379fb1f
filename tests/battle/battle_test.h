/*
 * Lets a test play a real battle through the playtest driver. `enter` begins a run, jumps to the
 * battle scene and hands over to `awaitTurn`, which runs the game until the fight waits for the
 * player. `scene`, and through it `fight`, `knight` and `enemy`, reach the live battle, so they
 * are for use after `enter`.
 */
#pragma once

#include <gtest/gtest.h>

#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "playtest/driver.h"
#include "playtest/knights.h"

namespace game {

using playtest::seatKnight;
using SDConstants::CareerType;
using SDConstants::GameType;

/// The real battle scene, for a player who has seen its first-time panels.
class BattleTest : public testing::Test {
protected:
    explicit BattleTest(const playtest::Setup& setup = {.options = {.language = "en"}}) : game(setup) {
        settings().Intro_Help = settings().first_time_fail_game = settings().tut_start_game = 1;
    }

    static SDGameController& scene() { return *SDGameController::Instance(); }
    static SDBattleManager& fight() { return *scene()._battleManager; }
    static SDBattleUnit& knight(int index = 0) { return *fight().allHeroUnits.at(index); }
    // Needs an enemy still standing, and gives another one once the first has left the list.
    static SDBattleUnit& enemy() { return *fight().remainingEnermyUnits.front(); }
    static int currentFloor() { return gameManager().currentLevel; }

    /// Runs up to the first turn of a knight. An empty team gets a strong Soldier.
    void enter(int floor, GameType type = GameType::Normal) {
        // A test that wants its own team seats it before calling `enter`.
        if (player().heroesOwned.empty()) seatKnight(CareerType::Soldier, 5, 20);
        // Comes before the jump, so that the scene opens on this run.
        battle::beginRun(type, floor);
        game.jumpToScene("GameScene");
        awaitTurn();
    }

    void awaitTurn() {
        await([] { return fight().isWaitingPlayerAction; });
    }

    void await(const std::function<bool()>& condition) {
        // Throws instead of recording a failure, so a stalled battle ends the test at once, even
        // from inside a helper.
        if (!game.waitUntil(condition, 60)) throw std::runtime_error("the battle has stalled");
    }

    void tap(const SDBattleUnit& unit) { game.tapAt(unit.EffectPlayPos->worldPosition()); }

    static void slay(BattleUnits units) {
        // The damage equals the HP left: a unit at 37 takes 37.
        for (const auto& unit : units) unit->_hpController->getExtraDamaged(unit->_hpController->CurrentHp, false);
    }

    playtest::Driver game;
};

}  // namespace game
