/*
 * Draws one stack of items and turns taps on it into the next action. The page writes count, level
 * and upgrade level into the fields, then an Init call looks up the item's row and fills the
 * picture, texts and quick-sell button from both. In a battle a tap opens the potion dialog;
 * elsewhere it opens the item dialog, except in quick-sell mode, where just the sell button acts.
 */
#include "forge/views/bag/bag_cell.h"

#include "forge/views/bag/item_detail.h"
#include "forge/views/items/equip_up_times.h"
#include "forge/views/potions/potion_panel.h"

namespace game {

void HLSingleBagItem::build(Node& root) {
    const auto cell = ui::Box(root).asColumn(2);
    button = cell.tappable([this] { BtnTapped(); });
    button->greyWhenDisabled = false;
    const auto socket = cell.itemFrame("frame", side_).into(frame).box();
    itemUpTimes = HLEquipUpTimes::addTo(socket);
    itemName = cell.text("name", Style::Note).fontSize(18).color(ui::colors::ink).height(46).top();
    quickSellPanel = cell.button("quickSellBtn", "", Tone::Danger, [this] { quickSellBtnTapped(); })
                         .small()
                         .priced("Icons/gold")
                         .across(Anchor::Bottom)
                         .padding({8, 2, 8, 8})
                         .height(50)
                         .hidden();
}

void HLSingleBagItem::init(BagItemsType shownType, int id) {
    // Set before the lookup, because `kind()` derives from it.
    type = shownType;
    button->setInteractable(true);
    if (const Row row = itemRow(kind(), id)) {
        itemId = id;
        if (!isEquipment(kind())) itemLevel = row.integer("level");
        frame->show(itemPicture(kind(), row), row.integer("rarity"), "", cat(T("LV."), itemLevel));
        itemName->setText(itemCaption(kind(), row));
        itemUpTimes->initequipUpNum(itemUpLv);
        setNumText();
    } else {
        InitEmpty();
    }
    refreshQuickSellPanel();
}

void HLSingleBagItem::InitDropMaterial(int id, int num) {
    // `InitMaterial` writes a count text from `itemNum`, so the drop's own count has to come after
    // it. A single drop reads X1 here, while `setNumText` leaves a count of one blank.
    InitMaterial(id);
    frame->count->setText(cat("X", num));
}

void HLSingleBagItem::InitEmpty() {
    itemId = itemLevel = 0;
    button->setInteractable(false);
    frame->showEmpty();
    itemName->setText("");
    itemUpTimes->initequipUpNum(0);
    refreshQuickSellPanel();
}

void HLSingleBagItem::setNumText() const {
    frame->count->setText(itemNum < 2 ? "" : cat("X", itemNum));
}

void HLSingleBagItem::refreshQuickSellPanel() const {
    // Id 0 is ruled out before the price is asked for, so an empty cell is not priced.
    const bool offered = gameManager().isQuickSellItems && itemId != 0 && itemId != placeholderItemId &&
                         type != BagItemsType::Keys && getSellPrice() > 0;
    quickSellPanel->setActive(offered);
    if (offered) quickSellPanel->price->setText(getSellPrice().ToString());
}

// The dialog reads kind, id, level and count through these two fields, so they must be set before
// any call on it.
HLBagItemDetail& HLSingleBagItem::aimedDetail() {
    bagItemDetail->type = type;
    bagItemDetail->bagItem = this;
    return *bagItemDetail;
}

void HLSingleBagItem::BtnTapped() {
    if (gameManager().isGaming) {
        potionDetail->currPotion = this;
        potionDetail->initPotionDetail();
    } else if (!gameManager().isQuickSellItems) {
        aimedDetail().initBagItemDetail();
        bagItemDetail->show();
    }
}

void HLSingleBagItem::quickSellBtnTapped() {
    if (gameManager().isQuickSellItems) aimedDetail().quickSellAllBtnTapped();
}

}  // namespace game
