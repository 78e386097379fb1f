/*
 * Holds what the store's goods have in common: the checks on the two currencies, the text for an
 * upgraded value, the detail window and the grid card. `BoostDetail::build` makes an empty window
 * that subclasses fill through `describe` and the protected widgets; `BoostCard` is filled by its
 * owner, which also supplies both tap actions.
 */
#include "home/views/reborn_store/boost_detail.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"

namespace game {

// `base` leaves the upgrades out: 25 and 6 give "31(6)".
std::string upgradedValueText(int base, int gained) {
    return cat(base + gained, "<color=#68C26CFF>(", gained, ")</color>");
}

bool spendElfStones(const Number& price) {
    // A balance equal to the price is enough. The check comes before the payment, so the balance
    // can't fall below zero.
    if (SDDataManager::getElfStoneNum() < price) {
        showMessage(T("ElfStoneNotEnough"));
        return false;
    }
    SDDataManager::subElfStoneNum(price);
    return true;
}

bool hasCrystals(int price) {
    // Nothing is deducted here, so a caller that goes on must pay by itself.
    if (SDDataManager::getCrystalNum() >= price) return true;
    showMessage(T("C7StatueText10"));
    return false;
}

void BoostDetail::build(Node& root) {
    const auto page = ui::window(root, "", {.onClose = [this] { closeBtnTapped(); }, .width = 580});
    itemImg = page.itemFrame("item", 190);
    itemName = page.text("name", Style::Heading);
    levelText = page.text("level", Style::Value);
    itemDes = page.stack().on(Surface::Pill).padding(20).minHeight(120).text("description", Style::Light).fontSize(25);
    UpgradeHintText = page.text("hint", Style::Note);
    UpgradeText = page.text("upgrade", Style::Value);
    buyBtn = page.button("buyBtn", "Buy", Tone::Go, [this] { buyBtnTapped(); }).priced({}).minWidth(280).hug();
}

// The hint's wording is fixed and only its visibility changes.
void BoostDetail::describe(std::string description, bool upgraded) const {
    itemDes->setText(std::move(description));
    UpgradeHintText->setText(T("C7ElfStore5"));
    UpgradeHintText->setActive(upgraded);
}

void BoostCard::build(Node& root, Action onTap, Action onBuy) {
    const ui::Box card = ui::Box(root).asColumn(4).on(Surface::Card).padding({8, 12, 8, 10});
    card.tappable(std::move(onTap));
    img = card.itemFrame("item", 124);
    nameText = card.text("name", Style::Value).fontSize(21).height(32);
    buyButton = card.button("buyBtn", "", Tone::Go, std::move(onBuy)).small().priced("Icons/elfStone");
    ui::Widget(*buyButton->price).fontSize(24);
}

void BoostCard::showPrice(const Number& price) const {
    buyButton->setPrice("Icons/elfStone", price.ToString());
    // Needed because `showUnavailable` may have turned the button off earlier.
    buyButton->setInteractable(true);
}

void BoostCard::showUnavailable(std::string_view key) const {
    // An empty icon leaves the translated word alone in the price's place.
    buyButton->setPrice({}, T(key));
    buyButton->setInteractable(false);
}

}  // namespace game
