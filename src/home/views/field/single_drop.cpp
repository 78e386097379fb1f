/*
 * Fills an item cell from the table that suits its id and shows hints about special drops. build
 * must have made the picture and name before an init writes to them, and itemId must be set before
 * the lookup.
 */
#include "home/views/field/single_drop.h"

#include <array>

#include "data/rules/tables.h"
#include "inventory/rules/item_stats.h"

namespace game {
namespace {

// Removes each piece wherever it occurs, in the order given. No piece may be empty, since find
// would match it at the same spot for ever.
std::string without(std::string text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
            text.erase(at, piece.size());
    }
    return text;
}

}  // namespace

void HLSingleDrop::build(Node& root) {
    // Sizes follow the side: at 104 the name is about 18.7 high in letters, and its box is 104
    // wide and about 50 high.
    const ui::Box cell = ui::Box(root).asColumn(4).minWidth(side_).maxWidth(side_ * 1.5F);
    itemImg = cell.itemFrame("item", side_);
    itemName = cell.text("name", nameStyle_).fontSize(side_ * 0.18F).wraps().top().width(side_).height(side_ * 0.48F);
}

void HLSingleDrop::InitDropMaterial() {
    const Row row = SDDataManager::ReadFromCSV("material").findById(itemId);
    if (!row) return;
    itemImg->show(materialSprite(itemId), row.integer("rarity"));
    itemName->setText(T(row["name"]));
}

void HLSingleDrop::InitDropPotion() {
    const Row row = SDDataManager::ReadFromCSV("potion").findById(itemId);
    if (!row) return;
    itemImg->show(potionSprite(itemId), row.integer("rarity"));
    itemName->setText(SDDataManager::getPotionNameById(itemId));
}

void HLSingleDrop::InitDropEquip(std::string_view filename) {
    const Row row = SDDataManager::ReadFromCSV(filename).findById(itemId);
    if (!row) return;
    itemImg->show(equipmentSprite(row), row.integer("rarity"));
    itemName->setText(SDDataManager::getEquipNameTranslation(row["name"]));
}

void HLSingleDrop::SummonStoneBtnTapped() const {
    const std::string description = SDDataManager::getFiveRareKnightStoneDes(itemId);
    if (!description.empty()) gameManager().createHintPopout(description);
}

void HLSingleDrop::PotionStoneBtnTapped(int index) {
    // Must keep the order of permanentPotions at the mountain door: index 1 reads Potion_DES_21.
    constexpr std::array descriptions{19, 21, 22, 20};
    const std::string withAmount = T(cat("Potion_DES_", descriptions.at(index)));
    // The hint describes a kind without an amount, so the placeholder and the Chinese word for
    // "point" go. "{0} " comes before "{0}" so that its space goes too: "Adds {0} health" becomes
    // "Adds health".
    gameManager().createHintPopout(without(withAmount, {"{0} ", "{0}", "点", "點"}));
}

}  // namespace game
