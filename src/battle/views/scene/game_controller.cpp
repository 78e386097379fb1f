/*
 * Stages a battle from the loading of its scene to its result. `start()` places the knights and
 * shows the floor's banner, after which `setCurrentLevel()` brings in the enemies and
 * `IEBattleStart()` hands over to the battle manager. Bonus and event layers come between floors
 * and return control through `NextBattle()`. At the end `gameSuccess()` or `gameFail()` opens the
 * fitting panel, with a revive offered first after some defeats. The floor, the game type and the
 * run's flags are shared through `gameManager()`.
 */
#include "battle/views/scene/game_controller.h"

#include "battle/rules/floor_draws.h"
#include "battle/rules/run.h"
#include "battle/views/bonus/bonus_chests.h"
#include "battle/views/bonus/random_event.h"
#include "battle/views/results/boss_game_success.h"
#include "battle/views/results/game_revive.h"
#include "battle/views/results/game_success.h"
#include "battle/views/scene/controls.h"
#include "battle/views/scene/field.h"
#include "battle/views/scene/help_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/helper.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/widgets/camera_shake.h"
#include "frame/views/widgets/object_pool.h"
#include "home/rules/progress.h"
#include "knights/rules/teams.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

using SDConstants::GameType;

namespace {

constexpr float bannerTime = 3;
// Longer than an enemy's entrance, which takes 0.2 seconds of waiting and 0.3 of growing, so they
// stand at full size when the battle begins.
constexpr float enemyEntranceTime = 1;
constexpr int highlightedStars = 5;
constexpr int autoBattleHintFloor = 5;
constexpr int badgeHintFloor = 50;
// The revive offer starts on floor 6.
constexpr int lastFloorWithoutRevive = 5;

/// `number` is the floor's as it is to be written; the dimension boss has `separator` and its own number instead.
std::string floorTitle(const std::string& number, std::string_view separator) {
    switch (gameManager().gameType) {
        case GameType::Hut: return cat(T("SMALL_HOUSE"), ' ', number, T("F"));
        case GameType::Mountain: return cat(T("MOUNTAIN_BACK"), ' ', number, T("F"));
        case GameType::DimensionBoss: return cat(T("C7PassLv9"), separator, SDDataManager::getUnlockedChapter() + 1);
        default: return number + T("F");
    }
}

/// Makes a fighter at `place`, drawn in front of those who stand further back.
SDBattleUnit& addFighter(Node& side, std::string name, Vec2 place, SDBattleUnit::Template kind) {
    // Counts those with a higher y, who stand further back, and the new fighter goes in right
    // after them. The fourth knight, at -128, has only the one at 48 behind it and takes index 1.
    // The count comes before the node is added, while its place is still unset.
    const auto behind =
        std::ranges::count_if(side.children(), [&](Node* other) { return other->position.y > place.y; });
    Node& node = side.addChild(std::move(name));
    node.setSiblingIndex(static_cast<int>(behind));
    node.position = place;
    // Stays hidden until the caller has set it up: knights appear at once, enemies after a short
    // wait.
    node.setActive(false);
    return node.add<SDBattleUnit>(kind);
}

bool anyLivingKnight(const SDBattleManager& battle, bool SDBattleUnit::* trait) {
    // Looks only at the remaining knights, so a trait stops counting when its last bearer has
    // fallen.
    return std::ranges::any_of(battle.remainingHeroUnits, [trait](const auto& knight) { return (*knight).*trait; });
}

}  // namespace

void loadBattleScene() {
    SLLoadingSceneController::LoadScene("GameScene");
}

void returnHomeFromBattle() {
    SLLoadingSceneController::LoadScene("HomeScene");
    gameManager().isShowInteAds = true;
}

SDGameController* SDGameController::Instance() {
    return findPanel<SDGameController>();
}

void SDGameController::awake() {
    sound().ChangeMusicTo(cat("musicGameScene", world().random().range(1, 4)));
}

void SDGameController::start() {
    if (settings().Intro_Help == 0) {
        // Set as the help opens, so it comes up by itself only once.
        settings().Intro_Help = 1;
        introPanel->show();
    }
    registerGameObjectPoolEffects();
    // Must come before the march, which moves the knights it finds under `heroParent`.
    setupHeroes();
    marchKnights(360, 2.2F);
    playLevelStartAnim();
    startRoutine(IEStartGame());
}

void SDGameController::registerGameObjectPoolEffects() {
    SLEffectManager::Instance().registerEffects(node().addChild("effects").add<SLGameObjectPool>());
}

void SDGameController::setupHeroes() {
    const std::vector<int> team = SDDataManager::GetHeroTeam();
    int placed = 0;
    for (int seat = 0; seat < std::ssize(team); ++seat) {
        // A 0 is an empty seat. The knights close up over it on the field but keep their seat
        // numbers: a team of 0, 7, 9 stands on places 0 and 1 with `posIndex` 1 and 2.
        if (team[seat] == 0) continue;
        SDBattleUnit& knight = addFighter(*heroParent, cat("HERO", team[seat]), battle::HeroPositions.at(placed++),
                                          SDBattleUnit::Template::Knight);
        knight.posIndex = seat;
        knight.initHeroController(team[seat]);
        // Only exactly five stars light the background, not more.
        knight.lightBg->setActive(knight.getUnitLEVEL() == highlightedStars);
        knight.setActive(true);
    }
}

void SDGameController::marchKnights(float distance, float duration) {
    for (SDBattleUnit* knight : heroParent->getAllInChildren<SDBattleUnit>()) {
        knight->playWalkAnimation(distance, duration);
    }
}

void SDGameController::setupEnemies(int currLevel) {
    // Hides the rings of the floor before, which may have had more enemies than this one.
    for (const auto& ring : EnemyPosBgEffect) ring->color.a = 0;
    if (battle::isBossFloor(currLevel)) return setupBoss(currLevel);
    int index = 0;
    for (const int id : battle::drawEnemies(currLevel)) addEnemy(id, index++, false);
}

void SDGameController::setupBoss(int currLevel) {
    addEnemy(battle::drawBoss(currLevel), 0, true);
    sound().playBossCominEffect();
}

void SDGameController::addEnemy(int enemyId, int index, bool isBoss) {
    // A boss has a place of its own but still uses ring 0. For other enemies the index must stay
    // below five, the number of places.
    const Vec2 place = isBoss ? battle::bossPosition : battle::EnemyPositions.at(index);
    Image& ring = *EnemyPosBgEffect.at(index);
    ring.node().position = place;
    ring.color = Color::white();
    // The ring shows before the enemy does, holds for 0.4 seconds and is gone after one second,
    // just as the battle begins.
    fadeTo(ring, 0, 0.6F).delay(0.4F);
    const auto kind = isBoss ? SDBattleUnit::Template::Boss : SDBattleUnit::Template::Enemy;
    SDBattleUnit& enemy = addFighter(*enemyParent, cat("ENEMY", enemyId, "POS", index), place, kind);
    // Numbered on from the knights' seats, so that the two sides don't share an index.
    enemy.posIndex = SDConstants::maxKnightBattleNum + index;
    enemy.initEnemyController(enemyId);
    startRoutine(IEShowEnemyBornAnim(enemy));
}

Routine SDGameController::IEShowEnemyBornAnim(Ref<SDBattleUnit> unit) {
    co_await seconds(0.2F);
    unit->setActive(true);
    // Shrunk in the same step that shows it, so the enemy grows from nothing instead of flashing
    // up at full size.
    unit->node().setScale(0);
    scaleTo(unit->node(), 1, 0.3F).ease(Ease::OutBack);
}

void SDGameController::checkHeroesStatus() {
    // The three flags are worked out afresh, so each can turn off again as well as on.
    gameManager().showEnemyState = anyLivingKnight(*_battleManager, &SDBattleUnit::showEnemyBlood);
    for (const auto& enemy : _battleManager->remainingEnermyUnits) enemy->_hpController->checkIfShowHpStatus();
    gameManager().openAllBonus = anyLivingKnight(*_battleManager, &SDBattleUnit::openAllBonus);
    gameManager().alwaysGoodEvent = anyLivingKnight(*_battleManager, &SDBattleUnit::alwaysGoodEvent);
}

void SDGameController::playLevelStartAnim() {
    gameManager().isGamePaused = false;
    // Read by `gameFail()`, which makes no revive offer without it.
    gameManager().canRevive = true;
    const int floor = gameManager().currentLevel;
    // The banner pads the number and `levelText` doesn't: floor 7 is 07 on the one and 7 on the
    // other.
    levelStarttext->setText(floorTitle(ROHelper::twoDigits(floor), "- "));
    levelText->setText(floorTitle(cat(floor), " "));
    ShowStartAnimation();
    setupBackgroundImg();
}

void SDGameController::ShowStartAnimation() {
    levelStartAnim->setActive(true);
}

void SDGameController::setupBackgroundImg() {
    const int index = battle::sceneryIndex(gameManager().gameType, gameManager().currentLevel);
    const Sprite picture = cat("Battle/background/", index);
    // Set before the early return, so the next block's picture is named even when this floor keeps
    // the current one.
    backgroundImg->upcoming = {
        cat("Battle/background/", battle::nextSceneryIndex(gameManager().gameType, gameManager().currentLevel))};
    // Floors of one block share a picture, so the specks drift on between them without starting
    // again.
    if (backgroundImg->sprite() == picture) return;
    backgroundImg->setSprite(picture);
    showParticle(index);
}

void SDGameController::showParticle(int index) {
    backgroundParticles->emitter = battle::weather(index);
    backgroundParticles->clear();
    // Runs the weather ahead by the longest life of a speck, so the air is already full when the
    // scene appears.
    backgroundParticles->simulate(backgroundParticles->emitter.life.high);
}

Routine SDGameController::IEStartGame() {
    // The knights' march of 2.2 seconds ends within this wait, before the enemies come.
    co_await seconds(bannerTime);
    setCurrentLevel();
}

void SDGameController::setCurrentLevel() {
    levelText->setText(floorTitle(cat(gameManager().currentLevel), " "));
    _levelBarManager->setUpLevelAnim();
    // Clears the last floor's enemies before new ones are added, since drawing order is worked out
    // from the children already there.
    enemyParent->destroyChildren();
    setupEnemies(gameManager().currentLevel);
    startRoutine(IEBattleStart());
}

Routine SDGameController::IEBattleStart() {
    co_await seconds(enemyEntranceTime);
    _battleManager->BattleInit();
    checkAutoBattleHint();
    checkBadgeHint();
}

void SDGameController::checkAutoBattleHint() {
    // Comes back at each battle start until auto battle is first used, once the record reaches
    // floor 5.
    const bool due = settings().autoBattleHint == 0 && SDDataManager::GetMaxPassLevel() >= autoBattleHintFloor;
    _battleManager->gameUIController->autoBattleHint->setActive(due);
}

void SDGameController::checkBadgeHint() {
    const bool due = settings().badgeHint == 0 && gameManager().currentLevel == badgeHintFloor;
    // Marked as seen when it shows, so the next battle start finds it no longer due and hides it.
    if (due) settings().badgeHint = 1;
    badgeHint->setActive(due);
}

void SDGameController::playNextLevelAnim() {
    setupBackgroundImg();
    marchKnights(110, 0.8F);
    startRoutine(IEPlayNextLevelAnim());
}

Routine SDGameController::IEPlayNextLevelAnim() {
    constexpr float stepTime = 0.3F;
    imgBlack->setActive(true);
    // The last fade left this at alpha 0, so it has to be black again before it lifts. The three
    // steps then take 0.9 seconds.
    imgBlack->color = Color::black();
    for (const float alpha : {0.7F, 0.5F, 0.F}) {
        fadeTo(*imgBlack, alpha, stepTime);
        co_await seconds(stepTime);
    }
    imgBlack->setActive(false);
}

void SDGameController::showBonusLayer() {
    startRoutine(IEShowBonusLayer());
}

Routine SDGameController::IEShowBonusLayer() {
    co_await seconds(1);
    gameBonusLayer->show();
    gameBonusLayer->InitAllBonus();
}

void SDGameController::hideBonusLayer() {
    gameBonusLayer->hide();
    // Cleared before the next battle is called for, so that it doesn't begin paused.
    gameManager().isGamePaused = false;
    _battleManager->NextBattle();
}

void SDGameController::showEventLayer() {
    gameEventLayer->setActive(true);
    gameEventLayer->InitEvent();
}

void SDGameController::hideEventLayer() {
    gameEventLayer->setActive(false);
    _battleManager->NextBattle();
}

void SDGameController::showWhiteFadeOutEffect() {
    startRoutine(IEShowWhiteFadeOutEffect());
}

Routine SDGameController::IEShowWhiteFadeOutEffect() {
    constexpr float flashTime = 0.5F;
    // Full white again, because the flash before faded it to nothing.
    whiteEffectImage->color = Color::white();
    whiteEffectImage->setActive(true);
    fadeTo(*whiteEffectImage, 0, flashTime);
    co_await seconds(flashTime);
    whiteEffectImage->setActive(false);
}

void SDGameController::shakeCamera() {
    _cameraShake->shake();
}

void SDGameController::showSkillCameraEffect() {
    fastVignette->setActive(true);
    shakeCamera();
}

void SDGameController::hideSkillCameraEffect() {
    // Undoes the vignette alone; the shake was a single call with nothing to switch off here.
    fastVignette->setActive(false);
}

void SDGameController::gameSuccess() {
    gameManager().isGameFinished = true;
    showResult(true);
}

void SDGameController::gameFail() {
    SDGameManager& run = gameManager();
    run.isGameFinished = true;
    // A revive is offered only in a normal climb, from floor 6, with `tut_start_game` at 1 and
    // `canRevive` still set. Other defeats go straight to the result.
    const bool offersRevive = settings().tut_start_game == 1 && run.currentLevel > lastFloorWithoutRevive &&
                              run.canRevive && run.gameType == GameType::Normal;
    if (!offersRevive) return showResult(false);
    gameReviveLayer->show();
    gameReviveLayer->initGameRevive();
}

void SDGameController::showResult(bool success) {
    if (gameManager().gameType == GameType::DimensionBoss) {
        gameSuccessDimensopmBossLayer->show();
        // This panel takes the outcome as an argument; the other is told of a victory through
        // `celebrate()`.
        gameSuccessDimensopmBossLayer->initGameSuccessPanel(battle::goldGot(), success);
        return;
    }
    gameSuccessLayer->show();
    // Comes before the panel is filled, which leaves the heading of a normal climb as it is set
    // here.
    if (success) gameSuccessLayer->celebrate();
    gameSuccessLayer->initGameSuccessPanel(battle::goldGot());
}

bool SDGameController::doubleCoin() {
    auto* result = shownPanel<ResultPanel>();
    if (result) result->doubleCoin();
    // False tells the caller that no result panel was open and nothing was paid.
    return result != nullptr;
}

void SDGameController::checkLastReviveTime() {
    // On the same day the count of revives stands; the first check on another date sets it to
    // zero.
    if (settings().lastReviveTime == todayText()) return;
    settings().reviveTimes = 0;
    settings().lastReviveTime = todayText();
}

}  // namespace game
