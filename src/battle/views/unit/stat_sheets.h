#pragma once

#include <string>

#include "engine/scene/node.h"
#include "knights/rules/basic_property.h"

namespace engine {
class Image;
}

namespace game {

/// A knight's stats in battle: its own and those of all it wears, with the party's bonuses.
class SDHeroController : public SDBasicProperty {
public:
    Number MPRegenPerTurn;
    bool canEquipTwoStones = false;

    Ref<SDHero> _hero;
    Ref<SDArmor> _armor;
    Ref<SDSlaveHand> _slaveHand;
    Ref<SDMasterHand> _masterHand;
    Ref<SDStone> _stone1;
    Ref<SDStone> _stone2;
    Ref<SDBasicRelic> _relic;

    void InitHeroBasicProperties();
};

/// An enemy's stats in battle, and the materials that it drops.
class SDEnemyController : public SDBasicProperty {
public:
    Ref<SDEnemy> _enemy;
    std::string dropItemStr;

    void InitEnemyBasicProperties();

    /// An ordinary enemy may drop one material, a boss drops five to ten.
    void showDropItem();
    void showDropItems();

    void build(Node& root) override;

private:
    static int getDropItemId();
    Routine IEShowDropItemAnim();
    Routine IEShowDropItemsAnim();

    Ref<Image> dropItemImg;
    Ref<Node> dropItems;
};

}  // namespace game
