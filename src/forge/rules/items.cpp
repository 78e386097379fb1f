/*
 * Gives equipment, potions and materials one set of operations, so that callers need not know how
 * each kind is kept. Equipment goes through its `EquipType` to the equipment functions, while
 * potions and materials are told apart by a check for `Potion`. The array `equipKinds`, indexed by
 * `ForgeType`, links the two enums in both directions. Prices come in two forms, one for a single
 * piece and one for a stack.
 */
#include "forge/rules/items.h"

#include "frame/rules/localization.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "store/rules/item_draws.h"

namespace game {
namespace {

constexpr int highestSellPrice = 200000;
/// The weakest of each kind's three strengths is the likeliest.
constexpr std::array strengthWeights{5, 3, 1};

}  // namespace

EquipType equipTypeFor(ForgeType kind) {
    return equipKinds.at(static_cast<std::size_t>(kind));
}

ForgeType forgeTypeFor(EquipType type) {
    // The position in `equipKinds` is the enum's value. A type that the array lacks comes out as
    // the array's length, so `type` must be one it holds.
    return static_cast<ForgeType>(std::ranges::find(equipKinds, type) - equipKinds.begin());
}

ForgeType kindOfBag(SDConstants::BagItemsType type) {
    using enum SDConstants::BagItemsType;
    switch (type) {
        case Armor: return ForgeType::Armor;
        case Handheld:
        case Sword:
        case Shield: return ForgeType::Handheld;
        case Stone: return ForgeType::Stone;
        case Prop: return ForgeType::Potion;
        default: return ForgeType::Material;
    }
}

std::string_view itemTableName(ForgeType kind) {
    if (isEquipment(kind)) return tableNameOf(equipTypeFor(kind));
    return kind == ForgeType::Potion ? "potion" : "material";
}

Row itemRow(ForgeType kind, int id) {
    return SDDataManager::ReadFromCSV(itemTableName(kind)).findById(id);
}

std::string itemDisplayName(ForgeType kind, const Row& row) {
    if (isEquipment(kind)) return SDDataManager::getEquipNameTranslation(row["name"]);
    return T(kind == ForgeType::Potion ? "POTION_NAME_" + row["id"] : row["name"]);
}

std::string itemCaption(ForgeType kind, const Row& row) {
    std::string caption = itemDisplayName(kind, row);
    // The marks follow the name's last space.
    if (const std::size_t marks = caption.rfind(' '); isEquipment(kind) && marks != std::string::npos) {
        // The space is replaced, not kept, so "Iron Sword ++" becomes "Iron Sword" over "++". A
        // potion's or material's name stays on one line even if it has spaces.
        caption[marks] = '\n';
    }
    return caption;
}

std::string itemPicture(ForgeType kind, const Row& row) {
    if (isEquipment(kind)) return equipmentSprite(row);
    return kind == ForgeType::Potion ? potionSprite(row.integer("id")) : materialSprite(row.integer("id"));
}

void addItem(ForgeType kind, const Row& row, int level) {
    // `level` counts for equipment only. All other kinds are added as a potion, so a material must
    // not come here.
    if (!isEquipment(kind)) return SDDataManager::addPotion(row.integer("id"), row.integer("canUseInGame") == 1, 1);
    const EquipType type = equipTypeFor(kind);
    addEquipment(type, {.id = row.integer("id"), .lv = level, .num = 1, .type = equipTypeOf(type, row["type"])});
}

void removeItems(ForgeType kind, int id, int upLv, int count) {
    if (isEquipment(kind)) return sellEquipment(equipTypeFor(kind), id, upLv, count);
    kind == ForgeType::Potion ? SDDataManager::consumePotion(id, count) : SDDataManager::consumeMaterial(id, count);
}

bool bagIsFull(ForgeType kind, bool isTen) {
    if (isEquipment(kind)) return bagLacksRoom(equipTypeFor(kind), isTen ? 10 : 1);
    // A material never finds the bag full.
    return kind == ForgeType::Potion && SDDataManager::checkPotionUpToMaxNum(isTen);
}

Number getSellPriceBySellPrice(const Number& buyPrice) {
    // Zero has to leave before the clamp, which would lift it to a price of 1.
    if (buyPrice == 0) return 0;
    return std::clamp<Number>(buyPrice / SDConstants::sellPriceRatio, 1, highestSellPrice);
}

Number quickSellPrice(ForgeType kind, int id, int count) {
    return SDDataManager::getItemBuyPrice(itemTableName(kind), id) / SDConstants::sellPriceRatio *
           static_cast<float>(count);
}

int getMountainDropItemId() {
    return drawPermanentPotion(strengthWeights);
}

}  // namespace game
