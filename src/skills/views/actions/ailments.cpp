/*
 * Carries out the actions that put sleep, hiding, blindness or poison on units. StartSkill goes on
 * only if beginAndPay accepts, while PotionStartSkill asks begin alone and takes its numbers from
 * the caller; both then start the Routine that IEStartSkill returns. That Routine comes from
 * castSpell, which is given a Spell describing the show and a callback that changes the units. The
 * callbacks share a few helpers, and where an action can be resisted, the resisted case ends in a
 * hit of 0.
 */
#include "skills/views/actions/ailments.h"

#include "skills/views/actions/action_support.h"

namespace game {
namespace {

// A percentage: missesForBlindness divides the degree by 100, so 30 gives a blinded unit a chance
// of 0.3 to miss.
constexpr int skillBlindness = 30;
// The poison damage of both poison-all actions when they are cast as skills; potions bring their
// own figure.
constexpr int skillPoison = 10;
// Dealt through wound, so no resistance lessens it. It is a fixed figure and not read from the
// performer, so it is fatal only while it is no smaller than the performer's HP.
constexpr int sacrifice = 99999999;

/// A hit of 0 floats "MISS", and still sets off the unit's poison.
void miss(SDBattleUnit& unit) {
    wound(unit, 0);
}

// Immunity is tested first, so an immune unit uses up no roll. The temple value is the chance to
// fall asleep: at 0.3 a unit resists about 7 times in 10.
bool resistsSleep(const SDBattleUnit& unit, int skillId) {
    return unit.immuneNegtiveEffect || !SDBasicSkillController::ifMeetProbability(multiplierOf(skillId));
}

void putToSleep(SDBattleUnit& unit, int turns) {
    unit._currentSleepState = SDConstants::SleepType::Sleep;
    unit.sleepStateLastTimes = turns;
    unit.showSleepState();
}

// The turn count is replaced, not added to: a unit with 1 turn left that is poisoned for 3 has 3,
// not 4. Immunity is not tested here, so an action that honours it has to ask first, as
// HLKillSelfPoisonAll does.
void poison(SDBattleUnit& unit, const Number& damage, int turns) {
    unit._currentHealthState = SDConstants::HealthType::Poisoning;
    unit.setPoisonDamage(damage);
    unit.healthStateLastTimes = turns;
    unit.showUnhealthState();
}

}  // namespace

void HLBullshit::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

// At least three enemies have to remain; with two the skill is held back.
bool HLBullshit::isSkillMeetConditionToAutoRelease() {
    return battle().remainingEnermyUnits.size() > 2;
}

Routine HLBullshit::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectSleep, .place = Place::FieldCentre, .linger = 0};
    return castSpell(performer, target, spell, [](Unit& tramp, Unit&) {
        logDeed(tramp, " bullshit to all enemy");
        // A miss can set off poison and so kill an enemy in the middle of the walk, which is why
        // the list must not be walked directly.
        forEach(battleOf(tramp).remainingEnermyUnits, [](Unit& enemy) {
            // An enemy that fails to resist but already sleeps is left alone. Without that test,
            // the single turn given here would cut short the two turns of HLSleep.
            if (resistsSleep(enemy, SkillId::Bullshit)) {
                miss(enemy);
            } else if (enemy._currentSleepState != SDConstants::SleepType::Sleep) {
                putToSleep(enemy, 1);
            }
        });
    });
}

void HLSleep::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLSleep::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectSleep, .place = Place::FieldCentre};
    return castSpell(performer, target, spell, [](Unit& elf, Unit& enemy) {
        logDeed(elf, " cause sleep");
        if (resistsSleep(enemy, SkillId::Sleep)) {
            miss(enemy);
        } else {
            // Whether the enemy already sleeps is not asked, so a success sets the count back to
            // 2.
            putToSleep(enemy, 2);
        }
    });
}

void HLHide::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLHide::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalHide};
    return castSpell(performer, target, spell, [](Unit& thief, Unit& knight) {
        // A failed roll leaves before any hide field is touched, so the state, the invisibility
        // flag and the turn count change together or not at all.
        if (!ifMeetProbability(multiplierOf(SkillId::Hide))) {
            miss(knight);
            return;
        }
        knight.showHideState();
        logDeed(thief, " hide ", knight);
        knight._currentHideState = SDConstants::HideType::Hide;
        knight.isInvisibleToEnemy = true;
        knight.hideStateLastTimes = 2;
    });
}

void HLBlind::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, skillBlindness, usualStateTurns));
}

void HLBlind::PotionStartSkill(Unit& performer, Unit& target, int blindRatio, int blindLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, blindRatio, blindLastTime));
}

Routine HLBlind::IEStartSkill(Unit& performer, Unit& target, int blindRatio, int blindLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalLightning, .shakesCamera = true, .linger = 0};
    // The ratio and the turn count are captured by value, since the callback can run after this
    // method has returned.
    return castSpell(performer, target, spell, [=](Unit& caster, Unit& victim) {
        logDeed(caster, " cause blind to ", victim);
        victim._currentBlindState = SDConstants::BlindType::Blind;
        victim.blindStateLastTimes = blindLastTime;
        victim.blindDegree = blindRatio;
        victim.showBlindState();
    });
}

// The strike is worked out once and half of it becomes the poison: a strike of 40 leaves 20 poison
// damage for 1 turn.
void HLPoison::StartSkill(Unit& performer, Unit& target) {
    if (!beginAndPay(performer)) return;
    const Number damage = damageCaused(performer, target);
    startRoutine(IEStartSkill(performer, target, damage, damage / 2, 1));
}

// Strike and poison damage come in separately, so a potion is not bound to the half that
// StartSkill uses.
void HLPoison::PotionStartSkill(Unit& performer, Unit& target, const Number& damage, const Number& posionDamage,
                                int damageLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, damage, posionDamage, damageLastTime));
}

Routine HLPoison::IEStartSkill(Unit& performer, Unit& target, const Number& damage, const Number& posionDamage,
                               int damageLastTime) {
    const Spell spell{
        .effect = &SLEffectManager::playCommonEffectPoison, .place = Place::FieldCentre, .end = End::Full};
    // Both damages are copied, because the references may point at locals of StartSkill that are
    // gone when the callback runs. The captured this means that the action object has to outlive
    // the Routine.
    return castSpell(performer, target, spell, [=, this](Unit& thief, Unit& victim) {
        // The strike comes before the poison. A hit sets off the poison a unit already carries, so
        // the other order would let this strike set off the new one.
        hitPhysically(victim, damage);
        logDeed(thief, " poison to ", victim);
        poison(victim, posionDamage, damageLastTime);
    });
}

// The critical is applied before the temple multiplier and the floor of 1 comes last: strength 30
// without a critical and a multiplier of 1.5 gives 45, and a result of 0 becomes 1.
Number HLPoison::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR()) * multiplierOf(SkillId::Poison));
}

// The poison lasts one turn less than the performer's level: level 4 gives 3 turns.
void HLPoisonAll::StartSkill(Unit& performer, Unit& /*target*/) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, skillPoison, performer.getUnitLEVEL() - 1));
}

void HLPoisonAll::PotionStartSkill(Unit& performer, const Number& damage, int damageLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, damage, damageLastTime));
}

Routine HLPoisonAll::IEStartSkill(Unit& performer, const Number& damage, int damageLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectPoison, .place = Place::FieldCentre};
    // The copy of damage matters: StartSkill passes an int, so the Number behind the reference is
    // a temporary that ends with that call. The performer doubles as the target because castSpell
    // wants one and the action has none.
    return castSpell(performer, performer, spell, [=](Unit& caster, Unit&) {
        logDeed(caster, " poison to all.");
        // Capturing by reference is enough here, since forEach finishes before the callback
        // returns.
        forEach(battleOf(caster).allEnermyUnits, [&](Unit& enemy) { poison(enemy, damage, damageLastTime); });
    });
}

void HLKillSelfPoisonAll::StartSkill(Unit& performer, Unit& /*target*/) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, skillPoison, performer.getUnitLEVEL() - 1));
}

void HLKillSelfPoisonAll::PotionStartSkill(Unit& performer, const Number& damage, int damageLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, damage, damageLastTime));
}

Routine HLKillSelfPoisonAll::IEStartSkill(Unit& performer, const Number& damage, int damageLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectPoison,
                      .place = Place::FieldCentre,
                      .shakesCamera = true,
                      .end = End::Full};
    return castSpell(performer, performer, spell, [=](Unit& martyr, Unit&) {
        // The callback goes on using martyr after this wound, to log and to reach the enemy list,
        // so a unit that dies here must still exist and keep its link to the battle.
        wound(martyr, sacrifice);
        logDeed(martyr, " poison to all.");
        forEach(battleOf(martyr).allEnermyUnits, [&](Unit& enemy) {
            // An immune enemy gets the hit of 0 in place of the poison, so its health state and
            // turn count stay as they were.
            if (enemy.immuneNegtiveEffect) {
                miss(enemy);
            } else {
                poison(enemy, damage, damageLastTime);
            }
        });
    });
}

}  // namespace game
