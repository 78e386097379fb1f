/*
 * Shows one item close up, either a merchant's good with a buy button or a gift with none. Both
 * ways in fill the sheet through showItem() and then set the buttons with refreshBtnStates().
 * equipItem tells them apart: it is the merchant's card for a good and null for a gift. Buying is
 * checked here but carried out by the card, and closing refreshes the merchant's shelf.
 */
#include "store/views/merchant/store_item_detail.h"

#include "forge/views/items/item_sheet.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_equip_item.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/rewards.h"

namespace game {
namespace {

using SDConstants::ForgeType;

/// By kind.
constexpr std::array kindKeys{"盔甲", "手持", "饰品", "药水", "材料"};

}  // namespace

void HLStoreItemDetail::build(Node& root) {
    const auto close = [this] { closeBtnTapped(); };
    const auto page = ui::window(root, "", {.onClose = close, .width = 600, .onBackdrop = close});
    sheet = page.add<ItemSheet>("sheet");

    const auto buy = [this] { buyBtnTapped(); };
    buyBtn = page.button("buyBtn", "Buy", Tone::Go, buy).priced("Icons/gold").hug().minWidth(280);
    buyGemBtn = page.button("buyGemBtn", "Buy", Tone::Magic, buy).priced("Icons/gem").hug().minWidth(280);
}

void HLStoreItemDetail::initStoreItemDetail() {
    initDetail(equipItem->type);
}

void HLStoreItemDetail::initDetail(ForgeType kind) {
    // An id without a row leaves the sheet as it was; the buttons are still refreshed from the
    // card.
    if (const Row row = itemRow(kind, equipItem->itemId)) showItem(kind, row);
    refreshBtnStates();
}

void HLStoreItemDetail::showGift(EquipType kind, const Row& row) {
    // Clearing the card first makes refreshBtnStates() hide both buttons and return before it
    // reads a price.
    equipItem = nullptr;
    show();
    showItem(static_cast<ForgeType>(kind), row);
    refreshBtnStates();
}

void HLStoreItemDetail::showItem(ForgeType kind, const Row& row) {
    sheet->show(kind, row);
    // The kind's number is the index into kindKeys, so the keys must stay in the order of
    // ForgeType; at() throws for a kind beyond the five.
    sheet->itemType->setText(T(kindKeys.at(static_cast<std::size_t>(kind))));
    // Potions and badges word their own description, set after sheet->show() so that it is the one
    // that stays.
    if (kind == ForgeType::Potion) {
        sheet->itemDes->setText(SDDataManager::GetPotionDes(T(row["des"]), row["special"], false));
    } else if (kind == ForgeType::Material && row["materialType"] == "badge") {
        sheet->itemDes->setText(T("MaterialBadgeDesText", row["rarity"]));
    }
}

// Potions and materials are sold for gold and other kinds for gems. It reads equipItem, so callers
// make sure there is one first.
bool HLStoreItemDetail::costsGold() const {
    return equipItem->type == ForgeType::Potion || equipItem->type == ForgeType::Material;
}

void HLStoreItemDetail::refreshBtnStates() {
    const bool forSale = equipItem && !equipItem->isSold;
    buyBtn->setActive(forSale && costsGold());
    buyGemBtn->setActive(forSale && !costsGold());
    if (!forSale) return;
    buyBtn->price->setText(equipItem->buyPrice.ToString());
    buyGemBtn->price->setText(cat(equipItem->buyGemPrice));
}

void HLStoreItemDetail::buyBtnTapped() {
    // The window still takes taps while it fades out.
    if (equipItem->isSold) return;
    if (costsGold() && SDDataManager::GetCoin() < equipItem->buyPrice) return showMessage(T("CoinsNotEnough"));
    if (!costsGold() && !requireGemsOrOfferStore(equipItem->buyGemPrice)) return;
    // No money has moved yet: the lines above only check that the player has enough, and the
    // purchase is left to the card.
    equipItem->buyBtnTapped();
    closeBtnTapped();
}

void HLStoreItemDetail::closeBtnTapped() {
    hide();
    if (auto* merchant = findPanel<HLStorePanel>()) merchant->updateGoods();
}

}  // namespace game
