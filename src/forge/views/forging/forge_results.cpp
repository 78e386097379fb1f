/*
 * Creates the forged items and shows them, one on a sheet or ten as cards. The recipe layer sets
 * type and level, then calls the init method, and each such call forges anew. The single result
 * can try to upgrade its item, swapping it in the bag for the next one. When it stands for a card
 * of the ten-forge, `singleEquipItem` links the two, so the card and the quick-sell price follow
 * the upgrade.
 */
#include "forge/views/forging/forge_results.h"

#include "forge/rules/recipes.h"
#include "forge/views/forging/recipe_layer.h"
#include "forge/views/items/item_sheet.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_equip_item.h"
#include "store/views/ads/common_ads_button.h"

namespace game {
namespace {

// Percentage used both in the hint and in the roll, so that the text and the odds agree.
constexpr int upgradeChance = 70;

}  // namespace

void HLForgeSuccess::build(Node& root) {
    const auto page = ui::window(root, "ForgeDone", {.onClose = [this] { closeBtnTapped(); }, .width = 640});
    sheet = page.add<ItemSheet>("sheet");
    const auto offer = page.column(10).on(Surface::Well).into(upgradeBox);
    offer.text("hint").fontSize(24).says(T("ForgeUpgradeHint", upgradeChance));
    upgradeBtn = offer.add<HLCommonAdsBtn>("upgradeBtn", [this] { upgradeBtnTapped(); });
    repeatForgeBtn =
        page.button("repeatForgeBtn", "", Tone::Go, [this] { repeatForgeBtnTapped(); }).icon("Icons/forge");
}

void HLForgeSuccess::initForgeSuccessPanel() {
    // Drops the link to a card of an earlier ten-forge; otherwise upgrading this new item would
    // change that card.
    singleEquipItem = nullptr;
    showItem(forgeType, forgeOne(forgeType, forgeLevel).integer("id"));
    // The materials for this item are already consumed, so the number counts what can still be
    // forged.
    showRepeatForgeBtn(forgeMaterial->checkMaterialEnough(false), forgeMaterial->checkRepeatForgeNum(false));
}

// A material leaves `forgeType` as it was. An id without a row leaves the whole panel unchanged.
void HLForgeSuccess::showItem(ForgeType kind, int id) {
    if (kind != ForgeType::Material) forgeType = kind;
    const Row row = itemRow(kind, id);
    if (!row) return;
    sheet->show(kind, row);
    // `ItemSheet::show` writes no description for potions, so it is filled in here, after that
    // call.
    if (kind == ForgeType::Potion)
        sheet->itemDes->setText(SDDataManager::GetPotionDes(T(row["des"]), row["special"], false));
    forgeItemId = id;
    // 0 means that there is nothing to upgrade to, which hides the offer; potions and materials
    // get it in any case.
    nextUpgradeId = isEquipment(kind) ? row.integer("nextUpgradeId") : 0;
    refreshUpgradeBtnState(nextUpgradeId != 0, row.integer("rarity"));
}

void HLForgeSuccess::showRepeatForgeBtn(bool state, int num) {
    repeatForgeBtn->setActive(state);
    repeatForgeBtn->setText(cat(T("YouCanForge"), num));
}

void HLForgeSuccess::refreshUpgradeBtnState(bool state, int itemRarity) {
    upgradeBox->setActive(state);
    if (!state) return;
    upgradeBtn->initAdsBtn();
    upgradeBtn->refreshGoldUpgradePrice(itemRarity);
}

void HLForgeSuccess::repeatForgeBtnTapped() {
    // Steps aside for the hammer; `showResult` shows the panel again with the next item.
    setActive(false);
    forgeMaterial->produceBtnTapped();
}

// A failed try leaves the item as it is. A success moves one step along the chain: with item 12
// and next id 13, 12 leaves the bag, 13 enters it, and `showItem` then reads the next step from
// the row of 13.
void HLForgeSuccess::upgradeBtnTapped() {
    const bool succeeded = world().random().range(0, 100) < upgradeChance;
    SLPopoutController::CreatePopoutAlert({.message = T(succeeded ? "C7Knight1" : "Upgrade_Equip_Fail_Retry")});
    if (!succeeded || nextUpgradeId == 0) return;

    if (singleEquipItem) {
        singleEquipItem->initItem(forgeType, nextUpgradeId, true);
        // The upgraded card may no longer be of rarity 1, so the quick-sell total is worked out
        // again.
        panel<HLForgeTenSuccess>().refreshPrice();
    }
    // Must come before `showItem`, which replaces `forgeItemId` with the new id.
    removeItems(forgeType, forgeItemId, 0, 1);
    addItem(forgeType, itemRow(forgeType, nextUpgradeId), forgeLevel);
    showItem(forgeType, nextUpgradeId);
}

void HLForgeTenSuccess::build(Node& root) {
    const auto page = ui::window(root, "ForgeDone", {.onClose = [this] { closeBtnTapped(); }});
    const auto grid = page.grid(4, 8).on(Surface::Well).centred().minHeight(200);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = grid.add<SDSingleEquipItem>(cat("card", i), SDSingleEquipItem::Look::ForgeResult);
    page.label("ForgeTenHint", Style::Note);
    quickSellBtn = page.button("quickSellBtn", "ForgeSellCommon", Tone::Danger, [this] { quickSellRarity1Items(); })
                       .priced("Icons/gold");
}

void HLForgeTenSuccess::initForgeTenSuccessPanel() {
    // Needs at least ten rows, as the loop takes one for each card.
    const std::vector<Row> made = forgeTen(forgeType, forgeLevel);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cards that a quick sale hid in an earlier round have to come back.
        items[i]->setActive(true);
        items[i]->initItem(forgeType, made[i].integer("id"), true);
    }
    quickSellBtn->setActive(true);
    refreshPrice();
}

// Sold cards are inactive and no longer count. Active cards of rarity 1 worth 20 and 30 beside one
// of rarity 2 give 50.
Number HLForgeTenSuccess::allRarity1Price() const {
    Number sum;
    for (const auto& card : items) {
        if (card->activeSelf() && card->itemRarity == 1) sum += card->sellPrice;
    }
    return sum;
}

void HLForgeTenSuccess::refreshPrice() const {
    quickSellBtn->price->setText(allRarity1Price().ToString());
}

void HLForgeTenSuccess::quickSellRarity1Items() {
    // Taken before the loop, because hiding the cards would bring the sum to 0.
    const Number price = allRarity1Price();
    for (const auto& card : items) {
        if (!card->activeSelf() || card->itemRarity != 1) continue;
        card->setActive(false);
        removeItems(forgeType, card->itemId, 0, 1);
    }
    SDDataManager::AddCoin(price);
    showMessage(cat(T("GetCoins"), ' ', price.ToString()));
    // Hidden until the next ten-forge, so the sale can't be repeated for this one.
    quickSellBtn->setActive(false);
}

}  // namespace game
