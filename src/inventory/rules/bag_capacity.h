#pragma once

#include "inventory/rules/equipment_slots.h"

// The bag's capacity counts stacks, and of equipment only the unequipped ones. The tests answer true for "no room",
// even when a new copy would join a stack. A bag may stand over its capacity.
namespace game {

IntField& bagCapacity(EquipType kind);
/// Whether `newStacks` more stacks would not fit. With 0: whether the bag is over its capacity.
bool bagLacksRoom(EquipType kind, int newStacks = 1);
bool removalOverflows(EquipType kind, int id, int upLv);
bool replacementOverflows(EquipType kind, int wornId, int wornUpLv, int newId, int newUpLv);

/// The id and refine level in each of a knight's slots, in `EquipSlot` order; id 0 for an empty one.
using Outfit = std::array<EquipStack, equipSlots.size()>;
Outfit outfitOf(int heroHashcode);

/// Dismisses the knight, then discards one copy of each item that it wore while that item's bag is over capacity.
void dismissAndDiscard(int heroHashcode);

namespace SDDataManager {

/// Whether dismissing the knight would put a bag over its capacity.
bool checkFireHeroEquipsUnequipedUpToMaxNum(int heroHashcode);
/// Nothing is paid for what is discarded.
void checkEquipsToDiscard(const Outfit& returned);

bool checkPotionUpToMaxNum(int num);
bool checkMaterialUpToMaxNum();

// clang-format off
inline int getArmorUnlockedNum() { return player().armorUnlockedNum; }
inline int getHandheldUnlockedNum() { return player().handheldUnlockedNum; }
inline int getStoneUnlockedNum() { return player().stoneUnlockedNum; }
inline int getPotionUnlockedNum() { return player().potionUnlockedNum; }
inline int getMaterialUnlockedNum() { return player().materialUnlockedNum; }

inline void addArmorUnlockedNum() { player().armorUnlockedNum += SDConstants::bagItemUnlockedNumPerTime; }
inline void addHandheldUnlockedNum() { player().handheldUnlockedNum += SDConstants::bagItemUnlockedNumPerTime; }
inline void addStoneUnlockedNum() { player().stoneUnlockedNum += SDConstants::bagItemUnlockedNumPerTime; }
inline void addPotionUnlockedNum() { player().potionUnlockedNum += SDConstants::bagItemUnlockedNumPerTime; }
inline void addMaterialUnlockedNum() { player().materialUnlockedNum += SDConstants::bagItemUnlockedNumPerTime; }

inline bool checkArmorUnequipedUpToMaxNum(int remainPos) { return bagLacksRoom(EquipType::Armor, remainPos); }
inline bool checkHandheldUnequipedUpToMaxNum(int remainPos) { return bagLacksRoom(EquipType::Handheld, remainPos); }
inline bool checkStoneUnequipedUpToMaxNum(int remainPos) { return bagLacksRoom(EquipType::Stone, remainPos); }

inline bool checkArmorUnequipedUpToMaxNum(bool isTen) { return checkArmorUnequipedUpToMaxNum(isTen ? 10 : 1); }
inline bool checkHandheldUnequipedUpToMaxNum(bool isTen) { return checkHandheldUnequipedUpToMaxNum(isTen ? 10 : 1); }
inline bool checkStoneUnequipedUpToMaxNum(bool isTen) { return checkStoneUnequipedUpToMaxNum(isTen ? 10 : 1); }
inline bool checkPotionUpToMaxNum(bool isTen) { return checkPotionUpToMaxNum(isTen ? 10 : 1); }

inline bool checkArmorUnequipedExceedMaxNum() { return bagLacksRoom(EquipType::Armor, 0); }
inline bool checkHandheldUnequipedExceedMaxNum() { return bagLacksRoom(EquipType::Handheld, 0); }
inline bool checkStoneUnequipedExceedMaxNum() { return bagLacksRoom(EquipType::Stone, 0); }

inline bool checkRemoveArmorUpToMaxNum(int id, int upLv) { return removalOverflows(EquipType::Armor, id, upLv); }
inline bool checkRemoveHandheldUpToMaxNum(int id, int upLv) { return removalOverflows(EquipType::Handheld, id, upLv); }
inline bool checkRemoveStoneUpToMaxNum(int id, int upLv) { return removalOverflows(EquipType::Stone, id, upLv); }
// clang-format on

inline bool checkReplaceArmorUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replacementOverflows(EquipType::Armor, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}
inline bool checkReplaceHandheldUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replacementOverflows(EquipType::Handheld, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}
inline bool checkReplaceStoneUpToMaxNum(int equipedId, int equipedUpLv, int willEquipId, int willEquipUpLv) {
    return replacementOverflows(EquipType::Stone, equipedId, equipedUpLv, willEquipId, willEquipUpLv);
}

}  // namespace SDDataManager
}  // namespace game
