/*
 * Stocks the merchant's shelf and keeps its slots in the player's records. The position of a slot
 * decides its kind: 0 to 3 hold equipment, 4 to 7 potions, 8 to 11 materials, 12 gems and the rest
 * wake stones. For the first twelve, rollGoods draws a rarity and then a matching table row; the
 * packs get a fixed id.
 */
#include "store/rules/goods.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "forge/rules/forge_level.h"
#include "forge/rules/items.h"
#include "frame/rules/date_time.h"
#include "frame/rules/numeric.h"
#include "inventory/rules/item_stacks.h"
#include "store/rules/item_draws.h"

namespace game {
namespace {

using SDConstants::ForgeType;

constexpr RarityOdds equipmentOdds{0, 0.7F, 0.21F, 0.06F, 0.03F};
constexpr RarityOdds potionOdds{0, 0, 0.11F, 0.06F, 0.04F};
constexpr RarityOdds materialOdds{0.55F, 0.24F, 0.11F, 0.06F, 0.04F};

constexpr int slotsOfAKind = 4;
constexpr int gemSlot = 3 * slotsOfAKind;
/// Of the two packs, whose cards ignore it.
constexpr int packId = 20;

// The cast needs the three equipment kinds to be the first values of ForgeType. drawWare casts
// them on to EquipType, so the two enums must agree there.
ForgeType drawKind(int slot) {
    constexpr int equipmentKinds = 3;
    if (slot < slotsOfAKind) return static_cast<ForgeType>(engine::world().random().range(0, equipmentKinds));
    if (slot < 2 * slotsOfAKind) return ForgeType::Potion;
    if (slot < gemSlot) return ForgeType::Material;
    return slot == gemSlot ? ForgeType::Gem : ForgeType::WakeStone;
}

Row drawPotion() {
    // Drawn once, outside the filter, so that all rows are held against the same rarity.
    const int rarity = drawRarity(potionOdds);
    return drawRow("potion", [&](const Row& row) {
        return row.integer("rarity") == rarity && row.integer("id") != placeholderPotionId &&
               SDDataManager::showPermanetPotion(row["id"]);
    });
}

Row drawMaterial() {
    const int rarity = drawRarity(materialOdds);
    return drawRow("material", [&](const Row& row) {
        const int id = row.integer("id");
        // Both bands include their ends: 10024 is for sale, 10025 is not.
        const bool forSale = (id >= 10001 && id <= 10024) || (id >= 10048 && id <= 10067);
        return forSale && row.integer("rarity") == rarity;
    });
}

// Whatever is neither potion nor material is taken for equipment, so gem and wake stone slots must
// not come here. Forge level 5 offers levels 4 to 7.
Row drawWare(ForgeType kind) {
    if (kind == ForgeType::Potion) return drawPotion();
    if (kind == ForgeType::Material) return drawMaterial();
    const int forgeLevel = SDDataManager::getForgeLevel();
    return drawEquipment(static_cast<SDConstants::EquipType>(kind), drawRarity(equipmentOdds),
                         {.lowest = forgeLevel - 1, .highest = forgeLevel + 2});
}

}  // namespace

Record<QVRGoodData> SDDataManager::getGood(int goodIndex) {
    // Slots count from 0 but keys from 1: slot 0 is "Good1".
    const std::string key = engine::cat("Good", goodIndex + 1);
    return player().goods.find([&](const Record<QVRGoodData>& good) { return good->Key == key; });
}

void SDDataManager::setGood(int goodIndex, int id, ForgeType type, bool isSold) {
    const Record<QVRGoodData> good = getGood(goodIndex);
    if (!good) return;
    good->id = id;
    good->goodType = static_cast<int>(type);
    good->isSold = isSold;
}

void SDDataManager::setGoodSold(int goodIndex) {
    if (const Record<QVRGoodData> good = getGood(goodIndex)) good->isSold = true;
}

void rollGoods() {
    // Each slot seeds the generator before its first draw, because kind, rarity and row all come
    // from it. The factor 10 keeps the slot number apart from the clock: slot 3 on January 2 at
    // 03:04:05 gets 1020304053.
    for (int slot = 0; slot < SDConstants::storeItemsNum; ++slot) {
        // From mid-February on, the product wraps.
        engine::world().random().seed(slot + 10 * parseInt(DateTime::now().format("MMddHHmmss")).value_or(0));
        const ForgeType kind = drawKind(slot);
        int id = packId;
        if (slot < gemSlot) {
            const Row ware = drawWare(kind);
            // When no row fits the drawn rarity, the slot is stored with id 0.
            id = ware ? ware.integer("id") : 0;
        }
        // Also clears the sold mark of the previous goods.
        SDDataManager::setGood(slot, id, kind, false);
    }
}

}  // namespace game
