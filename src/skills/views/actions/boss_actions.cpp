/*
 * Carries out a boss's attack, healing and shield. Each StartSkill asks begin, fixes the figures
 * and starts a Routine, so later changes to the boss's strength do not alter an action under way.
 * The auto-release tests roll dice, so asking twice can give two answers.
 */
#include "skills/views/actions/boss_actions.h"

#include "skills/views/actions/action_support.h"

namespace game {

void HLBossAOE::StartSkill(Unit& performer, Unit& target) {
    if (!begin(performer)) return;
    const Number damage = damageCaused(performer, target);
    // Blindness is rolled once for the whole attack: a miss turns the damage to nothing for all
    // knights, not just for one.
    startRoutine(IEStartSkill(performer, missesForBlindness(performer) ? Number() : damage));
}

bool HLBossAOE::isSkillMeetConditionToAutoRelease() {
    return ifMeetProbability(0.5F);
}

Routine HLBossAOE::IEStartSkill(Ref<Unit> performer, Number damage) {
    constexpr float pauseBetweenHits = 0.1F;
    co_await channel(
        performer, performer,
        {.effect = &SLEffectManager::playCommonEffectBossLightning, .place = Place::FieldCentre, .shakesCamera = true});
    // A copy is walked, because the loop is suspended between hits and the battle's own list may
    // change meanwhile. An empty place is skipped but still takes its pause.
    const auto knights = battleOf(*performer).allHeroUnits;
    for (const auto& knight : knights) {
        if (knight) wound(*knight, damage);
        co_await seconds(pauseBetweenHits);
    }
    co_await seconds(skillLastTime);
    co_await IEWaitForEnd(performer);
}

// Strength 40 gives 32.
Number HLBossAOE::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(performer.getUnitSTR() * 0.8F);
}

void HLBossHeal::StartSkill(Unit& performer, Unit& target) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, healValCaused(performer, target)));
}

// Each unit on the boss's side that is below 40 percent HP rolls anew and overwrites the roll
// before it. The chance therefore stays at 20 percent whether one is hurt or three, and is nil
// when none is.
bool HLBossHeal::isSkillMeetConditionToAutoRelease() {
    bool lastRoll = false;
    forEach(battle().remainingEnermyUnits, [&](const Unit& ally) {
        if (hpBelow(ally, 0.4F)) lastRoll = ifMeetProbability(0.2F);
    });
    return lastRoll;
}

Routine HLBossHeal::IEStartSkill(Unit& performer, const Number& healVal) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectHeal, .place = Place::Performer};
    return castSpell(performer, performer, spell, [healVal](Unit& boss, Unit&) { restore(boss, healVal); });
}

Number HLBossHeal::healValCaused(Unit& performer, Unit& /*target*/) {
    return performer.getUnitSTR() * 2;
}

// The defence is a fixed 50 for three turns, whatever the boss's own values.
void HLBossShield::StartSkill(Unit& performer, Unit& /*target*/) {
    constexpr int def = 50;
    if (begin(performer)) startRoutine(IEStartSkill(performer, def, usualStateTurns));
}

bool HLBossShield::isSkillMeetConditionToAutoRelease() {
    return ifMeetProbability(0.2F);
}

Routine HLBossShield::IEStartSkill(Unit& performer, int def, int defLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectBlock, .place = Place::Performer, .linger = 0};
    return castSpell(performer, performer, spell, [=](Unit& boss, Unit&) { defend(boss, def, defLastTime); });
}

}  // namespace game
