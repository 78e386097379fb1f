/*
 * Offers the stacks that can fill the slots of a refinement, prices it by the main item's shown
 * level, and carries it out. `apply` checks neither the slots nor the balances, so `complete` and
 * both prices have to be checked before it.
 */
#include "forge/rules/refining.h"

#include "forge/rules/forge_level.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"

namespace game {
namespace {

constexpr int essencePerLevel = 50;
constexpr int coinsPerLevel = 1000000;
constexpr int topRefineLevel = 10;

/// Only the best item of each line, whose id ends in its rarity, can be refined.
constexpr bool isRefinable(const EquipStack& stack) {
    // An id of 10 or 15 passes and 12 does not.
    return stack.id % 5 == 0 && stack.upLv != topRefineLevel;
}

}  // namespace

int Refinement::priceEssence() const {
    return essencePerLevel * slots[mainSlot].itemLevel;
}

Number Refinement::priceCoin() const {
    return Number(coinsPerLevel) * static_cast<float>(slots[mainSlot].itemLevel);
}

bool Refinement::complete() const {
    // An item id of 0 counts as false, so one empty slot is enough to fail.
    return std::ranges::all_of(slots, &Choice::itemId);
}

std::vector<EquipStack> Refinement::candidatesFor(int slot) const {
    std::vector<EquipStack> stacks = unequippedStacks(equipTypeFor(type), false);
    std::erase_if(stacks, [&](const EquipStack& stack) {
        const auto holdsIt = [&stack](const Choice& choice) {
            return choice.itemId == stack.id && choice.itemUpLv == stack.upLv;
        };
        // A stack already chosen in any slot is left out, including the slot being filled. The
        // other slots must match the main item's level, which is 0 while the main slot is empty,
        // so that slot is filled first.
        return !isRefinable(stack) || std::ranges::any_of(slots, holdsIt) ||
               (slot != mainSlot && stack.shownLevel() != slots[mainSlot].itemLevel);
    });
    return stacks;
}

void Refinement::apply() const {
    static constexpr std::array raise{SDDataManager::addArmorUpLv, SDDataManager::addHandheldUpLv,
                                      SDDataManager::addStoneUpLv};
    raise.at(static_cast<std::size_t>(type))(slots[mainSlot].itemId, slots[mainSlot].itemUpLv);
    // Skips the main slot, whose item was raised above, and takes one piece from each of the other
    // two stacks.
    for (const Choice& consumed : slots | std::views::drop(1)) removeItems(type, consumed.itemId, consumed.itemUpLv, 1);
    SDDataManager::SubCoin(priceCoin());
    SDDataManager::subEssenceNum(priceEssence());
}

}  // namespace game
