/*
 * Applies hits, poison, reflected damage and healing to a fighter's HP, and shows each as a
 * floating number and on the bar. Building finds the owning unit and creates the gauges and texts
 * that waking then relies on; waking starts a delayed routine that reads the unit's HP and fills
 * the bar. A direct hit goes either into the magic shield or through defence, reduction, dodge and
 * taunt into loseHp, which marks the unit dead. The numbers float in routines of their own, so the
 * HP is already changed while they are still on screen.
 */
#include "battle/views/unit/hp_controller.h"

#include "battle/rules/floor_draws.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/gauge.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/random_ex.h"
#include "home/rules/skill_temples.h"
#include "skills/views/effects/effect_manager.h"
#include "skills/views/models/character_model.h"

namespace game {

namespace {

constexpr float fillDelay = 0.1F;
// A unit with 200 HP starts with a magic shield of 1000.
constexpr float shieldPerHp = 5;
constexpr int tauntSkill = 0;
constexpr float hurtTime = 0.3F;
// Longer than hurtTime, so the poison number that follows a hit appears after the hurt pose has
// ended.
constexpr float extraDamageDelay = 0.5F;
constexpr float criticalScale = 1.2F;

}  // namespace

void SDHpController::awake() {
    initHpPanel();
}

void SDHpController::initHpPanel() {
    showHpStatus = isHero() || gameManager().showEnemyState;
    foreShieldImage->show(_battleUnit->hasMagicShield ? 1 : 0);
    refreshState();
}

void SDHpController::refreshState() {
    startRoutine(IERefreshState());
}

Routine SDHpController::IERefreshState() {
    co_await seconds(fillDelay);
    HpMpStatus->alpha = showHpStatus ? 1 : 0;
    CurrentHp = MaxHp = _battleUnit->getUnitHP();
    checkHpFull();
    if (_battleUnit->hasMagicShield) {
        CurrentMShieldHp = MaxMShieldHp = CurrentHp * shieldPerHp;
        // Must follow checkHpFull, since both write hpText: a shielded unit then shows its shield
        // points instead of its HP.
        checkShieldFull();
    }
}

void SDHpController::checkIfShowHpStatus() {
    showHpStatus = isHero() || gameManager().showEnemyState;
    HpMpStatus->alpha = showHpStatus ? 1 : 0;
}

// With defence 30, reduction 25 and the Defense state, a reducible hit of 200 becomes 140, then
// 105 unless it is dodged. Taunt multiplies what is left, even for a hit that cannot be reduced.
void SDHpController::getDamaged(Number damage, bool isMgDmg, bool canReduce) {
    SDBattleUnit& unit = *_battleUnit;
    if (unit.isDead) return;
    if (isHero() && gameManager().DEBUG_GODLIKE) damage = 0;
    // While the shield stands, the hit skips defence, dodge, taunt and the poison that would
    // follow it.
    if (unit.hasMagicShield) return hitShield(damage, isMgDmg);

    if (canReduce) {
        if (unit._currentDefenseState == SDConstants::DefenseType::Defense) {
            damage = damage * static_cast<float>(100 - unit.getUnitDEF()) / 100;
        }
        damage = finalDamage(damage);
    }
    if (unit._currentTauntState == SDConstants::TauntType::Taunt) {
        damage *= SDDataManager::getSkillTempleValByType(tauntSkill);
    }
    // Must come before loseHp: once isDead is set the number is suppressed, and the killing blow
    // would show nothing.
    showDamageAnimation(damage);
    const bool survived = loseHp(damage);
    // A miss counts as survived too, so poison also takes its toll after a hit of 0.
    if (survived && unit._currentHealthState == SDConstants::HealthType::Poisoning) {
        getExtraDamaged(unit.getPoisonDamage(), false);
    }
}

// Physical hits take nothing from the shield and show as a miss. A magic hit that exceeds the
// remaining points ends the shield, and the excess is not carried over to HP: 50 points hit for 80
// leave HP untouched.
void SDHpController::hitShield(const Number& damage, bool isMgDmg) {
    if (!isMgDmg) {
        showDamageAnimation(0);
        _battleUnit->showPhysReduceAnim(true);
        return;
    }
    showDamageAnimation(damage);
    CurrentMShieldHp -= damage;
    checkShieldFull();
    if (CurrentMShieldHp > 0) return;
    _battleUnit->hasMagicShield = false;
    _battleUnit->mshieldIcon->setActive(false);
    // Switches the shared text from shield points back to HP.
    checkHpFull();
}

Number SDHpController::finalDamage(Number damage) {
    if (const int reduction = _battleUnit->getUnitDmgReduction()) damage *= static_cast<float>(100 - reduction) / 100;
    const int dodge = _battleUnit->getUnitDODGE();
    // A dodge of 0 makes no roll at all. Heroes and enemies draw through different functions.
    const bool dodged = dodge != 0 && (isHero() ? battle::rollPercent(dodge) : RandomEx::Range(0, 100, dodge));
    return dodged ? 0 : damage;
}

// Goes straight to HP, past any magic shield.
void SDHpController::getExtraDamaged(Number damage, bool isCounter) {
    if (isHero() && gameManager().DEBUG_GODLIKE) damage = 0;
    showExtraDamageAnimation(damage, isCounter);
    loseHp(damage);
}

bool SDHpController::loseHp(const Number& damage) {
    CurrentHp -= damage;
    checkHpFull();
    if (CurrentHp > 0) return true;
    // The exchange sets the flag and returns its old value, so the death animation plays once even
    // if further damage arrives.
    if (!std::exchange(_battleUnit->isDead, true)) _battleUnit->playDieAnimation();
    return false;
}

void SDHpController::addHp(const Number& val) {
    showHealAnimation(val);
    CurrentHp = std::min(CurrentHp + val, _battleUnit->getUnitHP());
    checkHpFull();
}

void SDHpController::recoverHp() {
    setHp(MaxHp);
}

// Caps at the MaxHp stored by the last refresh, while addHp asks the unit for its HP anew.
void SDHpController::setHp(const Number& val) {
    CurrentHp = std::min(val, MaxHp);
    checkHpFull();
}

void SDHpController::checkHpFull() {
    hpText->setText(CurrentHp.ToString());
    refreshHpProgressBar();
}

void SDHpController::refreshHpProgressBar() {
    foreImage->show(Number::ModTwoNumber(CurrentHp, MaxHp));
}

void SDHpController::checkShieldFull() {
    hpText->setText(CurrentMShieldHp.ToString());
    foreShieldImage->show(Number::ModTwoNumber(CurrentMShieldHp, MaxMShieldHp));
}

void SDHpController::showDamageAnimation(const Number& damage) {
    if (!_battleUnit->isDead) ShowDamageAnimation(damage);
}

void SDHpController::showExtraDamageAnimation(const Number& damage, bool isCounter) {
    if (!_battleUnit->isDead) ShowExtraDamageAnimation(damage, isCounter);
}

void SDHpController::showHealAnimation(const Number& val) {
    if (!_battleUnit->isDead) ShowHealAnimation(val);
}

void SDHpController::ShowDamageAnimation(const Number& damage) {
    startRoutine(IEShowHurtAnim(damage));
}

void SDHpController::ShowExtraDamageAnimation(const Number& damage, bool isCounter) {
    startRoutine(IEShowExtraDamageAnimation(damage, isCounter));
}

void SDHpController::ShowHealAnimation(const Number& val) {
    startRoutine(IEShowTextAnimation(healText, val, false, true));
}

// Takes the number by value, because the routine goes on after the caller's reference may have
// ended.
Routine SDHpController::IEShowHurtAnim(Number damage) {
    SLEffectManager::Instance().playCommonEffectHurt(_battleUnit->EffectPlayPos->worldPosition());
    startRoutine(IEShowTextAnimation(damageText, damage, false, false));
    _battleUnit->model().changeModelAnim(SDConstants::AnimName_HURT, false);
    co_await seconds(hurtTime);
    _battleUnit->model().changeModelAnim(SDConstants::AnimName_IDLE, true);
}

Routine SDHpController::IEShowExtraDamageAnimation(Number damage, bool isCounter) {
    co_await seconds(extraDamageDelay);
    co_await IEShowTextAnimation(extraDamageText, damage, isCounter, false);
}

Routine SDHpController::IEShowTextAnimation(Ref<Text> text, Number val, bool isCounter, bool isAddVal) {
    // The exchange comes last in the condition, so a miss or a heal does not use up the critical
    // flag.
    const bool critical = val > 0 && !isAddVal && std::exchange(isCriDmg, false);
    const std::string counter = isCounter ? T("Counter") : "";
    // Zero is tested first, so a miss shows neither a sign nor the counter label; otherwise 12
    // shows as -12, or as +12 for a heal.
    if (val == 0) {
        text->setText(T("MISS"));
        text->color = SDConstants::color_blue_light;
    } else if (critical) {
        text->setText(cat(counter, T("CRI"), ' ', val.ToString()));
        text->color = SDConstants::color_orange;
    } else {
        text->setText(cat(counter, isAddVal ? '+' : '-', val.ToString()));
        text->color = isAddVal ? SDConstants::color_green : SDConstants::color_red;
    }
    text->node().setScale(critical ? criticalScale : 1);
    co_await floatText(text);
}

void SDHpController::build(Node& root) {
    _battleUnit = root.getInParents<SDBattleUnit>();
    // Must be set before the bar is made, as isHero picks its colour from it.
    _charcterType = _battleUnit->_battleUnitType;

    foreImage = addGauge(*HpMpStatus, "hpBar", isHero() ? ui::Tone::Go : ui::Tone::Danger, 20);
    const ui::Box bar(*foreImage->node().parent());
    foreShieldImage = bar.add<Gauge>("shield", ui::Tone::Magic).fill(2);
    hpText = bar.text("hpText", ui::Style::Small).fontSize(18);
    // Keeps the bar invisible until the delayed refresh has filled it.
    HpMpStatus->alpha = 0;

    damageText = addFloatingText(root, "damageText", {0, 30}, 46);
    damageText->editStyle().outlineColor = ui::colors::cream;
    extraDamageText = addFloatingText(root, "extraDamageText", {0, -10}, 34);
    extraDamageText->editStyle().outlineColor = ui::colors::cream;
    healText = addFloatingText(root, "healText", {0, 30}, 42);
}

}  // namespace game
