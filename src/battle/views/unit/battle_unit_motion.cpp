// What a fighter is seen to do: shrug a hit off, move, shoot, fall and rise again.

#include <cmath>

#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/gold_controller.h"
#include "battle/views/unit/hp_controller.h"
#include "battle/views/unit/mp_controller.h"
#include "battle/views/unit/stat_sheets.h"
#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "quests/rules/achievements.h"
#include "quests/rules/quest_records.h"
#include "skills/views/models/character_model.h"
#include "ui/kit.h"

namespace game {

namespace {

/// How far from its target a fighter strikes.
constexpr float moveDistance = 115;
// The whole blink, half to vanish and half to appear.
constexpr float moveTime = 0.2F;
/// How far a fighter is seen to dash as it vanishes, and again as it appears.
constexpr float dashLength = 50;
// The flight alone. Fading in and out take half as long each, so a shot lasts 0.4 s in all.
constexpr float bulletTime = 0.2F;
constexpr float bulletOffsetX = 20;
constexpr float bulletOffsetY = 30;
// How long a fallen enemy stays in view while its gold is shown.
constexpr float GOLD_ANIM_TIME = 1;
// The pause between the last hit and the fall.
constexpr float DAMAGE_ANIM_TIME = 0.7F;

/// The least reduction, in percent, that shows each of the three wards.
constexpr std::array wardThresholds{30, 60, 85};
constexpr int fullResistance = 100;
// Every third full resistance brings a hint.
constexpr int resistsPerHint = 3;

void flash(Node& ward) {
    // A ward plays its animation when it is switched on. One that is still showing must go off
    // first, or the second hit would change nothing.
    ward.setActive(false);
    ward.setActive(true);
}

}  // namespace

void SDBattleUnit::showPhysReduceAnim(bool hasShield) {
    // A shield shows the strongest ward and its own text whatever the percentage, and doesn't add
    // to resistCount.
    if (hasShield) {
        flash(*physShiled.back());
        startRoutine(IEShowReduceText(T("C7Knight36")));
    } else {
        showReduction(physShiled, physReduce, "C7Knight34", "C7Knight35");
    }
    showResistMsg();
}

void SDBattleUnit::showMagicReduceAnim() {
    showReduction(magicShiled, magicReduce, "C7Knight37", "C7Knight38");
    showResistMsg();
}

void SDBattleUnit::showReduction(const Wards& wards, int percent, const char* resistedKey, const char* reducedKey) {
    // Knights have no wards, so for them this ends here, as it does when nothing is reduced.
    if (percent == 0 || !wards.front()) return;
    // Counts the thresholds at or below the percentage: 60 reaches two and flashes the second
    // ward, 100 reaches all three, and 20 reaches none and shows the text alone.
    const auto reached = std::ranges::upper_bound(wardThresholds, percent) - wardThresholds.begin();
    if (reached > 0) flash(*wards.at(reached - 1));
    const bool resisted = percent == fullResistance;
    if (resisted) ++resistCount;
    startRoutine(IEShowReduceText(resisted ? T(resistedKey) : cat(T(reducedKey), percent, '%')));
}

void SDBattleUnit::showResistMsg() {
    // Physical and magic resistance share this count, which starts again after each hint. The text
    // goes by the magic reduction alone.
    if (resistCount < resistsPerHint) return;
    resistCount = 0;
    showMessage(T(magicReduce == fullResistance ? "C7Knight40" : "C7Knight39"));
}

Routine SDBattleUnit::IEShowReduceText(std::string message) {
    constexpr float fadeTime = 0.15F;
    constexpr float readingTime = 0.4F;
    ReduceText->setText(std::move(message));
    ReduceText->color = SDConstants::color_blue_light.withAlpha(0);
    ReduceText->setActive(true);
    fadeTo(*ReduceText, 1, fadeTime);
    // The fade runs on its own, so the wait covers both it and the reading time. The text is up
    // for 0.7 s in all.
    co_await seconds(fadeTime + readingTime);
    fadeTo(*ReduceText, 0, fadeTime);
    co_await seconds(fadeTime);
    ReduceText->setActive(false);
}

void SDBattleUnit::playMoveTowardAnimation(Vec2 targetPos) {
    // It stops 115 short, on the side it comes from: facing right, a target at x 300 is struck
    // from 185.
    const Vec2 standAt = targetPos + Vec2{isFacingRight ? -moveDistance : moveDistance, 0};
    // Only the model travels and the unit's node stays in the formation. The world point is
    // therefore turned into an offset from the node, and the way back is simply the model's
    // original place.
    startRoutine(IEBlink(modelOriginLocalPos + standAt - node().worldPosition()));
}

void SDBattleUnit::playMoveBackAnimation() {
    startRoutine(IEBlink(modelOriginLocalPos));
}

Routine SDBattleUnit::IEBlink(Vec2 destination) {
    constexpr float half = moveTime / 2;
    const Vec2 way = destination - unit_model->position;
    // Each dash is 50 long, but no more than half the way: 400 gives 50, while 60 gives 30. The
    // lower bound on the length also prevents a division by zero when there is no way to go.
    const Vec2 dash = way * (dashLength / std::max(way.length(), 2 * dashLength));
    fadeTo(*unit_model, 0, half);
    moveTo(*unit_model, unit_model->position + dash, half).ease(Ease::InQuad);
    co_await seconds(half);
    // The first tween must be gone before the jump, or it could still write the old position over
    // the new one.
    killTweens(*unit_model);
    // It reappears one dash short of the goal and covers the rest while fading in.
    unit_model->position = destination - dash;
    fadeTo(*unit_model, 1, half);
    moveTo(*unit_model, destination, half);
}

void SDBattleUnit::playWalkAnimation(float distance, float duration) {
    if (!isDead) startRoutine(IEWalk(distance, duration));
}

Routine SDBattleUnit::IEWalk(float distance, float duration) {
    // Taken before the shift, so the walk ends exactly at the fighter's own place.
    const Vec2 place = node().position;
    node().position.x -= distance;
    moveTo(node(), place, duration).ease(Ease::Linear);
    model().changeModelAnim("walk", true);
    co_await seconds(duration);
    model().changeModelAnim(SDConstants::AnimName_IDLE, true);
}

void SDBattleUnit::playBulletCastAnimation(Node& bullet, Vec2 startPos, Vec2 targetPos) {
    startRoutine(IEBulletCast(bullet, startPos, targetPos));
}

Routine SDBattleUnit::IEBulletCast(Ref<Node> bullet, Vec2 startPos, Vec2 targetPos) {
    bullet->setWorldPosition(startPos + Vec2{bulletOffsetX, -bulletOffsetY});
    bullet->rotation = getRotationBetweenAAndB(startPos, targetPos);
    bullet->setScale(0.5F);
    fadeTo(*bullet, 1, bulletTime / 2);
    co_await seconds(bulletTime / 2);
    moveToWorld(*bullet, targetPos - Vec2{0, bulletOffsetY}, bulletTime);
    scaleTo(*bullet, 1, bulletTime);
    co_await seconds(bulletTime);
    fadeTo(*bullet, 0, bulletTime / 2);
}

float SDBattleUnit::getRotationBetweenAAndB(Vec2 a, Vec2 b) {
    // In degrees, from the slope alone, so it stays between -90 and 90: a shot to (100, 100) and
    // one to (-100, -100) from the origin both give 45. Equal points are caught first, since 0 / 0
    // has no angle.
    return a == b ? 0 : std::atan((b.y - a.y) / (b.x - a.x)) / radiansPerDegree;
}

void SDBattleUnit::revive(const Number& hp, const Number& mp) {
    // A death still under way would otherwise go on and switch the HP bar off after the revival.
    dying.stop();
    hideDead();
    showStatusAndShadow();
    isDead = false;
    // A number that was still in the air when the bar was switched off would hang there.
    for (Text* number : _hpController->node().getAllInChildren<Text>(Search::All)) number->setActive(false);
    _hpController->setActive(true);
    if (hp != 0) _hpController->addHp(hp);
    if (mp != 0) _mpController->addMp(mp);
    // The death took the knight off this list. It must be back on before the manager checks the
    // heroes.
    _battleManager->remainingHeroUnits.emplace_back(this);
    _battleManager->gameManager->checkHeroesStatus();
    model()._isDead = false;
    model().setReplaceImgsState(true);
    model().changeModelAnim(SDConstants::AnimName_IDLE, true);
}

void SDBattleUnit::playDieAnimation() {
    // Kept so that revive can stop it.
    dying = startRoutine(IEDie());
}

Routine SDBattleUnit::IEDie() {
    SDBattleManager& battle = *_battleManager;
    // Off the list before the battle is checked, so that the fighter no longer counts among those
    // left.
    std::erase(isHero() ? battle.remainingHeroUnits : battle.remainingEnermyUnits, Ref<SDBattleUnit>(this));
    // Asked now and used after the waits, so the answer stays that of this moment, whoever else
    // falls meanwhile.
    const bool wonTheFloor = battle.checkBattleSuccess();
    if (!isHero()) {
        // A falling enemy gives up its tag and its taps at once, not when it has faded.
        node().tag = "Untagged";
        node().blocksTaps = false;
    }
    hideAllState();
    hideStatusAndShadow();
    actionSign->setActive(false);
    co_await seconds(DAMAGE_ANIM_TIME);

    logDebug(node().name + "die.");
    if (isHero()) {
        knightDie();
    } else {
        co_await IEEnemyDie(wonTheFloor);
    }
    co_await seconds(0.2F);
    _hpController->setActive(false);
}

void SDBattleUnit::knightDie() {
    model().changeModelAnim(SDConstants::AnimName_DIE, false);
    showDead();
    const bool lost = _battleManager->checkGameLose();
    _battleManager->gameManager->checkHeroesStatus();
    logDebug(lost ? "hero die game lose" : "hero die not lose");
}

Routine SDBattleUnit::IEEnemyDie(bool wasLast) {
    model().isEnemy = true;
    if (isBoss) {
        model().isBoss = true;
        _battleManager->gameManager->shakeCamera();
        _battleManager->gameManager->showWhiteFadeOutEffect();
    }
    model().changeModelAnim(SDConstants::AnimName_DIE, false);
    if (model().isFinalBossModel) fadeTo(*unit_model, 0, GOLD_ANIM_TIME);
    // A bonus of 25 percent gives 1.25.
    const float relicFactor = 1 + static_cast<float>(SDDataManager::getGoldPerc()) / 100;
    _goldController->showGold(getUnitGoldRate() * SDConstants::goldRatio * gameManager().goldRate * relicFactor *
                              static_cast<float>(SDDataManager::getDoubleCoinRatio()));
    if (isBoss) {
        _enemyController->showDropItems();
    } else {
        _enemyController->showDropItem();
    }
    // The gold hangs on the enemy's own node, so the fade below has to wait for it.
    co_await seconds(GOLD_ANIM_TIME);

    fadeTo(node(), 0, 0.3F);
    SDDataManager::addTargetkilledMonsterNum(unitId);
    SDDataManager::addAchievementDataByType(isBoss ? "killBoss" : "killEnemy", 1);
    if (isBoss) SDDataManager::addTargetkilledBossNum(gameManager().currentLevel);
    // Success is reported last, when the gold, the drops and the kill counts of this enemy have
    // been dealt with.
    if (wasLast) {
        _battleManager->BattleSuccess();
    } else {
        logDebug("showNextActionUnit: enemy die not success");
    }
}

}  // namespace game
