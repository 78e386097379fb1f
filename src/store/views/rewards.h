#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/rules/number.h"
#include "store/rules/item_draws.h"

// What the store's offers have in common: giving something with its window, and refusing with a message.
namespace game {

void rewardGems(int gems);
void rewardCoins(const Number& coins, engine::Action onOk = {});
/// Potions that cannot be used in battle, with gold and gems, in one window.
void rewardPotionGift(int potionId, int potions, int gold, int gems);
/// With the message "<name>+<count>".
void rewardMaterial(int materialId, int count);

/// Shows the refusal when the bags are too full.
bool requireRoom(Room needed);
/// Shows the refusal, and offers the store, when the player has fewer gems.
bool requireGemsOrOfferStore(int price);

/// "①" and "②" are drawn as a coin and a gem; the white keeps the text's colour from tinting them.
inline const std::string coinMark = "<color=#FFFFFF>①</color>";
inline const std::string gemMark = "<color=#FFFFFF>②</color>";

}  // namespace game
