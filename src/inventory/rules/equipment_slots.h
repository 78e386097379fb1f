#pragma once

#include <array>
#include <vector>

#include "data/rules/data_manager.h"

// A knight's five slots. A worn copy stays counted in its stack; the "unequipped" lists are the stacks less those
// copies.
namespace game {

using SDConstants::EquipType;
inline constexpr std::array equipKinds = {EquipType::Armor, EquipType::Handheld, EquipType::Stone};

enum class EquipSlot { Armor, MasterHand, SlaveHand, Stone1, Stone2 };
inline constexpr std::array equipSlots = {EquipSlot::Armor, EquipSlot::MasterHand, EquipSlot::SlaveHand,
                                          EquipSlot::Stone1, EquipSlot::Stone2};

constexpr EquipType kindOf(EquipSlot slot) {
    if (slot == EquipSlot::Armor) return EquipType::Armor;
    return slot < EquipSlot::Stone1 ? EquipType::Handheld : EquipType::Stone;
}
constexpr EquipSlot handSlot(bool isMasterHand) {
    return isMasterHand ? EquipSlot::MasterHand : EquipSlot::SlaveHand;
}
constexpr EquipSlot stoneSlot(bool isSecondStone) {
    return isSecondStone ? EquipSlot::Stone2 : EquipSlot::Stone1;
}

/// A working copy of a stack: changing it changes nothing.
struct EquipStack {
    int id = 0;
    int lv = 0;
    int upLv = 0;
    int num = 0;
    /// An `ArmorType`, a `HandheldType` or a `StoneType`.
    int type = 0;

    /// The level that the player sees.
    [[nodiscard]] int shownLevel() const { return lv + upLv; }
    bool operator==(const EquipStack&) const = default;
};

// The stack operations, by kind. `ownedStacks` includes the worn copies.
std::vector<EquipStack> ownedStacks(EquipType kind);
void addEquipment(EquipType kind, const EquipStack& copies);
void sellEquipment(EquipType kind, int id, int upLv, int num);

/// The record as it stands; it may be absent.
ReferenceField<QVREquipmentData>& slotRecord(QVRHeroData& knight, EquipSlot slot);
/// Gives the knight an empty record for the slot.
void attachEmptySlot(QVRHeroData& knight, EquipSlot slot);
/// The slot's record, emptied first if its item is no longer owned. Absent without the knight or the record.
Record<QVREquipmentData> wornItem(int heroHashcode, EquipSlot slot);
/// Checks neither that the item is owned nor that it suits the knight. `num` plays no part.
void equip(int heroHashcode, EquipSlot slot, const EquipStack& item, int fightForce);
void unequip(int heroHashcode, EquipSlot slot);

/// In stack order, or with `bestFirst` by (HP + strength + MP) × level.
std::vector<EquipStack> unequippedStacks(EquipType kind, bool bestFirst);
std::vector<EquipStack> unequippedStacksFor(EquipType kind, SDConstants::CareerType career, bool bestFirst);
/// The first stack's copies less the worn ones. It can be negative.
int unequippedCount(EquipType kind, int id, int upLv);
bool hasUnequipped(EquipType kind, int id, int upLv);

/// The careers that may wear an item of this type. Empty for a type that suits everybody, or nobody.
std::vector<SDConstants::CareerType> restrictedCareers(EquipType kind, int type);
bool suitsEveryCareer(EquipType kind, int type);
bool suitsCareer(EquipType kind, int type, SDConstants::CareerType career);

/// Whether the bag holds something for one of the knight's empty slots.
bool canFillEmptySlot(int heroHashcode);

namespace SDDataManager {

// The level is the one shown: the stack's level plus its refine level.
void equipArmor(int heroHashcode, int armorId, int armorLevel, int armorUpLv, int armorType, int fightForce);
void equipHandheld(int heroHashcode, int handheldId, int handheldLv, int handheldUpLv, int handheldType, int fightForce,
                   bool isMasterHand);
void equipStone(int heroHashcode, int stoneId, int stoneLevel, int stoneUpLv, int stoneType, int fightForce,
                bool isSecondStone);

/// How many stacks the three unequipped lists hold together.
int getEquipNumUnequiped();

/// Whether the `HandheldType` belongs in the main hand, and whether in the off hand.
bool checkHandheldTypeIsSword(int type);
bool checkHandheldTypeIsShield(int type);

// clang-format off
inline void removeEquipedArmor(int heroHashcode) { unequip(heroHashcode, EquipSlot::Armor); }
inline void removeEquipedMasterHand(int heroHashcode) { unequip(heroHashcode, EquipSlot::MasterHand); }
inline void removeEquipedSlaveHand(int heroHashcode) { unequip(heroHashcode, EquipSlot::SlaveHand); }
inline void removeEquipedStone1(int heroHashcode) { unequip(heroHashcode, EquipSlot::Stone1); }
inline void removeEquipedStone2(int heroHashcode) { unequip(heroHashcode, EquipSlot::Stone2); }

inline auto GetHeroEquipArmor(int heroHashcode) { return wornItem(heroHashcode, EquipSlot::Armor); }
inline auto GetHeroEquipMasterHand(int heroHashcode) { return wornItem(heroHashcode, EquipSlot::MasterHand); }
inline auto GetHeroEquipSlaveHand(int heroHashcode) { return wornItem(heroHashcode, EquipSlot::SlaveHand); }
inline auto GetHeroEquipStone(int heroHashcode, bool isSecond) { return wornItem(heroHashcode, stoneSlot(isSecond)); }

inline auto GetAllUnequipArmors(bool listOrder) { return unequippedStacks(EquipType::Armor, listOrder); }
inline auto GetAllUnequipHandheld(bool listOrder) { return unequippedStacks(EquipType::Handheld, listOrder); }
inline auto GetAllUnequipStones(bool listOrder) { return unequippedStacks(EquipType::Stone, listOrder); }

inline int getUnequipedArmorNumById(int id, int upLv) { return unequippedCount(EquipType::Armor, id, upLv); }
inline int getUnequipedHandheldNumById(int id, int upLv) { return unequippedCount(EquipType::Handheld, id, upLv); }
inline int getUnequipedStoneNumById(int id, int upLv) { return unequippedCount(EquipType::Stone, id, upLv); }

inline bool checkArmorInUnequipedArmors(int id, int upLv) { return hasUnequipped(EquipType::Armor, id, upLv); }
inline bool checkHandheldInUnequipedHandhelds(int id, int upLv) { return hasUnequipped(EquipType::Handheld, id, upLv); }
inline bool checkStoneInUnequipedStones(int id, int upLv) { return hasUnequipped(EquipType::Stone, id, upLv); }
// clang-format on

inline auto GetAllUnequipArmorsByCareerType(SDConstants::CareerType careerType, bool listOrder) {
    return unequippedStacksFor(EquipType::Armor, careerType, listOrder);
}
inline auto GetAllUnequipHandheldsByCareerType(SDConstants::CareerType careerType, bool listOrder) {
    return unequippedStacksFor(EquipType::Handheld, careerType, listOrder);
}
inline auto GetAllUnequipStonesByCareerType(SDConstants::CareerType careerType, bool listOrder) {
    return unequippedStacksFor(EquipType::Stone, careerType, listOrder);
}

inline bool checkArmorSuitCareer(int type, SDConstants::CareerType careerType) {
    return suitsCareer(EquipType::Armor, type, careerType);
}
inline bool checkHandheldSuitCareer(int type, SDConstants::CareerType careerType) {
    return suitsCareer(EquipType::Handheld, type, careerType);
}
inline bool checkStoneSuitCareer(int type, SDConstants::CareerType careerType) {
    return suitsCareer(EquipType::Stone, type, careerType);
}

}  // namespace SDDataManager
}  // namespace game
