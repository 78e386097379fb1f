#include "playtest/campaign/climb.h"

#include <iostream>

#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "battle/views/results/boss_game_success.h"
#include "battle/views/results/game_revive.h"
#include "battle/views/results/game_success.h"
#include "battle/views/select/level_select.h"
#include "frame/views/loading/loading_scene.h"
#include "home/rules/progress.h"

namespace playtest::campaign {
namespace {

using namespace game;

/// Seconds between looks at a battle that fights itself.
constexpr double glance = 2;
constexpr double longestFloor = 900;
constexpr int mostLooksAtTheBoss = 100;

void enter(Hands& hands, int firstFloor) {
    hands.tap("gameStartBtn");
    if (const int chapter = (firstFloor - 1) / battle::floorsPerChapter; chapter != battle::chapterOfBestFloor()) {
        // The carousel opens with the last open infinite chapter in the middle, or first while it is the first.
        const int infinite = chapter / battle::chaptersPerInfiniteChapter;
        const int card = infinite - std::max(0, SDDataManager::getUnlockedChapter() - 1);
        hands.tap("chapterSelectBtn");
        hands.tap(cat("card", card, "/chapter", chapter % battle::chaptersPerInfiniteChapter));
    }
    hands.tap(cat("block", (firstFloor - 1) % battle::floorsPerChapter / battle::floorsPerBlock + 1));
    hands.awaitScene("GameScene");
}

void takeTurn(Hands& hands) {
    // The help on fighting and, past the first dimension boss, on wards opens by itself once, and holds the battle.
    if (hands.tapAny({"BattleHelpPanel/fightBtn", "HelpPanel/closeBtn"})) return;
    const int best = SDDataManager::GetNewBestLevel();
    if (best >= battle::speedFloor && settings().battleSpeed == 0) hands.tapAny({"speedBtn"});
    if (best >= battle::autoBattleFloor && !settings().isAutoBattle) hands.tapAny({"autoBattleBtn"});
    if (settings().isAutoBattle) return hands.wait(glance);
    if (!hands.tapAny({"fightBtn", "enemies/optionSign", "chest1", "continueBtn"})) hands.wait(1);
}

/// A fight in which neither side can win, as when healing outlasts the damage, is left for a stronger team.
bool isStalemate(double floorBegan) {
    if (world().time().real - floorBegan <= longestFloor) return false;
    std::cout << cat("left floor ", gameManager().currentLevel, ", where neither side could win") << std::endl;
    return true;
}

/// From the battle's controls, or from its results.
void goHome(Hands& hands) {
    hands.backTo("homeBtn");
    hands.tap("homeBtn");
    hands.awaitScene("HomeScene");
}

}  // namespace

bool fightDimensionBoss(Hands& hands) {
    const int boss = SDDataManager::getUnlockedChapter();
    hands.tap("bossBtn");
    hands.tap("confirmButton");
    // The first time, the boss has its say before the battle.
    const auto begun = [] {
        return SLLoadingSceneController::isTransitingScene() || world().scenes().activeName() == "GameScene";
    };
    for (int looks = 0; !begun(); ++looks) {
        if (looks == mostLooksAtTheBoss) throw Blocked("the dimension boss's battle did not begin");
        if (!hands.answerInterruption()) hands.wait(1);
    }
    hands.awaitScene("GameScene");
    const double began = world().time().real;
    while (!shownPanel<HLBossGameSuccess>() && !isStalemate(began)) takeTurn(hands);
    goHome(hands);
    return SDDataManager::getUnlockedChapter() > boss;
}

int climb(Hands& hands, int firstFloor, const std::function<bool()>& hasArrived) {
    enter(hands, firstFloor);
    int floor = firstFloor;
    double floorBegan = world().time().real;
    while (!hasArrived() && !shownPanel<SDGameSuccess>()) {
        if (std::exchange(floor, gameManager().currentLevel) != gameManager().currentLevel)
            floorBegan = world().time().real;
        if (isStalemate(floorBegan)) break;
        shownPanel<HLGameRevive>() ? hands.tap("giveUpBtn") : takeTurn(hands);
    }
    const int won = gameManager().currentLevel - firstFloor;
    goHome(hands);
    return won;
}

}  // namespace playtest::campaign
