/*
 * Declares the effects a potion can have in battle, as one component whose methods take the
 * drinker, mostly a target, and one or two numbers. The methods without a target leave the choice
 * of units to the action they start. Amounts are Number throughout, so a caller can pass them on
 * without knowing which ones are later turned into ints.
 */
#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace game {

// A forward declaration is enough, since units are passed only by reference here.
class SDBattleUnit;

/// What each battle potion does: it starts an action in its potion form. `turns` is how long the effect lasts.
class HLPotionFunctions : public Component {
public:
    using Unit = SDBattleUnit;

    void addHp(Unit& user, Unit& target, const Number& hp);
    void addMp(Unit& user, Unit& target, const Number& mp);
    void addHpAndMp(Unit& user, Unit& target, const Number& hp, const Number& mp);
    // The last parameter is ignored; it gives the method the same parameter list as the other
    // effects with two amounts.
    void hpRegenPercentage(Unit& user, Unit& target, const Number& percent, const Number& unused);
    void hpRegenPerTurn(Unit& user, Unit& target, const Number& hp, const Number& turns);
    void mpRegenPerTurn(Unit& user, Unit& target, const Number& mp, const Number& turns);
    void revive(Unit& user, Unit& target, const Number& hp, const Number& mp);
    void addStr(Unit& user, Unit& target, const Number& str, const Number& turns);
    void addDef(Unit& user, Unit& target, const Number& def, const Number& turns);
    void damage(Unit& user, Unit& target, const Number& amount);
    void damageAll(Unit& user, const Number& amount);
    void DamageSelfAndRandomEnemy(Unit& user, const Number& toSelf, const Number& toEnemy);
    void poison(Unit& user, Unit& target, const Number& amount, const Number& turns);
    void poisonAll(Unit& user, const Number& amount, const Number& turns);
    void killSelfPoisonAll(Unit& user, const Number& amount, const Number& turns);
    void blind(Unit& user, Unit& target, const Number& ratio, const Number& turns);
};

}  // namespace game
