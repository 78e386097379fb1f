/*
 * Runs the merchant's shelf, whose cards are only a view of the saved goods. initStorePanel()
 * shows the goods as they are and, on a new day, raises refreshFlag; update() then rolls new ones
 * once the network clock is confirmed. Gems can pay for an extra roll, while the video buttons
 * pass the request to the ads manager. Every roll ends in updateGoods(), which copies the records
 * into the cards.
 */
#include "store/views/merchant/store_panel.h"

#include <algorithm>

#include "frame/rules/date_time.h"
#include "home/rules/currencies.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/views/cells/single_equip_item.h"
#include "online/rules/time_manager.h"
#include "quests/views/badges/badges.h"
#include "store/rules/goods.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/rewards.h"

namespace game {

void HLStorePanel::build(Node& root) {
    const auto page = ui::window(root, "MerchantTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    const auto counter = page.row();
    counter.icon("Portraits/speaker7", 128);
    const auto words = counter.column(2).grow();
    words.label("MerchantRestock", Style::Note).left();
    cdTimeText = words.text("restockTime", Style::Value).left();
    getRandomEquipBtn =
        counter.button("randomEquipBtn", "MerchantFreeGear", Tone::Magic, [] { ads().watchAdsForRandomEquip(); })
            .priced("Icons/video", T("Free"));

    const auto shelf = page.scrollGrid("goods", 3).into(scrollRect).box();
    // A card's place in storeItems is the slot of its record, which updateGoods() relies on.
    for (int slot = 0; slot < SDConstants::storeItemsNum; ++slot) {
        storeItems.push_back(shelf.add<SDSingleEquipItem>(cat("good", slot)));
    }

    const auto buttons = page.buttonRow();
    buttons.button("refreshByAdBtn", "MerchantRefresh", Tone::Magic, [] { ads().watchAdsForGoodsRefresh(); })
        .priced("Icons/video", T("Free"));
    buttons.button("refreshByGemBtn", "MerchantRefresh", Tone::Info, [this] { refreshByGemBtnTapped(); })
        .priced("Icons/gem", cat(refreshGemPrice));
}

void HLStorePanel::initStorePanel() {
    // The check may still be running when this returns, so a due roll is only flagged below and
    // waits in update().
    HLTimeManager::Instance().checkRealNetTime(true);
    hideBadge<HLRedDotStore>();
    if (settings().goodsRefreshTime != todayText()) refreshFlag = true;
    updateGoods();
    // The free gear needs room for at least one kind of equipment, and is offered only if today's
    // has not been taken.
    const bool bagsAreFull = std::ranges::all_of(equipKinds, [](EquipType kind) { return bagLacksRoom(kind); });
    getRandomEquipBtn->setActive(!bagsAreFull && settings().randomGoodsRefreshTime != todayText());
    // The restock is shown as the coming midnight: during 2024-03-05 it reads 2024-03-06 00:00.
    cdTimeText->setText(DateTime::now().addDays(1).format("yyyy-MM-dd") + " 00:00");
    gameManager().resetScollViewPosition(*scrollRect);
}

void HLStorePanel::update() {
    if (!refreshFlag || !HLTimeManager::Instance().flag) return;
    // Lowering the flag first makes the roll happen once, not on every following frame.
    refreshFlag = false;
    refreshGoodsSuccess();
}

void HLStorePanel::refreshGoods() {
    rollGoods();
    updateGoods();
}

void HLStorePanel::refreshGoodsSuccess() {
    // The day is stamped before the roll, so that the next opening today doesn't flag another one.
    settings().goodsRefreshTime = todayText();
    refreshGoods();
}

void HLStorePanel::refreshByGemBtnTapped() {
    if (!requireGemsOrOfferStore(refreshGemPrice)) return;
    // The goods come first, since spending gems saves the game.
    refreshGoodsSuccess();
    SDDataManager::ChangeGem(-refreshGemPrice);
}

// Call this whenever the records change, as the item's close-up does when it closes; otherwise a
// sold good would keep its old look.
void HLStorePanel::updateGoods() {
    for (int slot = 0; slot < std::ssize(storeItems); ++slot) {
        const Record<QVRGoodData> good = SDDataManager::getGood(slot);
        SDSingleEquipItem& card = *storeItems[slot];
        card.itemIndex = slot;
        card.isSold = good->isSold;
        card.initItem(static_cast<SDConstants::ForgeType>(good->goodType.get()), good->id, false);
    }
}

}  // namespace game
