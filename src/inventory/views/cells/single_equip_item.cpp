/*
 * Builds the card of a shop good or a forge result, fills it from a table row or from fixed
 * values, and carries out a purchase. `initItem` stores the kind first, because prices, currency
 * and delivery all branch on it; `isSold` must be set before it runs, since the price shown
 * depends on it. A purchase checks the card's state, the balance and the bag, marks the good as
 * sold, then pays and delivers. A forge result has no buy button, and the filling code tests for
 * that before it touches the price.
 */
#include "inventory/views/cells/single_equip_item.h"

#include <algorithm>

#include "forge/rules/items.h"
#include "forge/rules/special_materials.h"
#include "forge/views/forging/forge_results.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "quests/rules/quest_records.h"
#include "skills/views/effects/effect_manager.h"
#include "store/rules/goods.h"
#include "store/views/merchant/store_item_detail.h"
#include "store/views/merchant/store_panel.h"

namespace game {
namespace {

constexpr float goldPerGem = 10000;
constexpr int fixedGoodRarity = 5;

}  // namespace

void SDSingleEquipItem::build(Node& root) {
    const auto card = ui::Box(root).asColumn(4);
    // Returns before the frame image, the buy button and its price are set, so those references
    // stay empty for this look.
    if (look_ == Look::ForgeResult) {
        card.tappable([this] { BtnTapped(); });
        item = card.itemFrame("item", 104).hug();
        itemName = card.text("name", Style::Light).fontSize(17).height(44);
        return;
    }
    card.on(Surface::Card).tappable([this] { StoreItemDetailBtnTapped(); });
    frameImg_ = root.get<Image>();
    item = card.itemFrame("item").hug();
    itemName = card.text("name", Style::Note).fontSize(20).height(52);
    // The button buys a fixed good at once. For other goods it opens the detail panel, as a tap on
    // the card does; a tap on a fixed good's card does nothing.
    const auto buy = [this] { isFixedGood() ? buyBtnTapped() : StoreItemDetailBtnTapped(); };
    buyButton = card.button("buyBtn", "", Tone::Go, buy).small().priced("Icons/gold");
    buyPriceText = ui::Widget(*buyButton->price).fontSize(25);
}

// `id` is ignored for gems and wake stones, which are filled without a row. `isForgeItem` only
// leaves the card's background as it is.
void SDSingleEquipItem::initItem(ForgeType kind, int id, bool isForgeItem) {
    type = kind;
    if (isFixedGood()) {
        showFixedGood();
    } else {
        const Row row = itemRow(type, id);
        // The item fields keep the values of an earlier fill here; `isEmpty_` is what blocks the
        // purchase and the detail panel.
        if (!row) return showNothing();
        readRow(row);
        showRow(row);
    }
    isEmpty_ = false;
    if (frameImg_ && !isForgeItem) {
        frameImg_->setSprite(SLEffectManager::Instance().storeItemBgSps.at(isEquipment() ? 0 : 1));
    }
    showPrice();
}

void SDSingleEquipItem::showNothing() {
    isEmpty_ = true;
    item->showEmpty();
    itemName->setText("");
    if (!buyButton) return;
    buyButton->setInteractable(false);
    buyButton->setPrice({}, "-");
}

void SDSingleEquipItem::readRow(const Row& row) {
    itemId = row.integer("id");
    itemLevel = row.integer("level");
    itemRarity = row.integer("rarity");
    if (isEquipment()) {
        itemType = equipTypeOf(equipTypeFor(type), row["type"]);
    } else {
        canUseInGame = row.integer("canUseInGame") == 1;
    }

    const Number gold = row.number("buyPrice-gold");
    // For one unit, even when a material is bought as a bundle, and at least 1.
    sellPrice = std::max(gold / SDConstants::sellPriceRatio, Number(1));
    if (type == ForgeType::Material) {
        // The price is for the whole bundle: 300 gold a unit makes 3000.
        buyPrice = gold * materialsPerGood;
        buyGemPrice = row.integer("buyPrice-diamond");
    } else {
        buyPrice = gold;
        // A price of 30000 gold makes 3 gems; 5000 is worth only half a gem and still costs 1.
        buyGemPrice = std::max(Number::ConvertNumberToInt(gold / goldPerGem), 1);
    }
}

void SDSingleEquipItem::showRow(const Row& row) {
    // A material shows "X10" only on a card that sells it; a forge result shows no count.
    const bool inBundle = type == ForgeType::Material && buyButton;
    item->show(itemPicture(type, row), itemRarity, inBundle ? cat("X", materialsPerGood) : "",
               cat(T("LV."), itemLevel));
    itemName->setText(itemCaption(type, row));
}

// Leaves `itemId` and the gem price alone, because delivery and payment go by `type` for these
// goods. The same price of 200000 is gold for gems and elf stones for wake stones.
void SDSingleEquipItem::showFixedGood() {
    const bool gems = type == ForgeType::Gem;
    buyPrice = fixedGoodPrice;
    item->show(gems ? "Icons/gem" : "Icons/wakeStone", fixedGoodRarity, cat("X", fixedGoodAmount));
    itemName->setText(gems ? T("Diamonds") : SDDataManager::getMaterialNameById(awakeStoneId));
}

void SDSingleEquipItem::showPrice() {
    if (!buyButton) return;
    buyButton->setInteractable(!isSold);
    // Set in both cases, so that a card filled again with an unsold good loses its dimming.
    item->node().alpha = isSold ? 0.45F : 1;
    if (isSold) return buyButton->setPrice({}, T("Sold"));
    if (isEquipment()) return buyButton->setPrice("Icons/gem", cat(buyGemPrice));
    buyButton->setPrice(type == ForgeType::WakeStone ? "Icons/elfStone" : "Icons/gold", buyPrice.ToString());
}

void SDSingleEquipItem::buyBtnTapped() {
    // `canAfford` comes last because it has side effects: it shows a message and may open the
    // store, which a sold or empty card must not cause.
    if (isSold || isEmpty_ || !canAfford()) return;
    if (checkBagUpToMaxNum(false)) return showMessage(T("Inventory_Full_Buy"));
    // Set before payment and delivery, so a further tap stops at the first check.
    isSold = true;
    SDDataManager::setGoodSold(itemIndex);
    // A change of gems saves the game, so it comes last: the save then holds the whole purchase.
    if (isEquipment()) {
        deliver();
        pay();
    } else {
        // A gem good changes the gems on delivery, so its gold is taken first.
        pay();
        deliver();
    }
    showMessage(T("PurchaseSuccess"));
    // Null when the card is not inside a store panel.
    if (auto* store = node().getInParents<HLStorePanel>()) store->updateGoods();
    SDDataManager::addTargetBuyNum();
}

// A balance equal to the price is enough. `showPrice` and `pay` split the currencies in the same
// way: gems for equipment, elf stones for wake stones, gold for the rest. A change to one must be
// made in all three.
bool SDSingleEquipItem::canAfford() const {
    if (isEquipment()) {
        if (SDDataManager::GetGem() >= buyGemPrice) return true;
        gameManager().goToStore(topBar(), true, false);
        showMessage(T("DiamondNotEnough"));
        return false;
    }
    const bool inElfStones = type == ForgeType::WakeStone;
    if ((inElfStones ? SDDataManager::getElfStoneNum() : SDDataManager::GetCoin()) >= buyPrice) return true;
    showMessage(T(inElfStones ? "ElfStoneNotEnough" : "CoinsNotEnough"));
    return false;
}

void SDSingleEquipItem::pay() const {
    if (isEquipment()) return SDDataManager::ChangeGem(-buyGemPrice);
    if (type == ForgeType::WakeStone) return SDDataManager::subElfStoneNum(buyPrice);
    SDDataManager::SubCoin(buyPrice);
}

void SDSingleEquipItem::deliver() const {
    switch (type) {
        case ForgeType::Potion: return SDDataManager::addPotion(itemId, canUseInGame, 1);
        case ForgeType::Material: return SDDataManager::addMaterial(itemId, materialsPerGood);
        case ForgeType::Gem: return SDDataManager::ChangeGem(fixedGoodAmount);
        case ForgeType::WakeStone: return SDDataManager::addMaterial(awakeStoneId, fixedGoodAmount);
        // Armor, handhelds and stones, one copy at a time.
        default: return addEquipment(equipTypeFor(type), {.id = itemId, .lv = itemLevel, .num = 1, .type = itemType});
    }
}

bool SDSingleEquipItem::checkBagUpToMaxNum(bool isTen) const {
    return bagIsFull(type, isTen);
}

void SDSingleEquipItem::StoreItemDetailBtnTapped() {
    if (isFixedGood() || isEmpty_) return;
    HLStoreItemDetail& detail = panel<HLStoreItemDetail>();
    detail.show();
    // The panel gets a pointer to this card, not a copy of its fields. It is set before
    // `initStoreItemDetail`, which takes no arguments.
    detail.equipItem = this;
    detail.initStoreItemDetail();
}

void SDSingleEquipItem::BtnTapped() {
    const auto* tenForge = node().getInParents<HLForgeTenSuccess>();
    // Outside a ten-forge panel a tap does nothing.
    if (!tenForge) return;
    HLForgeSuccess& result = *tenForge->forgeSuccess;
    result.forgeLevel = tenForge->forgeLevel;
    result.show();
    result.showRepeatForgeBtn(false, 0);
    // A material hands over just its kind and id, not the card.
    if (type != ForgeType::Material) result.singleEquipItem = this;
    result.showItem(type, itemId);
}

}  // namespace game
