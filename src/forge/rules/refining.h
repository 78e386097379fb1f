#pragma once

#include <array>
#include <vector>

#include "forge/rules/items.h"
#include "inventory/rules/equipment_slots.h"

namespace game {

/// Raises one unequipped item by a refine level, using up two others of its kind and shown level.
struct Refinement {
    struct Choice {
        /// 0 for an empty slot.
        int itemId = 0;
        /// The stack's level plus its refine level.
        int itemLevel = 0;
        int itemUpLv = 0;
    };

    static constexpr int mainSlot = 0;

    ForgeType type = ForgeType::Handheld;
    std::array<Choice, 3> slots;

    int priceEssence() const;
    Number priceCoin() const;
    bool complete() const;
    /// The stacks that may go into a slot. One stack fills at most one slot, however many copies it holds.
    std::vector<EquipStack> candidatesFor(int slot) const;
    /// Changes the bag and pays. The caller has checked the prices.
    void apply() const;
};

}  // namespace game
