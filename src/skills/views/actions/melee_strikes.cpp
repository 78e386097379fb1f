/*
 * Runs the close-range attacks as timed routines: step up, swing, hit, return to idle and walk
 * back. The MeleeStrike skills share lunge for that sequence and differ in the Outcome callback
 * that deals the damage, while SDAttack has its own routine because some performers stay in place.
 * Start methods check begin or beginAndPay before they launch anything. Units are held as Ref
 * across waits, since one may be gone when the routine resumes, and the routines finish with
 * IEWaitForEnd.
 */
#include "skills/views/actions/melee_strikes.h"

#include "frame/rules/sound_manager.h"
#include "skills/views/actions/action_support.h"
#include "skills/views/models/character_model.h"

namespace game {
namespace {

// Places the hit hitTime before the end of the swing. An attack of 1.0 s with a hitTime of 0.4 s
// winds up for 0.6 s, and the wait of hitTime after the hit completes the animation.
constexpr float windUpTime = SDConstants::AnimTime_ATTACK - SDBasicSkillController::hitTime;

}  // namespace

// As a coroutine it takes its Refs by value, so they live in its own frame over every wait. Both
// units must exist on entry, because they are used before the first check.
Routine MeleeStrike::lunge(Ref<Unit> performer, Ref<Unit> target, PlayEffect effect, Outcome hit) {
    // Read before the first wait, so the effect still has a position if the target disappears
    // during the approach.
    const Vec2 place = bodyOf(*target);
    performer->playMoveTowardAnimation(target->node().worldPosition());
    co_await seconds(moveTowardAndBackTime);

    if (performer) playOnce(*performer, SDConstants::AnimName_ATTACK);
    if (effect) (SLEffectManager::Instance().*effect)(place);
    co_await seconds(windUpTime);

    // If either unit is gone the hit is dropped, but the remaining waits still run and the
    // caller's sequence keeps its timing.
    if (performer && target) hit(*performer, *target);
    co_await seconds(hitTime);
    co_await seconds(skillLastTime);

    returnToIdle(performer);
    if (performer) performer->playMoveBackAnimation();
    co_await seconds(moveTowardAndBackTime);
}

Routine MeleeStrike::strike(Ref<Unit> performer, Ref<Unit> target, PlayEffect effect, Outcome hit) {
    co_await lunge(performer, target, effect, std::move(hit));
    co_await IEWaitForEnd(performer);
}

void SDAttack::StartSkill(Unit& performer, Unit& target) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine SDAttack::IEStartSkill(Ref<Unit> performer, Ref<Unit> target) {
    // Without a target the turn must still be closed, so the end wait runs before the early
    // return.
    if (!target) {
        co_await IEWaitForEnd(performer);
        co_return;
    }
    // Decided once and kept for the whole routine, so the step forward, the walk back and the
    // change of sorting order match. A final boss strikes from where it stands.
    const bool moves = !performer->model().isFinalBossModel;
    if (moves) {
        performer->node().sortingOrder = Unit::strikingOrder;
        performer->playMoveTowardAnimation(target->node().worldPosition());
        co_await seconds(moveTowardAndBackTime);
    }
    playOnce(*performer, performer->isHero() ? SDConstants::AnimName_ATTACK : SDConstants::AnimName_ATTACK_ENEMY);
    sound().PlayButtonSound(Sound::Slash);
    co_await seconds(windUpTime);

    if (target) hit(*performer, *target);
    co_await seconds(hitTime);
    co_await seconds(skillLastTime);

    returnToIdle(performer);
    if (moves) {
        performer->playMoveBackAnimation();
        co_await seconds(moveTowardAndBackTime);
        // Put back after the return walk, so the performer keeps its striking order until it is
        // home.
        performer->node().sortingOrder = Unit::restingOrder;
    }
    co_await IEWaitForEnd(performer);
}

void SDAttack::hit(Unit& performer, Unit& target) {
    Number damage = damageCaused(performer, target);
    // A miss sets the damage to zero but does not leave the method: the log, the wound call and
    // the animation still follow.
    if (missesForBlindness(performer)) damage = 0;
    logDeed(performer, cat(" cause ", damage.ToString(), " damage to "), target);
    target._hpController->isCriDmg = isCausedCriDmg;
    wound(target, damage);
    target.showPhysReduceAnim(false);

    const Number reflected =
        percentOf(std::min(damage, target._hpController->CurrentHp), target.getUnitDmgReflection());
    // A performer that is already dead takes no reflected damage, and a zero share makes no call.
    if (reflected > 0 && !performer.isDead) performer._hpController->getExtraDamaged(reflected, true);
}

// The minimum of one applies before the reduction, so the result can still be lower. Damage of 80
// against a physReduce of 25 leaves 75 percent, which is 60.
Number SDAttack::damageCaused(Unit& performer, Unit& target) {
    const Number damage = atLeastOne(withCritical(performer, performer.getUnitSTR()));
    return target.isInvisibleToEnemy ? Number() : percentOf(damage, 100 - target.physReduce);
}

void HLSlash::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, damageCaused(performer, target)));
}

void HLSlash::PotionStartSkill(Unit& performer, Unit& target, const Number& damage) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, damage));
}

Routine HLSlash::IEStartSkill(Unit& performer, Unit& target, const Number& damage) {
    // The damage is copied into the callback, but the controller is captured by pointer and so
    // must outlive the routine.
    return strike(performer, target, &SLEffectManager::playCommonEffectSlash,
                  [this, damage](Unit&, Unit& victim) { hitPhysically(victim, damage); });
}

Number HLSlash::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR() * multiplierOf(SkillId::Slash)));
}

void HLSneak::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

bool HLSneak::isSkillMeetConditionToAutoRelease() {
    return hpBelow(actingUnit(), 0.8F);
}

Routine HLSneak::IEStartSkill(Ref<Unit> performer, Ref<Unit> target) {
    Number dealt;
    // Capturing dealt by reference works because lunge is awaited here, which keeps this frame
    // alive while the callback runs. If the hit is dropped, dealt keeps its initial value.
    co_await lunge(
        performer, target, &SLEffectManager::playCommonEffectSneak,
        [this, &dealt](Unit& thief, Unit& victim) { dealt = hitPhysically(victim, damageCaused(thief, victim)); });
    // Comes after the walk back, not at the moment of the hit. A hit that returns 30 restores 15.
    restore(*performer, dealt / 2);
    co_await IEWaitForEnd(performer);
}

// The minimum applies to strength less defence, before the multiplier. Strength 50 against defence
// 20 with a multiplier of 2 gives 60; strength 20 against defence 50 is lifted to 1 and gives 2.
Number HLSneak::damageCaused(Unit& performer, Unit& target) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR()) - target.getUnitDEF()) *
           multiplierOf(SkillId::Sneak);
}

void HLDuel::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

bool HLDuel::isSkillMeetConditionToAutoRelease() {
    // The strike costs a tenth of maximum HP, so a performer below the 0.3 mark holds back. At
    // most two enemies may remain.
    return !hpBelow(actingUnit(), 0.3F) && battle().remainingEnermyUnits.size() < 3;
}

Routine HLDuel::IEStartSkill(Unit& performer, Unit& target) {
    return strike(performer, target, nullptr, [this](Unit& duellist, Unit& victim) {
        const Number damage = damageCaused(duellist, victim);
        // This strike calls wound itself instead of hitPhysically, so it has to hand over the
        // critical flag, and does so before the wound.
        victim._hpController->isCriDmg = isCausedCriDmg;
        wound(victim, damage);
        wound(duellist, duellist._hpController->MaxHp / 10);
    });
}

Number HLDuel::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR() * multiplierOf(SkillId::Duel)));
}

void HLRage::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLRage::IEStartSkill(Unit& performer, Unit& target) {
    return strike(performer, target, nullptr,
                  [this](Unit& attacker, Unit& victim) { hitPhysically(victim, damageCaused(attacker, victim)); });
}

// Uses a fixed factor of 2 instead of a multiplier looked up by skill: strength 45 without a
// critical gives 90.
Number HLRage::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR() * 2));
}

void HLDamageSelfAndRandomEnemy::StartSkill(Unit& performer, Unit& target) {
    constexpr int selfDamage = 10;
    // The target merely fills a parameter that damageCaused ignores; the real victim is drawn in
    // IEStartSkill.
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, selfDamage, damageCaused(performer, target)));
}

void HLDamageSelfAndRandomEnemy::PotionStartSkill(Unit& performer, const Number& selfDamage, const Number& damage) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, selfDamage, damage));
}

Routine HLDamageSelfAndRandomEnemy::IEStartSkill(Unit& performer, const Number& selfDamage, const Number& damage) {
    const auto& enemies = battleOf(performer).remainingEnermyUnits;
    // Must come before the draw, since at() has no valid index in an empty list. The turn then
    // ends without the performer hurting itself.
    if (enemies.empty()) return IEWaitForEnd(performer);
    const Ref<Unit> drawn = enemies.at(world().random().range(0, static_cast<int>(enemies.size())));
    return strike(performer, drawn, nullptr, [this, selfDamage, damage](Unit& attacker, Unit& victim) {
        wound(attacker, selfDamage);
        victim._hpController->isCriDmg = isCausedCriDmg;
        wound(victim, damage);
    });
}

// The percentage grows by 10 a level from 130. At level 3 it is 160, so a base of 50 becomes 80.
Number HLDamageSelfAndRandomEnemy::damageCaused(Unit& performer, Unit& /*target*/) {
    return percentOf(atLeastOne(withCritical(performer, performer.getUnitSTR())), performer.getUnitLEVEL() * 10 + 130);
}

}  // namespace game
