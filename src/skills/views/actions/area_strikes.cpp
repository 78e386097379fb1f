/*
 * Carries out the attacks that strike all living enemies with one cast. StartSkill pays and starts
 * a Routine, and in the end each enemy goes through hitPhysically for the arrows or hitMagically
 * for the others. The damage is worked out once per cast and shared by all enemies, so they differ
 * only in how they take the hit. Three of the actions leave the timing to castSpell; HLPurify
 * awaits its own stages, because it acts on its target before the blow falls.
 */
#include "skills/views/actions/area_strikes.h"

#include "skills/views/actions/action_support.h"

namespace game {
namespace {

/// The dead are left out: a corpse must not show, or count, a resisted hit.
template <class Hit>
void forEachLivingEnemy(const SDBattleUnit& performer, Hit hit) {
    // Death is tested as each enemy is reached, not beforehand, so one that dies during the walk
    // is skipped as well.
    forEach(battleOf(performer).allEnermyUnits, [&](SDBattleUnit& enemy) {
        if (!enemy.isDead) hit(enemy);
    });
}

}  // namespace

void HLAOEArrow::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

// Two conditions must hold: at least two enemies remain, and the unit's level is still below the
// constant. From that level on, the skill is no longer released automatically, however many
// enemies there are.
bool HLAOEArrow::isSkillMeetConditionToAutoRelease() {
    return actingUnit().getUnitLEVEL() < SDConstants::SKILL3_UNLOCK_REQ_STARNUM &&
           battle().remainingEnermyUnits.size() > 1;
}

Routine HLAOEArrow::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectAOEArrow,
                      .place = Place::FieldCentre,
                      .shakesCamera = true,
                      .linger = 0,
                      .end = End::Full};
    // The damage is worked out inside the callback, so it follows the archer's strength at that
    // moment. It stands outside the loop so that one call to withCritical serves the whole volley.
    return castSpell(performer, target, spell, [this](Unit& archer, Unit& aim) {
        const Number damage = damageCaused(archer, aim);
        forEachLivingEnemy(archer, [&](Unit& enemy) { hitPhysically(enemy, damage); });
    });
}

// Strength 50 without a critical and a multiplier of 0.6 gives 30 for each enemy; atLeastOne keeps
// a weak archer from dealing 0, which would show as a miss.
Number HLAOEArrow::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR()) * multiplierOf(SkillId::AOEArrow));
}

void HLFireArrow::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLFireArrow::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectFireArrow,
                      .place = Place::FieldCentre,
                      .shakesCamera = true,
                      .end = End::Full};
    return castSpell(performer, target, spell, [this](Unit& archer, Unit& aim) {
        const Number damage = damageCaused(archer, aim);
        forEachLivingEnemy(archer, [&](Unit& enemy) { hitPhysically(enemy, damage); });
    });
}

Number HLFireArrow::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR()) * multiplierOf(SkillId::FireArrow));
}

// Unlike the arrows, the damage is fixed before the Routine starts, which lets a potion use the
// same Routine with a figure of its own.
void HLStorm::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, damageCaused(performer, target)));
}

bool HLStorm::isSkillMeetConditionToAutoRelease() {
    return battle().remainingEnermyUnits.size() > 1;
}

void HLStorm::PotionStartSkill(Unit& performer, const Number& damage) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, damage));
}

Routine HLStorm::IEStartSkill(Unit& performer, const Number& damage) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLightning,
                      .place = Place::FieldCentre,
                      .shakesCamera = true,
                      .end = End::Full};
    // The damage is captured by value because the parameter may refer to a temporary made in
    // StartSkill.
    return castSpell(performer, performer, spell, [damage](Unit& mage, Unit&) {
        forEachLivingEnemy(mage, [&](Unit& enemy) { hitMagically(enemy, damage); });
    });
}

// The division comes last: magic damage 10, a rate of 20 and a multiplier of 1.5 run 10 x 120 =
// 1200, 1800, 18. magicPower divides before the multiplier, and since products are rounded,
// swapping the two orders can change the result.
Number HLStorm::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(performer.getUnitMGDamage() * static_cast<float>(magicPercent(performer)) *
                      multiplierOf(SkillId::Storm) / 100);
}

void HLPurify::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

// Held back as long as any remaining knight is at 60 percent of its HP or less; a knight with 60
// of 100 already counts.
bool HLPurify::isSkillMeetConditionToAutoRelease() {
    return !firstOf(battle().remainingHeroUnits, needsHealing);
}

// This is a coroutine with several waits, so the units come in as Ref values, which are kept in
// its frame; plain references would rely on the caller's objects.
Routine HLPurify::IEStartSkill(Ref<Unit> performer, Ref<Unit> target) {
    co_await channel(
        performer, target,
        {.effect = &SLEffectManager::playCommonEffectPurify, .place = Place::FieldCentre, .shakesCamera = true});
    if (checkIfPurify(*performer, *target)) target->PurifyStates();
    co_await seconds(skillLastTime);

    const Number damage = damageCaused(*performer, *target);
    forEachLivingEnemy(*performer, [&](Unit& enemy) {
        // No critical enters this damage, so the mark is cleared lest one from an earlier hit be
        // taken for this one's.
        enemy._hpController->isCriDmg = false;
        hitMagically(enemy, damage);
    });
    co_await IEWaitForShortEnd(performer);
}

Number HLPurify::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(magicPower(performer) * multiplierOf(SkillId::Purify));
}

// Each level adds 20 points: level 2 succeeds on a roll of 40 or less, and from level 5 on the
// limit is 100, so the roll cannot fail.
bool HLPurify::checkIfPurify(Unit& performer, Unit& /*target*/) {
    constexpr int chancePerStar = 20;
    return world().random().range(0, 100) <= chancePerStar * performer.getUnitLEVEL();
}

}  // namespace game
