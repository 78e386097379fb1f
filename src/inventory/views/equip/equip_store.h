#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

// Markers for screens that trade equipment. They have no behaviour: the merchant sells, and the bag buys back.
namespace game {

class SDEquipBuyController : public Component {};
class SDEquipBuySell : public Component {};
class SDEquipSellController : public Component {};

class SDEquipStore : public Component {
public:
    static void liquidateBtnTapped() {}
};

}  // namespace game
