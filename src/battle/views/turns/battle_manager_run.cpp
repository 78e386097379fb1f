// What follows a floor, and the free coin.

#include "battle/rules/floor_draws.h"
#include "battle/rules/run.h"
#include "battle/views/scene/controls.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/action_bar.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "home/rules/currencies.h"
#include "online/rules/time_manager.h"
#include "quests/rules/achieve_lead.h"
#include "skills/views/actions/skill_action.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

namespace {

constexpr float freeCoinInterval = 120;
// Limits the coins collected, not the coins shown: one that drifts past untouched uses up none of
// the five.
constexpr int freeCoinsPerRun = 5;
constexpr float freeCoinGoldPerFloor = 100;
/// The coin crosses from this x to its opposite, in real time.
constexpr float freeCoinEdge = 700;
constexpr float freeCoinCrossingTime = 30;

/// The game manager: inside the battle manager, that name means the scene's controller.
SDGameManager& run() {
    return gameManager();
}

void reportFloor(int floor) {
    logDebug("Battle success!");
    device().analytics->startLevel(cat(floor));
    device().analytics->event(cat("level", floor), cat(floor));
    HLAchieveLead::submitAchievement(floor);
    HLAchieveLead::reportScore(floor);
}

}  // namespace

void SDBattleManager::awake() {
    HLTimeManager::Instance().checkRealNetTime(false);
    callRepeating(freeCoinInterval, freeCoinInterval, [this] { showFreeCoin(); });
}

bool SDBattleManager::checkGameLose() {
    // all_of also holds for an empty list, which counts as a defeat because the dead leave this
    // list. The isDead test covers a knight that has fallen but is still listed.
    if (!std::ranges::all_of(remainingHeroUnits, [](const auto& knight) { return knight->isDead; })) return false;
    run().isGamePaused = true;
    BattleFail();
    return true;
}

void SDBattleManager::BattleFail() {
    if (!run().isGameFinished) gameManager->gameFail();
}

void SDBattleManager::BattleSuccess() {
    // The last knight fell with the last enemy. The floor is won if the team is revived.
    if (run().isGameFinished) return;
    const int floor = run().currentLevel;
    // Boss floors are tested first, and the game type before the draw, so event doors are drawn
    // only on other floors of the normal game. When a layer is shown, NextBattle is not called
    // from here.
    if (battle::isBossFloor(floor)) {
        run().isGamePaused = true;
        gameManager->showBonusLayer();
    } else if (run().gameType == SDConstants::GameType::Normal && battle::drawEventDoors(floor)) {
        gameManager->showEventLayer();
    } else {
        NextBattle();
    }
}

void SDBattleManager::NextBattle() {
    // Comes before passFloor, so the number reported is that of the floor just won.
    if (run().gameType == SDConstants::GameType::Normal) reportFloor(run().currentLevel);
    if (battle::passFloor() == battle::AfterFloor::End) return GameSuccess();
    for (const auto& knight : remainingHeroUnits) {
        for (const auto& skill : knight->_apController->skillGroups) skill->setUnused();
    }
    gameManager->playNextLevelAnim();
    gameManager->setCurrentLevel();
}

void SDBattleManager::GameSuccess() {
    if (!run().isGameFinished) gameManager->gameSuccess();
}

void SDBattleManager::reviveAllKnights() {
    startRoutine(IEReviveAllKnights());
}

// Replaces the whole team over 2.5 seconds (0.5 + 0.5 + 1.5). The paused and finished flags are
// cleared only at the end, and while either is set a waiting quickPass holds off.
Routine SDBattleManager::IEReviveAllKnights() {
    gameUIController->refreshSpeedBtn();
    SLEffectManager::Instance().playCommonEffectRevive(skilCastCenterPos->worldPosition());
    // The exchange empties the member before the first node is destroyed, so nothing can walk a
    // list of destroyed knights during the waits.
    for (const auto& knight : std::exchange(allHeroUnits, {})) knight->node().destroy();
    co_await seconds(0.5F);
    gameManager->setupHeroes();
    co_await seconds(0.5F);
    BattleInit();
    co_await seconds(1.5F);
    run().isGamePaused = run().isGameFinished = false;
    // If the last enemy died along with the last knight, BattleSuccess returned early because the
    // run was finished. It gets its second chance here, which works only after the flag is cleared
    // above.
    if (checkBattleSuccess()) BattleSuccess();
}

void SDBattleManager::quickPass(int extraFloors) {
    // While one request is waiting or running, further ones are dropped together with their
    // extraFloors.
    if (!quickPassing.running()) quickPassing = startRoutine(IEQuickPass(extraFloors));
}

// True while the player is choosing or while the bar awaits no action. If either side has nobody
// left, the floor is already decided and must not be skipped as well.
bool SDBattleManager::isBetweenActions() const {
    if (run().isGamePaused || run().isGameFinished) return false;
    if (remainingEnermyUnits.empty() || remainingHeroUnits.empty()) return false;
    return isWaitingPlayerAction || !actionBarManager->isWaitingAction;
}

Routine SDBattleManager::IEQuickPass(int extraFloors) {
    co_await until([this] { return isBetweenActions(); });
    if (isWaitingPlayerAction) endWaiting();
    cancelTurnSteps();
    actionBarManager->stopAction();
    remainingEnermyUnits.clear();
    // Raised before NextBattle, which takes the higher floor as the one won: from floor 7 with
    // extraFloors 3, floor 10 is passed. Calling NextBattle directly also leaves out the bonus and
    // event layers.
    run().currentLevel += extraFloors;
    NextBattle();
}

void SDBattleManager::showFreeCoin() {
    if (run().freeCoinGetTimes >= freeCoinsPerRun) return;
    freeCoin->setActive(true);
    freeCoin->position.x = freeCoinEdge;
    // hideFreeCoin stops no tween, so an earlier crossing could still be pulling at the coin when
    // the new one starts.
    killTweens(*freeCoin);
    moveTo(*freeCoin, {-freeCoinEdge, freeCoin->position.y}, freeCoinCrossingTime).ease(Ease::Linear).realTime();
}

void SDBattleManager::hideFreeCoin() {
    freeCoin->setActive(false);
}

void SDBattleManager::showFreeCoinAnim() {
    startRoutine(IEShowFreeCoinAnim());
}

Routine SDBattleManager::IEShowFreeCoinAnim() {
    constexpr float fadeTime = 0.2F;
    constexpr float flightTime = 0.5F;
    coinImg->setWorldPosition(freeCoin->worldPosition());
    // The previous flight left the image at 1.3 times its size.
    coinImg->setScale(1);
    coinImg->alpha = 0;
    fadeTo(*coinImg, 1, fadeTime);
    hideFreeCoin();
    co_await seconds(fadeTime);
    moveToWorld(*coinImg, goldTarget->worldPosition(), flightTime);
    co_await seconds(flightTime);
    fadeTo(*coinImg, 0, fadeTime);
    scaleTo(*coinImg, 1.3F, fadeTime);
    co_await seconds(fadeTime);
    // Paid only after the whole flight, 0.9 seconds (0.2 + 0.5 + 0.2), and by the floor at that
    // moment: floor 12 gives 1200.
    SDDataManager::AddCoin(Number(run().currentLevel) * freeCoinGoldPerFloor);
    ++run().freeCoinGetTimes;
}

Number SDBattleManager::getRandomEnemyCoin(int ratio) const {
    // There is nobody to draw from once the field is cleared, so the answer is 0.
    if (remainingEnermyUnits.empty()) return 0;
    const Number gold = battle::drawFrom(remainingEnermyUnits)->getUnitGoldRate();
    return gold * SDConstants::goldRatio * run().goldRate * static_cast<float>(ratio);
}

}  // namespace game
