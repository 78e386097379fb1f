/*
 * Describes the pictures of the store, the merchant and the special offers. Each recipe first
 * gives the player money, tickets and a purchase history, then adds the top bar and the store to
 * the scene, runs one opening function and plays a tap script. The opening functions may change
 * records or the channel as well, since they run after the common preparation and just before
 * their screen appears.
 */
#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "gallery/entry.h"
#include "store/views/ads/ads_manager.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/offers/charge_gift.h"
#include "store/views/offers/cross_promo_panel.h"
#include "store/views/offers/double_coin_panel.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/offers/sale_panel.h"
#include "store/views/offers/summon_panel.h"
#include "store/views/store_scene.h"

namespace gallery {
namespace {

using namespace game;

void beACustomer(Driver& /*game*/) {
    player().gem = 1360;
    player().AdsTicketNum = 12;
    player().firstTimeChargeStates[0] = 1;
    player().playerChargeNum = 36;
    player().playerConsumeGemNum = 640;
    SDDataManager::SetCoin(128'400);
    settings().chargeGotState[0] = 1;
    settings().NoviceGift1Showed = 1;
    // Counted back from now, so the gift is five hours old whenever the picture is taken.
    settings().NoviceGift1StartTTime = DateTime::now().addHours(-5).momentText();
    gameManager().IsHideGem = false;
}

/// Runs `open` and then the script, under a top bar.
Recipe shopping(Action open, std::string script = {}, double settle = 1) {
    return {.prepare = beACustomer,
            .open =
                [open, script](Driver& game) {
                    // The bar and the store must exist before `open` runs, because openStore goes
                    // through the top bar. The short wait gives the new nodes some frames to start
                    // in.
                    addTopBar(world().scenes().active());
                    addStore(world().scenes().active());
                    game.wait(0.1);
                    open();
                    // The half second lets the opened screen appear before the first tap. With an
                    // empty script, only this wait is played.
                    game.play("wait 0.5\n" + script);
                },
            .settle = settle};
}

void openStore() {
    topBar()->StoreBtnTapped();
}

void openSubscribersStore() {
    SDDataManager::SetSubscibeState(true);
    openStore();
}

void openAdsOnlyStore() {
    // Changed before the store is opened, but after the top bar and the store have been added.
    gameManager().channelType = SDConstants::ChannelType::ADSONLY;
    settings().AndroidAdsSum = {5, 10, 7, 0};
    settings().AndroidAdsGetState[0] = 1;
    // Dated today, to go with the reward state set just above.
    settings().AndroidAdsGetTime[0] = todayText();
    openStore();
}

void openMerchant() {
    panel<HLStorePanel>().show();
    panel<HLStorePanel>().initStorePanel();
}

void openDoubleGold() {
    // Set before the panel is created, so that the panel finds an offer already three hours old.
    settings().doubleCoinStartTime = DateTime::now().addHours(-3).momentText();
    ui::Box(world().scenes().active())
        .add<HLDoubleCoinPanel>("offer")
        .at(Anchor::TopLeft, {24, -120})
        ->doubleCoinBtnTapped();
}

void openRebates() {
    panel<HLRebatePanel>().rebateBtnTapped();
}

void winDailyGear() {
    // Opens nothing itself. It names the reward and then raises the flag, and the waits in
    // shopping give the game time to respond. The type goes first, so that it is known once the
    // flag is up.
    gameManager().type = SDConstants::AdsRewardType::RandomEquip;
    HLAdsInit::isRewardShouldGiven() = true;
}

// The two summon entries make the same call and differ only in settling time. With the half second
// that shopping plays, their pictures come about 0.8 and 3 seconds after the call.
const Entry entries[] = {
    {"store/offers", shopping(openStore)},
    {"store/gifts", shopping(openStore, "drag offers 0 860")},
    {"store/boosts", shopping(openSubscribersStore, "drag offers 0 2400")},
    {"store/free", shopping(openStore, "tap freeTab")},
    {"store/exchange", shopping(openStore, "tap exchangeTab")},
    {"store/milestones", shopping(openAdsOnlyStore)},
    {"store/merchant", shopping(openMerchant)},
    {"store/merchant-equipment", shopping(openMerchant, "tap good0/item")},
    {"store/merchant-potion", shopping(openMerchant, "tap good4/item")},
    {"store/daily-gear", shopping(winDailyGear)},
    {"store/summon", shopping(HLSummonPanel::summonSuccess, {}, 0.3)},
    {"store/summon-result", shopping(HLSummonPanel::summonSuccess, {}, 2.5)},
    {"store/double-gold", shopping(openDoubleGold)},
    {"store/rebates", shopping(openRebates)},
    {"store/rebates-gems", shopping(openRebates, "tap consumeTab")},
    {"store/first-purchase", shopping([] { panel<HLChargeGift>().chargeGiftBtnTapped(); })},
    {"store/sale", shopping([] { panel<HLSalePanel>().saleBtnTapped(); })},
    {"store/promotion", shopping([] { TXCrossPromoPanel::instance().Show(); })},
    {"host/purchase", shopping(openStore, "tap gem300/buyBtn")},
    {"host/video", shopping([] { HLAdsInit::ALI_ShowVideoAds(""); })},
};

}  // namespace
}  // namespace gallery
