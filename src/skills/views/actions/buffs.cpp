/*
 * Carries out the actions that strengthen units: defence, rage and taunt. StartSkill works out the
 * skill's figures and PotionStartSkill takes them from the caller, and both feed the same
 * IEStartSkill, whose callback sets the state once the cast reaches it. Defence goes through
 * defend and rage through enrage or empower; these set a value and a turn count outright, so a new
 * buff replaces the old one of its kind. The auto-release tests mostly look for a state already in
 * force, to avoid wasting a cast.
 */
#include "skills/views/actions/buffs.h"

#include "battle/rules/run.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/numeric.h"
#include "skills/views/actions/action_support.h"

namespace game {
namespace {

using SDConstants::DefenseType;
using SDConstants::RageType;
using SDConstants::TauntType;

// Turns a temple fraction into whole defence points and drops what is left over: 0.5 gives 50,
// 0.255 gives 25.
int defenceOf(int skillId) {
    return static_cast<int>(multiplierOf(skillId) * 100);
}

// The strength is the new total, not a bonus, so the caller has to add or multiply first. Magic
// damage is left as it is.
void enrage(SDBattleUnit& unit, const Number& strength, int turns) {
    unit.showRageState();
    unit._currentRageState = RageType::Rage;
    unit.setUnitSTR(strength);
    unit.rageStateLastTimes = turns;
}

/// A rage that raises magic damage too. It starts from the unit's own values, so it never stacks.
void empower(SDBattleUnit& unit, float factor, int turns) {
    // With a factor of 1.5, an original strength of 40 becomes 60, and a second cast gives 60
    // again, not 90.
    enrage(unit, unit.originalSTR * factor, turns);
    unit.setUnitMGDamage(unit.originalMgDamage * factor);
}

}  // namespace

void HLBlock::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer))
        startRoutine(IEStartSkill(performer, target, defenceOf(SkillId::Block), usualStateTurns));
}

// Against a single enemy the skill is worth a cast only on a boss floor. A unit that already
// defends is refused in either case, since another cast would merely renew its state.
bool HLBlock::isSkillMeetConditionToAutoRelease() {
    const bool bossFloor = game::battle::isBossFloor(gameManager().currentLevel);
    if (battle().remainingEnermyUnits.size() <= 1 && !bossFloor) return false;
    return actingUnit()._currentDefenseState != DefenseType::Defense;
}

void HLBlock::PotionStartSkill(Unit& performer, Unit& target, int def, int defLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, def, defLastTime));
}

// The performer gets the defence; the target is only named in the log.
Routine HLBlock::IEStartSkill(Unit& performer, Unit& target, int def, int defLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalBlock, .place = Place::Performer, .linger = 0};
    return castSpell(performer, target, spell, [=](Unit& soldier, Unit& aim) {
        logDeed(soldier, " create a block shiled click ", aim);
        defend(soldier, def, defLastTime);
    });
}

void HLShield::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLShield::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalShield};
    return castSpell(performer, target, spell, [](Unit& paladin, Unit& ward) {
        logDeed(paladin, " create a shiled to ", ward);
        // Here the target is defended, not the performer, with a defence taken from the temple
        // when the callback runs.
        defend(ward, defenceOf(SkillId::Shield), usualStateTurns);
    });
}

void HLProtect::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

// One knight with any defence state is enough to hold the skill back, because a cast would
// overwrite that knight's defence and turn count too.
bool HLProtect::isSkillMeetConditionToAutoRelease() {
    return !firstOf(battle().remainingHeroUnits,
                    [](const Unit& knight) { return knight._currentDefenseState != DefenseType::None; });
}

Routine HLProtect::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectProtect, .place = Place::FieldCentre};
    return castSpell(performer, target, spell, [](Unit& elf, Unit&) {
        logDeed(elf, " protect all knights.");
        // Only the remaining knights are walked, so the fallen get no shield.
        forEach(battleOf(elf).remainingHeroUnits,
                [](Unit& knight) { defend(knight, defenceOf(SkillId::Protect), usualStateTurns); });
    });
}

void HLAddDef::StartSkill(Unit& performer, Unit& target) {
    if (!beginAndPay(performer)) return;
    // Each level adds 10 percent to the performer's original defence: 50 at level 2 gives 0.5 x
    // 120 = 60. The cast to float comes before the division, as whole numbers would turn 50 / 100
    // into 0. The base is the performer's defence even when another unit receives it.
    const float def =
        static_cast<float>(performer.originalDEF) / 100 * static_cast<float>(performer.getUnitLEVEL() * 10 + 100);
    startRoutine(IEStartSkill(performer, target, roundToInt(def), usualStateTurns));
}

void HLAddDef::PotionStartSkill(Unit& performer, Unit& target, int def, int defLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, def, defLastTime));
}

Routine HLAddDef::IEStartSkill(Unit& performer, Unit& target, int def, int defLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalBlock, .linger = 0};
    return castSpell(performer, target, spell, [=](Unit& caster, Unit& ward) {
        logDeed(caster, " add def to ", ward);
        defend(ward, def, defLastTime);
    });
}

void HLBless::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, usualStateTurns));
}

// Held back while any remaining knight rages, whichever action caused the rage.
bool HLBless::isSkillMeetConditionToAutoRelease() {
    return !firstOf(battle().remainingHeroUnits,
                    [](const Unit& knight) { return knight._currentRageState == RageType::Rage; });
}

void HLBless::PotionStartSkill(Unit& performer, Unit& target, int strLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, strLastTime));
}

Routine HLBless::IEStartSkill(Unit& performer, Unit& target, int strLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectBless, .place = Place::FieldCentre, .linger = 0};
    return castSpell(performer, target, spell, [=](Unit& paladin, Unit&) {
        logDeed(paladin, " create a bless to all knights");
        // The temple value is the whole factor here, whereas HLImmortality adds 1 to its own. Each
        // knight is raised from its own original values.
        forEach(battleOf(paladin).remainingHeroUnits,
                [&](Unit& knight) { empower(knight, multiplierOf(SkillId::Bless), strLastTime); });
    });
}

void HLImmortality::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, usualStateTurns));
}

bool HLImmortality::isSkillMeetConditionToAutoRelease() {
    return !noteFallenKnight();
}

Routine HLImmortality::IEStartSkill(Unit& performer, Unit& target, int strLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalBless};
    return castSpell(performer, target, spell, [=](Unit& angel, Unit& knight) {
        logDeed(angel, " add 150% str to ", knight);
        // The temple value is the gain on top of the original: 0.5 makes the factor 1.5, so a
        // strength of 40 becomes 60.
        empower(knight, multiplierOf(SkillId::Immortality) + 1, strLastTime);
    });
}

void HLDrunk::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLDrunk::IEStartSkill(Unit& performer, Unit& target) {
    const Spell spell{
        .effect = &SLEffectManager::playCommonEffectLocalBless, .place = Place::Performer, .end = End::Full};
    return castSpell(performer, target, spell, [](Unit& tramp, Unit&) {
        logDeed(tramp, " drunk.");
        // Uses enrage and not empower, so the performer's magic damage does not rise.
        enrage(tramp, tramp.originalSTR * (multiplierOf(SkillId::Drunk) + 1), usualStateTurns);
        // The price is a share of the HP left, not of the maximum: a unit with 50 HP loses 15, and
        // the cost shrinks with each further cast.
        wound(tramp, tramp._hpController->CurrentHp * 0.3F);
    });
}

void HLAddStr::StartSkill(Unit& performer, Unit& target) {
    // This figure is a bonus and not the new total, since IEStartSkill adds it to the strength the
    // target has by then. It is taken from the target's original strength: 100 gives a bonus of
    // 120.
    if (beginAndPay(performer))
        startRoutine(IEStartSkill(performer, target, percentOf(target.originalSTR, 120), usualStateTurns));
}

void HLAddStr::PotionStartSkill(Unit& performer, Unit& target, const Number& str, int strLastTime) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, str, strLastTime));
}

Routine HLAddStr::IEStartSkill(Unit& performer, Unit& target, const Number& str, int strLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalBless, .linger = 0};
    return castSpell(performer, target, spell, [=](Unit& caster, Unit& knight) {
        logDeed(caster, " add str to ", knight);
        // The base is the current strength, so unlike empower this builds on a rage already in
        // force: 100 with a bonus of 120 becomes 220, and a second cast adds to that.
        enrage(knight, knight.getUnitSTR() + str, strLastTime);
    });
}

void HLTaunt::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, 1));
}

// Three things are asked: no remaining knight taunts already, the floor lies past the third of its
// block, and the unit has more than 40 percent of its HP. A remainder of 3 is refused and 4
// passes; a floor that divides evenly gives 0 and is refused too.
bool HLTaunt::isSkillMeetConditionToAutoRelease() {
    constexpr int lastEasyFloor = 3;
    const auto taunts = [](const Unit& knight) { return knight._currentTauntState == TauntType::Taunt; };
    return !firstOf(battle().remainingHeroUnits, taunts) &&
           gameManager().currentLevel % game::battle::floorsPerBlock > lastEasyFloor && !hpAtMost(actingUnit(), 0.4F);
}

// The taunt is set on the performer, and the target serves only the log. StartSkill gives it a
// single turn.
Routine HLTaunt::IEStartSkill(Unit& performer, Unit& target, int tauntLastTime) {
    const Spell spell{.effect = &SLEffectManager::playCommonEffectLocalTaunt, .place = Place::Performer, .linger = 0};
    return castSpell(performer, target, spell, [=](Unit& soldier, Unit& aim) {
        soldier.showTauntState();
        logDeed(soldier, " taunt ", aim);
        soldier._currentTauntState = TauntType::Taunt;
        soldier.tauntStateLastTimes = tauntLastTime;
    });
}

}  // namespace game
