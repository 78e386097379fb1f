#pragma once

// What the sources of the actions share.

#include "battle/views/turns/action_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "battle/views/unit/mp_controller.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "home/rules/skill_temples.h"
#include "skills/views/actions/skill_action.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

inline constexpr int usualStateTurns = 3;

inline float multiplierOf(int skillId) {
    return SDDataManager::getSkillTempleValByType(skillId);
}

/// Every product of a `Number` is rounded, so the order of an action's factors is part of its rule.
inline Number percentOf(const Number& amount, int percent) {
    return amount * static_cast<float>(percent) / 100;
}

inline Number atLeastOne(const Number& amount) {
    return std::max(amount, Number(1));
}

inline int magicPercent(SDBattleUnit& unit) {
    return unit.getUnitMGRate() + 100;
}

inline Number magicPower(SDBattleUnit& unit) {
    return percentOf(unit.getUnitMGDamage(), magicPercent(unit));
}

inline bool hpAtMost(const SDBattleUnit& unit, float share) {
    return unit._hpController->CurrentHp <= unit._hpController->MaxHp * share;
}

inline bool hpBelow(const SDBattleUnit& unit, float share) {
    return unit._hpController->CurrentHp < unit._hpController->MaxHp * share;
}

inline bool needsHealing(const SDBattleUnit& unit) {
    return hpAtMost(unit, 0.6F);
}

/// Only a revival gives HP to the dead.
inline void restore(SDBattleUnit& unit, const Number& hp) {
    if (!unit.isDead) unit._hpController->addHp(hp);
}

inline void defend(SDBattleUnit& unit, int def, int turns) {
    unit.showShield();
    unit._currentDefenseState = SDConstants::DefenseType::Defense;
    unit.setUnitDEF(def);
    unit.defenseStateLastTimes = turns;
}

/// A physical hit that no resistance lessens.
inline void wound(SDBattleUnit& unit, const Number& damage) {
    unit._hpController->getDamaged(damage, false, true);
}

inline bool missesForBlindness(const SDBattleUnit& unit) {
    return unit._currentBlindState == SDConstants::BlindType::Blind &&
           SDBasicSkillController::ifMeetProbability(static_cast<float>(unit.blindDegree) / 100);
}

inline SDBattleManager& battleOf(const SDBattleUnit& unit) {
    return *unit._apController->_battleManager;
}

inline Vec2 bodyOf(const SDBattleUnit& unit) {
    return unit.EffectPlayPos->worldPosition();
}

/// The first of the units that passes the test, or none.
template <class Test>
Ref<SDBattleUnit> firstOf(const BattleUnits& units, Test test) {
    const auto found = std::ranges::find_if(units, [&](const auto& unit) { return unit && test(*unit); });
    return found == units.end() ? nullptr : *found;
}

/// Walks a copy of the list, because a unit that dies takes itself off the original.
template <class Visit>
void forEach(const BattleUnits& units, Visit visit) {
    for (const auto& unit : BattleUnits(units)) {
        if (unit) visit(*unit);
    }
}

inline void logDeed(const SDBattleUnit& performer, std::string_view deed) {
    logDebug(cat(performer.node().name, deed));
}

inline void logDeed(const SDBattleUnit& performer, std::string_view deed, const SDBattleUnit& target) {
    logDebug(cat(performer.node().name, deed, target.node().name));
}

}  // namespace game
