/*
 * Fills one detail window for three kinds of goods. Each init calls `showItem`, which opens the
 * window and forgets the previous item, and then stores its own item, so that one reference at
 * most is set. `buyBtnTapped` relies on this: it passes the purchase on to whichever item is
 * present and has it redraw.
 */
#include "home/views/reborn_store/elf_item_detail.h"

#include "home/views/reborn_store/elf_store_panel.h"
#include "home/views/reborn_store/relic_item.h"
#include "home/views/reborn_store/single_ride.h"
#include "home/views/reborn_store/special_tool.h"

namespace game {

void HLElfItemDetail::showItem(const BoostCard& card, int rarity, int level) {
    // A window that is already open isn't shown again, but one that is fading out is.
    if (!activeSelf() || closing()) show();
    // All three are cleared before the caller sets its own, or a later tap on the buy button would
    // also buy the item shown before.
    equipItem = nullptr;
    rideItem = nullptr;
    toolItem = nullptr;
    itemImg->show(card.img->picture->sprite(), rarity);
    itemName->setText(card.nameText->text());
    levelText->setText(cat(T("LV."), level));
}

void HLElfItemDetail::refreshBtnStates(bool owned, bool complete, const Number& price) const {
    UpgradeText->setActive(false);
    buyBtn->setActive(!complete);
    // The price and the word are set even when `complete` hides the button.
    buyBtn->setText(T(owned ? "Upgrade" : "Buy"));
    buyBtn->setPrice("Icons/elfStone", price.ToString());
}

void HLElfItemDetail::initStoreItemDetail(HLSingleElfStoneItem& relic) {
    showItem(relic.card, relic.itemRarity, relic.itemUpLv + 1);
    // Must come before `describe`, because `GetDes` reads the upgrades from `equipItem`.
    equipItem = relic;
    const Row row = SDDataManager::ReadFromCSV("relic").findById(relic.itemId);
    describe(GetDes(T(row["des"]), row["special"]), relic.itemUpLv > 0);
    refreshBtnStates(relic.isSold, relic.isComplete(), relic.nextPrice());
}

std::string HLElfItemDetail::GetDes(std::string_view des, std::string_view specialStr) const {
    const int value = SDDataManager::getRelicValue(specialStr);
    const int upgrades = equipItem->itemUpLv;
    // With a value of 10, 3 upgrades and a gain of 2 per upgrade this is 6, shown as "16(6)".
    // Without upgrades the plain 10 is shown.
    const int gained = upgrades * HLSingleElfStoneItem::gainPerUpgrade(value);
    return fillPlaceholders(des, {upgrades == 0 ? cat(value) : upgradedValueText(value, gained)});
}

void HLElfItemDetail::initRideDetail(HLSingleRide& ride) {
    showItem(ride.card, 1, ride.itemUpLv + 1);
    rideItem = ride;
    // The part of the skipped floors that goes beyond the ride's basic value. At 0 the brackets
    // and their hint are left out.
    const int gained = ride.skip() - ride.basicLv;
    const std::string floors = gained == 0 ? cat(ride.basicLv) : upgradedValueText(ride.basicLv, gained);
    describe(T("C7ElfStore4", floors, HLSingleRide::itemAddPerLv), gained > 0);
    refreshBtnStates(ride.isSold, ride.isComplete(), ride.nextPrice());
}

void HLElfItemDetail::initToolDetail(HLSingleSpecialTool& tool) {
    // Only the `addKnightNum` tool has a level that grows; the others stay at 1.
    showItem(tool.card, 1, tool.type == ToolType::addKnightNum ? player().addKnightNum + 1 : 1);
    toolItem = tool;
    describe(tool.description(), false);
    // A tool is never offered as an upgrade: it says "Buy" until it is sold, and then the button
    // goes.
    refreshBtnStates(false, tool.isSold, tool.buyPrice);
}

void HLElfItemDetail::buyBtnTapped() {
    // A tap during the fade-out must not buy anything.
    if (closing()) return;
    const auto buyAndRedraw = [](const auto& item) {
        if (!item) return;
        item->buyBtnTapped();
        item->BtnTapped();
    };
    buyAndRedraw(equipItem);
    buyAndRedraw(rideItem);
    buyAndRedraw(toolItem);
}

void HLElfItemDetail::closeBtnTapped() {
    hide();
    // Runs the store's init again, so its cells and bonuses show what was bought here.
    panel<HLElfStorePanel>().initElfStorePanel();
}

}  // namespace game
