#pragma once

#include <string>

#include "data/rules/constants.h"
#include "frame/rules/table.h"

// The same few operations for every kind of item. A kind is a `ForgeType` from `Armor` to `Material`.

namespace game {

using SDConstants::ForgeType;

/// The handheld that a player holds when there is no other. It is never sold or forged.
inline constexpr int placeholderItemId = 9999;
/// A potion that no draw or reward may give.
inline constexpr int placeholderPotionId = 99999;

constexpr bool isEquipment(ForgeType kind) {
    return kind <= ForgeType::Stone;
}
/// `kind` must be equipment.
SDConstants::EquipType equipTypeFor(ForgeType kind);
ForgeType forgeTypeFor(SDConstants::EquipType type);
/// Keys count as materials.
ForgeType kindOfBag(SDConstants::BagItemsType type);

std::string_view itemTableName(ForgeType kind);
/// Absent for an unknown id.
Row itemRow(ForgeType kind, int id);
std::string itemDisplayName(ForgeType kind, const Row& row);
/// The same for a caption under the item's picture: a piece of equipment has its rarity marks on a line of their own,
/// so that neighbouring captions break alike rather than where each name runs out.
std::string itemCaption(ForgeType kind, const Row& row);
std::string itemPicture(ForgeType kind, const Row& row);

/// Adds one unrefined piece of equipment or one potion.
void addItem(ForgeType kind, const Row& row, int level);
/// Pays nothing.
void removeItems(ForgeType kind, int id, int upLv, int count);
/// Whether the bag has no place for one more stack, or for ten.
bool bagIsFull(ForgeType kind, bool isTen);

/// What the item dialog pays for a piece: 0 for what has no price, otherwise 1 to 200,000.
Number getSellPriceBySellPrice(const Number& buyPrice);
/// What a quick sell pays for a stack. It has neither the dialog's floor nor its cap.
Number quickSellPrice(ForgeType kind, int id, int count);

/// One of the permanent potions, the weaker ones more often.
int getMountainDropItemId();

}  // namespace game
