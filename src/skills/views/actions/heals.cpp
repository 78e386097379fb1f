/*
 * Restores HP and MP to knights, brings fallen ones back and raises their regeneration. A skill
 * enters through StartSkill, which must get past beginAndPay, while a potion enters through
 * PotionStartSkill, which needs begin alone and brings its own amounts. Both lead to the same
 * IEStartSkill, which describes the staging in a Spell and hands castSpell a callback that changes
 * the patient. The automatic checks pick a knight first and let the aiming helper's answer decide
 * whether the skill is released.
 */
#include "skills/views/actions/heals.h"

#include "skills/views/actions/action_support.h"

namespace game {
namespace {

// Shared by the HP and MP regeneration skills. It is added to the patient's present rate, so a
// rate of 5 becomes 15; potions pass their own figure instead.
constexpr int skillRegeneration = 10;

// Amounts of zero or less are skipped, so a call with 0 HP and 30 MP touches the MP controller
// alone.
void replenish(SDBattleUnit& unit, const Number& hp, const Number& mp) {
    if (hp > 0) restore(unit, hp);
    if (mp > 0) unit._mpController->addMp(mp);
}

}  // namespace

// The amount is worked out before the routine starts, so a change in the performer's magic during
// the cast does not alter this heal.
void HLHeal::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, healValCaused(performer, target)));
}

bool HLHeal::isSkillMeetConditionToAutoRelease() {
    // A Priest with all three skills leaves the work to the group heal.
    Unit& priest = actingUnit();
    // Both refusals return before aimAt is reached. The hero controller is tested first, so a unit
    // without one is turned down whatever its level.
    if (!priest._heroController || priest.getUnitLEVEL() >= SDConstants::SKILL3_UNLOCK_REQ_STARNUM) return false;
    return aimAt(firstOf(battle().remainingHeroUnits, needsHealing));
}

void HLHeal::PotionStartSkill(Unit& performer, Unit& target, const Number& healVal) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, healVal));
}

// This is a plain function that returns castSpell's routine, not a coroutine. The callback must
// therefore hold healVal by value: the reference may name a temporary of StartSkill, which is gone
// by the time the spell lands.
Routine HLHeal::IEStartSkill(Unit& performer, Unit& target, const Number& healVal) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalHeal};
    return castSpell(performer, target, spell, [healVal](Unit& healer, Unit& patient) {
        logDeed(healer, cat(" heal cause ", healVal.ToString(), " to "), patient);
        restore(patient, healVal);
    });
}

// Multiplier and magicPercent combine into one percentage. A multiplier of 1.5 and a magicPercent
// of 120 give 180, so magic damage of 50 heals 50 * 180 / 100 = 90.
Number HLHeal::healValCaused(Unit& performer, Unit& /*target*/) {
    const float percent = multiplierOf(SkillId::Heal) * static_cast<float>(magicPercent(performer));
    return performer.getUnitMGDamage() * percent / 100;
}

void HLCure::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, healValCaused(performer, target)));
}

bool HLCure::isSkillMeetConditionToAutoRelease() {
    // The aim follows the order of the unit list, so an earlier knight who passes the test is
    // preferred to a later one who is worse off.
    return aimAt(firstOf(battle().remainingHeroUnits, [](const Unit& knight) { return hpAtMost(knight, 0.4F); }));
}

void HLCure::PotionStartSkill(Unit& performer, Unit& target, const Number& healVal) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, healVal));
}

Routine HLCure::IEStartSkill(Unit& performer, Unit& target, const Number& healVal) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalHeal, .linger = 0};
    return castSpell(performer, target, spell, [healVal](Unit& healer, Unit& patient) {
        logDeed(healer, cat(" cure cause ", healVal.ToString(), " to "), patient);
        restore(patient, healVal);
    });
}

// Scales magicPower directly, without the percentage step of HLHeal: a power of 60 and a
// multiplier of 0.5 give 30.
Number HLCure::healValCaused(Unit& performer, Unit& /*target*/) {
    return magicPower(performer) * multiplierOf(SkillId::Cure);
}

void HLGroupHeal::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

bool HLGroupHeal::isSkillMeetConditionToAutoRelease() {
    // Each match overwrites the one before, so with the first and third knights wounded the third
    // is kept. With nobody wounded the reference stays empty. The choice affects the aim alone,
    // since the spell heals the whole list.
    Ref<Unit> lastWounded;
    forEach(battle().remainingHeroUnits, [&](Unit& knight) {
        if (needsHealing(knight)) lastWounded = knight;
    });
    return aimAt(lastWounded);
}

Routine HLGroupHeal::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectHeal, .place = Place::FieldCentre};
    return castSpell(performer, target, spell, [](Unit& healer, Unit& aim) {
        // Computed once when the spell takes effect and then shared, so every knight in the list
        // gets the same amount. Moving it into StartSkill would freeze the healer's power at the
        // start of the cast.
        const Number healVal = healValCaused(healer, aim);
        forEach(battleOf(healer).remainingHeroUnits, [&](Unit& knight) { restore(knight, healVal); });
        logDeed(healer, " cause gorup heal to all heroes");
    });
}

Number HLGroupHeal::healValCaused(Unit& performer, Unit& /*target*/) {
    return magicPower(performer) * multiplierOf(SkillId::GroupHeal);
}

void HLRevive::StartSkill(Unit& performer, Unit& target) {
    // The final 0 is the MP share: the skill restores HP alone, while the potion may bring both.
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, healValCaused(performer, target), 0));
}

bool HLRevive::isSkillMeetConditionToAutoRelease() {
    // HLHeavenSword negates this same helper, so one battle state gives the two skills opposite
    // answers.
    return noteFallenKnight();
}

void HLRevive::PotionStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, healHpVal, healMpVal));
}

Routine HLRevive::IEStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectRevive, .place = Place::FieldCentre};
    return castSpell(performer, target, spell, [healHpVal, healMpVal](Unit& healer, Unit& patient) {
        // Tested when the spell lands rather than when it is ordered, so the branch fits the
        // patient's state at that moment. The dead branch passes both amounts on even if one is
        // zero; the living branch drops zeros inside replenish.
        if (patient.isDead) {
            patient.revive(healHpVal, healMpVal);
        } else {
            replenish(patient, healHpVal, healMpVal);
        }
        logDeed(healer, cat(" revive hpAdd ", healHpVal.ToString(), "and mpAdd", healMpVal.ToString(), " to "),
                patient);
    });
}

// Depends on the patient and not on the caster: a MaxHp of 200 and a multiplier of 0.5 give 100.
Number HLRevive::healValCaused(Unit& /*performer*/, Unit& target) {
    return target._hpController->MaxHp * multiplierOf(SkillId::Revive);
}

void HLAddHpMp::StartSkill(Unit& performer, Unit& target) {
    // The HP share of 0 is what selects the MP effect in IEStartSkill. The MP share grows with the
    // performer's strength rather than its magic.
    if (beginAndPay(performer))
        startRoutine(IEStartSkill(performer, target, 0, performer.getUnitSTR() * multiplierOf(SkillId::Punish)));
}

bool HLAddHpMp::isSkillMeetConditionToAutoRelease() {
    return aimAt(firstOf(battle().remainingHeroUnits, [](const Unit& knight) {
        // The limit itself counts: with a maximum of 50 a knight at 25 MP qualifies and one at 26
        // does not.
        return knight._mpController->CurrentMp <= knight._mpController->MpMaxValue * 0.5F;
    }));
}

void HLAddHpMp::PotionStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, healHpVal, healMpVal));
}

Routine HLAddHpMp::IEStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal) {
    // Shares of 0 HP and 20 MP choose the MP effect. Any HP share, or two zeros, falls back to the
    // healing effect.
    const bool onlyMp = healHpVal == 0 && healMpVal != 0;
    const Spell spell{
        .effect = onlyMp ? &SLEffectManager::playCommonEffectLocalAddMp : &SLEffectManager::playCommonEffectLocalHeal,
        .linger = 0};
    return castSpell(performer, target, spell, [healHpVal, healMpVal](Unit& healer, Unit& patient) {
        replenish(patient, healHpVal, healMpVal);
        logDeed(healer, cat(" cause hpAdd ", healHpVal.ToString(), "and mpAdd", healMpVal.ToString(), " to "), patient);
    });
}

void HLHpRegen::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, skillRegeneration, usualStateTurns));
}

void HLHpRegen::PotionStartSkill(Unit& performer, Unit& target, const Number& hpRegen, int hpRegenLastTimes) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, hpRegen, hpRegenLastTimes));
}

Routine HLHpRegen::IEStartSkill(Unit& performer, Unit& target, const Number& hpRegen, int hpRegenLastTimes) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalHeal};
    return castSpell(performer, target, spell, [=](Unit& healer, Unit& patient) {
        patient.showHpAddState();
        patient._currentHpAddState = SDConstants::HpAddType::AddHp;
        // The rate is added to while the duration below is replaced. With 10 more for 3 turns, a
        // reported rate of 5 is set to 15 and the turns become 3, however many were left.
        patient.setUnitHpRegen(patient.getUnitHPRegenPerTurn() + hpRegen);
        patient.hpAddStateLastTimes = hpRegenLastTimes;
        logDeed(healer, " hp regen ", patient);
    });
}

void HLMpRegen::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, skillRegeneration, usualStateTurns));
}

void HLMpRegen::PotionStartSkill(Unit& performer, Unit& target, int mpRegen, int mpRegenLastTimes) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, mpRegen, mpRegenLastTimes));
}

Routine HLMpRegen::IEStartSkill(Unit& performer, Unit& target, int mpRegen, int mpRegenLastTimes) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalAddMp, .place = Place::FieldCentre};
    // Capturing by value copies both ints out of the parameters, which no longer exist once
    // IEStartSkill has returned its routine.
    return castSpell(performer, target, spell, [=](Unit& healer, Unit& patient) {
        patient.showMpAddState();
        patient._currentMpAddState = SDConstants::MpAddType::AddMp;
        patient.setUnitMpRegen(patient.getUnitMPRegenPerTurn() + mpRegen);
        patient.mpAddStateLastTimes = mpRegenLastTimes;
        logDeed(healer, " mp regen ", patient);
    });
}

}  // namespace game
