/*
 * Puts the battle and level selection screens into fixed states, each described by a Recipe and
 * named by an Entry. Most go through onFloor, which seats a team and begins a run before GameScene
 * opens, waits for the player's turn, and then runs the entry's own step. That step changes the
 * running fight through scene() and fight(), or ends the run directly. The level selection entries
 * open their panel through openLevelSelect instead. All of them write to the shared player,
 * settings and game manager, and nothing here puts the former values back.
 */
#include "battle/rules/run.h"
#include "battle/views/bonus/random_event.h"
#include "battle/views/scene/controls.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/select/level_select.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "gallery/entry.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "knights/rules/base_stats.h"
#include "playtest/items.h"
#include "playtest/knights.h"

namespace gallery {
namespace {

using namespace game;
using SDConstants::CareerType;
using SDConstants::GameType;

// Seats six knights either way: five special ones or five of the ordinary careers, and then the
// Angel. It also overwrites progress and coins, so an entry that needs other values must set them
// afterwards.
void seatVeterans(bool special = false) {
    if (special) {
        // The Mage first, so that the turn is its own.
        for (const int number : {4, 0, 1, 2, 3}) playtest::seatSpecialKnight(firstSpecialKnightId + number, 5);
    } else {
        playtest::seatKnight(CareerType::Soldier, 5);
        playtest::seatKnight(CareerType::Archer, 3);
        playtest::seatKnight(CareerType::Paladin, 4);
        playtest::seatKnight(CareerType::Mage, 6);
        playtest::seatKnight(CareerType::Priest, 2);
    }
    playtest::seatKnight(CareerType::Angel, 5);
    settings().Intro_Help = settings().autoBattleHint = settings().first_time_fail_game = settings().tut_start_game = 1;
    player().maxPassLevel = player().newBestLevel = 24;
    player().n_coin = Number(128400);
}

// Looks the controller up at each call, so no reference outlives its scene. The pointer is not
// checked: call this once GameScene has its controller.
SDGameController& scene() {
    return *SDGameController::Instance();
}

SDBattleManager& fight() {
    return *scene()._battleManager;
}

// Until this returns, the fight may still be on its way to the player's first action, and steps
// that tap or change units would come too early.
void awaitTurn(Driver& game) {
    game.waitUntil([] { return fight().isWaitingPlayerAction; }, 60);
}

/// A veteran team on its first turn of the floor, and then whatever `open` does.
Recipe onFloor(int floor, std::function<void(Driver&)> open = {}, GameType type = GameType::Normal,
               bool special = false) {
    // The closures copy the arguments, because they run long after onFloor has returned.
    return {.prepare =
                [=](Driver&) {
                    seatVeterans(special);
                    gameManager().DEBUG_GODLIKE = true;
                    battle::beginRun(type, floor);
                },
            .scene = "GameScene",
            .open =
                [=](Driver& game) {
                    awaitTurn(game);
                    // Calling an empty std::function throws, so an entry without a step of its
                    // own, such as battle/turn, stops at the awaited turn.
                    if (open) open(game);
                },
            .settle = 0.5};
}

// Wins by dealing every remaining enemy damage equal to its current HP. What follows the deaths
// takes time, so callers wait before they look at it or tap.
void winFloor() {
    fight().hideSkillDetail();
    fight().hideOptionalTarget();
    // Loops over a copy, so that a unit leaving the remaining ones as it dies cannot invalidate
    // the iteration.
    for (const auto& enemy : BattleUnits(fight().remainingEnermyUnits)) {
        enemy->_hpController->getDamaged(enemy->getUnitHP(), true, false);
    }
}

// Call this before the run is ended, as the callers do, so that the spoils are there for the
// result. Repeated ids add up: 10005 is granted three times, 10001 and 10021 twice, 10002 and
// 10009 once.
void earnSpoils() {
    SDDataManager::AddCoin(18250);
    for (const int id : {10001, 10001, 10002, 10005, 10005, 10005, 10021, 10021, 10009}) battle::grantMaterial(id);
}

void loseRun(Driver&) {
    earnSpoils();
    // Must precede gameFail: battle/revive calls the same method without clearing this flag, to
    // stop at the revival instead of the result.
    gameManager().canRevive = false;
    scene().gameFail();
}

// Seats the veterans first, so the panel is filled from their progress of 24. The panel is shown,
// then filled, then scrolled.
void openLevelSelect(Driver& game) {
    seatVeterans();
    panel<SDLevelSelect>().show();
    panel<SDLevelSelect>().initLevelSelect();
    panel<SDLevelSelect>().resetScollViewPosition(0.1F);
    game.wait(1);
}

Recipe inThirdRealm(const std::string& taps) {
    return {.open = [=](Driver& game) {
        // This recipe names no scene, so the script brings the game to the home screen first. The
        // realm and chapter are set before the panel is filled; seatVeterans, called on the way,
        // leaves both alone.
        game.play("include steps/settled-home.play");
        player().dimension = 11;
        player().unlockedChapter = 2;
        openLevelSelect(game);
        game.play(taps);
    }};
}

// One lone knight, without the veterans' progress or settings and without DEBUG_GODLIKE. It does
// not wait for the turn.
const Entry first("battle/first", {.prepare =
                                       [](Driver&) {
                                           playtest::seatKnight(CareerType::Soldier, 1);
                                           battle::beginRun(GameType::Normal, 1);
                                       },
                                   .scene = "GameScene"});
// Borrows only the preparation of onFloor: its open step would wait for the turn, and the opening
// of the floor would be over.
const Entry banner("battle/banner", {.prepare = onFloor(1).prepare, .scene = "GameScene", .settle = 0.5});
const Entry turn("battle/turn", onFloor(27));
const Entry specialTurn("battle/turn-special", onFloor(27, {}, GameType::Normal, true));
const Entry strike("battle/strike", onFloor(58, [](Driver& game) {
                       // Needs at least one living enemy, since front() on an empty list is
                       // undefined.
                       game.tapAt(fight().remainingEnermyUnits.front()->EffectPlayPos->worldPosition());
                   }));
const Entry potionTarget("battle/potion-target", onFloor(27, [](Driver& game) {
                             // The potions are given once the turn has come, and before the panel
                             // that lists them is opened.
                             playtest::giveItems("potion", 10019, 2);
                             game.play("tap potionBtn\n tap HLPotionPanel/cell0\n tap useBtn\n wait 0.5");
                         }));
// Spreads the states over three knights, with two on the third. The at() calls throw if fewer than
// three remain. The sleep count is set before its state is shown.
const Entry boss("battle/boss", onFloor(40, [](Driver&) {
                     const BattleUnits& knights = fight().remainingHeroUnits;
                     knights.at(0)->showTauntState();
                     knights.at(2)->showShield();
                     knights.at(2)->showRageState();
                     knights.at(1)->sleepStateLastTimes = 2;
                     knights.at(1)->showSleepState();
                 }));
const Entry bossDrops("battle/boss-drops", onFloor(310, [](Driver& game) {
                          winFloor();
                          game.wait(0.8);
                      }));
const Entry hints("battle/hints", onFloor(50, [](Driver& game) {
                      // Switched on directly, whatever settings().autoBattleHint holds;
                      // seatVeterans has set that to 1.
                      fight().gameUIController->autoBattleHint->setActive(true);
                      fight().showFreeCoin();
                      game.wait(20);
                  }));
const Entry wards("battle/wards", onFloor(
                                      569,
                                      [](Driver& game) {
                                          game.play("tap closeBtn\n wait 0.5");
                                          // Each enemy passes its own hasMagicShield, so the
                                          // animation follows the kind of ward it carries.
                                          for (const auto& enemy : fight().remainingEnermyUnits)
                                              enemy->showPhysReduceAnim(enemy->hasMagicShield);
                                      },
                                      GameType::Normal));
const Entry victory("battle/victory", onFloor(20, [](Driver& game) {
                        winFloor();
                        game.wait(0.8);
                    }));
const Entry chests("battle/chests", onFloor(20, [](Driver& game) {
                       winFloor();
                       settings().lastBonusSpeed5Time = todayText();
                       // The script holds until chest1 exists, as the chests come some time after
                       // the last enemy falls.
                       game.play("until chest1\n tap chest1\n wait 0.5");
                   }));
const Entry doors("battle/doors", onFloor(12, [](Driver&) {
                      fight().hideSkillDetail();
                      scene().showEventLayer();
                  }));
const Entry event("battle/event", onFloor(12, [](Driver& game) {
                      fight().hideSkillDetail();
                      // Set before the door is tapped, so that the event behind it does not vary
                      // between good and bad.
                      gameManager().alwaysGoodEvent = true;
                      scene().showEventLayer();
                      game.play("tap leftDoorBtn");
                  }));
const Entry revive("battle/revive", onFloor(27, [](Driver&) {
                       settings().isAutoHang = true;
                       scene().gameFail();
                   }));
const Entry result("battle/result", onFloor(27, [](Driver& game) {
                       settings().isAutoHang = true;
                       loseRun(game);
                   }));
const Entry mountainResult("battle/result-mountain", onFloor(
                                                         1,
                                                         [](Driver&) {
                                                             // The run began on floor 1; raising the level just
                                                             // before the defeat gives the result of a climb to
                                                             // 35 without playing it.
                                                             gameManager().currentLevel = 35;
                                                             scene().gameFail();
                                                         },
                                                         GameType::Mountain));
const Entry climbResult("battle/result-victory", onFloor(100, [](Driver&) {
                            earnSpoils();
                            // One past the floor the run began on, set before the success is
                            // reported.
                            gameManager().currentLevel = 101;
                            scene().gameSuccess();
                        }));
const Entry bossResult("battle/result-boss", onFloor(1, [](Driver&) {
                           // Changed only after the turn has come: the floor itself is set up as
                           // Normal, and just the ending is handled as a DimensionBoss run.
                           gameManager().gameType = GameType::DimensionBoss;
                           earnSpoils();
                           scene().gameSuccess();
                       }));
const Entry bossDefeat("battle/result-boss-loss", onFloor(1, [](Driver&) {
                           gameManager().gameType = GameType::DimensionBoss;
                           scene().gameFail();
                       }));
const Entry gates("battle/gates", {.prepare =
                                       [](Driver& game) {
                                           game.play("include steps/settled-home.play");
                                           // Written after the script has settled the home screen,
                                           // and before HomeScene is opened for the entry.
                                           player().maxPassLevel = player().newBestLevel = 500;
                                       },
                                   .scene = "HomeScene",
                                   .open = [](Driver& game) { game.dragFrom({200, 300}, {-650, 0}, false); }});
const Entry levels("battle/levels", {.open = openLevelSelect});
const Entry chapters("battle/chapters", inThirdRealm("tap chapterSelectBtn"));
const Entry chapterList("battle/chapter-list", inThirdRealm("tap chapterSelectBtn\n wait 1\n tap listTab"));
const Entry closedChapter("battle/levels-closed", {.open = [](Driver& game) {
                              openLevelSelect(game);
                              // Calls the handler directly instead of tapping, so it does not
                              // depend on where the button lies or whether it is in view.
                              panel<SDLevelSelect>().levelBtnTapped(1);
                          }});

}  // namespace
}  // namespace gallery
