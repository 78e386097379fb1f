/*
 * Draws a relic's card in the store and sells the relic, or its next level, for elf stones. A tap
 * on the card opens the detail panel, while the buy button pays at once, writes the record, adds
 * the bonus and then initialises the whole store panel again.
 */
#include "home/views/reborn_store/relic_item.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/relics.h"
#include "home/views/reborn_store/elf_item_detail.h"
#include "home/views/reborn_store/elf_store_panel.h"

namespace game {

void HLSingleElfStoneItem::build(Node& root) {
    card.build(root, [this] { BtnTapped(); }, [this] { buyBtnTapped(); });
}

void HLSingleElfStoneItem::InitElfStoneItem() {
    const Row row = SDDataManager::ReadFromCSV("relic").findById(itemId);
    if (!row) return;
    itemLevel = row.integer("level");
    itemRarity = row.integer("rarity");
    buyPrice = row.number("buyPrice-gold");
    specialStr = row["special"];

    const std::string levelText = isSold ? cat(T("LV."), itemUpLv + 1) : T("C5_Collect3");
    card.img->show("Sprites/RelicImage/" + row["image"], itemRarity, levelText);
    card.img->count->color = isSold ? ui::colors::gold : ui::colors::cream;
    card.nameText->setText(T(cat("RELIC_NAME_", itemId)));
    card.buyButton->setTone(isSold ? Tone::Info : Tone::Go);
    isComplete() ? card.showUnavailable("MAX") : card.showPrice(nextPrice());
}

// With a price of 100, r 2 and Lv 3 it is 300 + 12 + 4 = 316.
Number HLSingleElfStoneItem::getUpLvPrice(const Number& price, int Lv, int r) {
    return price * static_cast<float>(Lv) + 2 * Lv * r + (Lv - 1) * (Lv - 1);
}

void HLSingleElfStoneItem::BtnTapped() {
    panel<HLElfItemDetail>().initStoreItemDetail(*this);
}

void HLSingleElfStoneItem::buyBtnTapped() {
    if (!spendElfStones(nextPrice())) return;
    SDDataManager::setRelicOwned(itemId);
    // isSold still tells the state before this tap, so a first purchase adds no level; the bonus
    // and the message below depend on it too.
    if (isSold) SDDataManager::addRelicOwnedLevel(itemId);
    addRelicEffects();
    showMessage(T(isSold ? "UpgradeSuccess" : "PurchaseSuccess"));
    panel<HLElfStorePanel>().initElfStorePanel();
}

void HLSingleElfStoneItem::addRelicEffects() const {
    const int value = SDDataManager::getRelicValue(specialStr);
    // A value of 50 adds 50 on purchase and 5 on an upgrade; the integer division drops the rest,
    // so 25 adds 2.
    SDDataManager::addRelicBonus(specialStr, isSold ? gainPerUpgrade(value) : value);
}

}  // namespace game
