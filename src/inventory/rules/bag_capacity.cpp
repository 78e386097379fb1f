/*
 * Compares the number of stacks in a bag with the player's unlocked capacity, and trims the
 * equipment bags after a dismissal. The equipment tests work out how many unequipped stacks a
 * change would add, then leave the verdict to one shared comparison. A dismissal reads the
 * knight's outfit, dismisses the knight and then discards by that snapshot.
 */
#include "inventory/rules/bag_capacity.h"

#include <algorithm>

#include "engine/core/log.h"
#include "knights/rules/roster.h"

namespace game {

IntField& bagCapacity(EquipType kind) {
    if (kind == EquipType::Armor) return player().armorUnlockedNum;
    return kind == EquipType::Handheld ? player().handheldUnlockedNum : player().stoneUnlockedNum;
}

// Filling the bag exactly is allowed: with 48 unequipped stacks and a capacity of 50, two more fit
// and a third does not.
bool bagLacksRoom(EquipType kind, int newStacks) {
    return std::ssize(unequippedStacks(kind, false)) + newStacks > bagCapacity(kind);
}

bool removalOverflows(EquipType kind, int id, int upLv) {
    return bagLacksRoom(kind, hasUnequipped(kind, id, upLv) ? 0 : 1);
}

// Putting on the last free copy of the new item empties its stack, which makes room for the item
// taken off. The total grows only when further copies stay behind.
bool replacementOverflows(EquipType kind, int wornId, int wornUpLv, int newId, int newUpLv) {
    const bool addsStack = !hasUnequipped(kind, wornId, wornUpLv) && unequippedCount(kind, newId, newUpLv) > 1;
    return bagLacksRoom(kind, addsStack ? 1 : 0);
}

Outfit outfitOf(int heroHashcode) {
    Outfit outfit;
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) return outfit;
    for (const EquipSlot slot : equipSlots) {
        if (const auto& worn = slotRecord(*knight, slot)) {
            outfit.at(static_cast<int>(slot)) = {.id = worn->equipId, .lv = worn->equipLv, .upLv = worn->equipUpLv};
        }
    }
    return outfit;
}

void dismissAndDiscard(int heroHashcode) {
    // Must come before the dismissal: for a knight that is not found the outfit is all zeros, and
    // nothing would be discarded.
    const Outfit returned = outfitOf(heroHashcode);
    SDDataManager::fireHeroOwned(heroHashcode);
    SDDataManager::checkEquipsToDiscard(returned);
}

namespace SDDataManager {

bool checkFireHeroEquipsUnequipedUpToMaxNum(int heroHashcode) {
    if (getHeroIdByHashCode(heroHashcode) == 0) {
        logDebug("Dovrel FireHeroOwned hero == null");
        return false;
    }
    const Outfit outfit = outfitOf(heroHashcode);
    return std::ranges::any_of(equipKinds, [&outfit](EquipType kind) {
        int newStacks = 0;
        int twinId = 0;  // a pair of slots with one id counts once, whatever the refine levels
        for (const EquipSlot slot : equipSlots) {
            if (kindOf(slot) != kind) continue;
            const EquipStack& item = outfit.at(static_cast<int>(slot));
            if (item.id != 0 && item.id != twinId && !hasUnequipped(kind, item.id, item.upLv)) ++newStacks;
            twinId = item.id;
        }
        return bagLacksRoom(kind, newStacks);
    });
}

void checkEquipsToDiscard(const Outfit& returned) {
    using enum EquipSlot;
    // The order decides what goes first. The test runs again for each item, so selling stops once
    // that kind's bag is back within its capacity.
    for (const EquipSlot slot : {Stone1, Stone2, SlaveHand, MasterHand, Armor}) {
        const EquipStack& item = returned.at(static_cast<int>(slot));
        if (item.id != 0 && bagLacksRoom(kindOf(slot), 0)) sellEquipment(kindOf(slot), item.id, item.upLv, 1);
    }
}

bool checkPotionUpToMaxNum(int num) {
    return player().potions.size() + num > getPotionUnlockedNum();
}

bool checkMaterialUpToMaxNum() {
    return player().materials.size() >= getMaterialUnlockedNum();
}

}  // namespace SDDataManager
}  // namespace game
