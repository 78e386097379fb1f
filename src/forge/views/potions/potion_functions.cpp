/*
 * Turns a battle potion's numbers into a started skill action. The methods, directly or through a
 * sibling, fetch an action component from this component's node and call its PotionStartSkill with
 * the user, the target where there is one, and the amounts. Amounts arrive as Number, and those
 * handed on as plain integers, such as the turns, are converted first. No state is kept here
 * between calls except the action components that stay on the node.
 */
#include "forge/views/potions/potion_functions.h"

#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "skills/views/actions/ailments.h"
#include "skills/views/actions/area_strikes.h"
#include "skills/views/actions/buffs.h"
#include "skills/views/actions/heals.h"
#include "skills/views/actions/melee_strikes.h"
#include "skills/views/actions/ranged_strikes.h"

namespace game {
namespace {

/// One action of each class serves all potions of a battle.
template <class Skill>
Skill& action(Node& holder) {
    // The first use of a class finds null and adds the component; later uses get the same one
    // back, so components do not pile up on the node.
    Skill* existing = holder.get<Skill>();
    return existing ? *existing : holder.add<Skill>();
}

int whole(const Number& value) {
    return Number::ConvertNumberToInt(value);
}

}  // namespace

void HLPotionFunctions::addHp(Unit& user, Unit& target, const Number& hp) {
    action<HLHeal>(node()).PotionStartSkill(user, target, hp);
}

// Goes through the combined action with 0 hp, so the mp-only and the mixed potion share one
// component, while addHp has its own.
void HLPotionFunctions::addMp(Unit& user, Unit& target, const Number& mp) {
    addHpAndMp(user, target, 0, mp);
}

void HLPotionFunctions::addHpAndMp(Unit& user, Unit& target, const Number& hp, const Number& mp) {
    action<HLAddHpMp>(node()).PotionStartSkill(user, target, hp, mp);
}

void HLPotionFunctions::hpRegenPercentage(Unit& user, Unit& target, const Number& percent, const Number& /*unused*/) {
    // The percentage is of the target's maximum, not of its present hp: 25 with a MaxHp of 400
    // heals 100. It then runs as an ordinary addHp.
    addHp(user, target, target._hpController->MaxHp * static_cast<float>(whole(percent)) / 100);
}

void HLPotionFunctions::hpRegenPerTurn(Unit& user, Unit& target, const Number& hp, const Number& turns) {
    action<HLHpRegen>(node()).PotionStartSkill(user, target, hp, whole(turns));
}

// Both values become ints here, unlike in hpRegenPerTurn, which passes its hp on as a Number.
void HLPotionFunctions::mpRegenPerTurn(Unit& user, Unit& target, const Number& mp, const Number& turns) {
    action<HLMpRegen>(node()).PotionStartSkill(user, target, whole(mp), whole(turns));
}

void HLPotionFunctions::revive(Unit& user, Unit& target, const Number& hp, const Number& mp) {
    action<HLRevive>(node()).PotionStartSkill(user, target, hp, mp);
}

void HLPotionFunctions::addStr(Unit& user, Unit& target, const Number& str, const Number& turns) {
    action<HLAddStr>(node()).PotionStartSkill(user, target, str, whole(turns));
}

void HLPotionFunctions::addDef(Unit& user, Unit& target, const Number& def, const Number& turns) {
    // The action receives the target's present DEF plus the potion's amount, 55 for a DEF of 40
    // and a potion of 15, whereas addStr passes its amount alone.
    action<HLAddDef>(node()).PotionStartSkill(user, target, target.getUnitDEF() + whole(def), whole(turns));
}

void HLPotionFunctions::damage(Unit& user, Unit& target, const Number& amount) {
    action<HLBoom>(node()).PotionStartSkill(user, target, amount);
}

// No target is passed, so finding the units to hit is left to the action.
void HLPotionFunctions::damageAll(Unit& user, const Number& amount) {
    action<HLStorm>(node()).PotionStartSkill(user, amount);
}

void HLPotionFunctions::DamageSelfAndRandomEnemy(Unit& user, const Number& toSelf, const Number& toEnemy) {
    action<HLDamageSelfAndRandomEnemy>(node()).PotionStartSkill(user, toSelf, toEnemy);
}

void HLPotionFunctions::poison(Unit& user, Unit& target, const Number& amount, const Number& turns) {
    action<HLPoison>(node()).PotionStartSkill(user, target, 1, amount, whole(turns));
}

void HLPotionFunctions::poisonAll(Unit& user, const Number& amount, const Number& turns) {
    action<HLPoisonAll>(node()).PotionStartSkill(user, amount, whole(turns));
}

void HLPotionFunctions::killSelfPoisonAll(Unit& user, const Number& amount, const Number& turns) {
    action<HLKillSelfPoisonAll>(node()).PotionStartSkill(user, amount, whole(turns));
}

void HLPotionFunctions::blind(Unit& user, Unit& target, const Number& ratio, const Number& turns) {
    action<HLBlind>(node()).PotionStartSkill(user, target, whole(ratio), whole(turns));
}

}  // namespace game
