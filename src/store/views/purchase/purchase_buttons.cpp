// The store's paid buttons, each with its own checks, and the goods that each purchase grants.

#include "data/rules/player_time.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/guild_room.h"
#include "home/rules/currencies.h"
#include "home/views/scene/home_scene.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stats.h"
#include "online/rules/external_manager.h"
#include "online/rules/time_manager.h"
#include "online/views/loading_cover.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/knight_reveal.h"
#include "quests/views/rewards/reward_weekly.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "store/rules/ads_tickets.h"
#include "store/rules/products.h"
#include "store/rules/store_gate.h"
#include "store/rules/store_offers.h"
#include "store/views/offers/double_coin_panel.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/offers/summon_panel.h"
#include "store/views/purchase/purchase_flow.h"
#include "store/views/purchase/purchase_panel.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int flatPackGems = 800;
constexpr int noviceGiftRarity = 5;
constexpr float restoreTimeout = 5;

// Reports the tap, not the payment. For gifts it is sent when the question opens, so declined
// offers count too.
void reportClick(const Product& wanted) {
    device().analytics->event("BuyClick", wanted.label);
}

/// The question before a gift is bought.
Alert giftOffer(const Product& gift, int gold) {
    // The action holds a reference to the product and runs after this function has returned, so
    // the product must outlive the popout.
    return {.title = T("NOVICE_GIFT_TITLE"),
            .message = cat("X", gold),
            .type = PopoutWindowAlertType::ConfrimOrCancel,
            .action = onConfirm([&gift] { HLIPAManager::BuyProductID(gift.id()); })};
}

/// A stone is given even when its bag is as full as the other two.
EquipType noviceGiftKind() {
    // Chosen when the gift is granted, not when it is offered, so it goes by the room left at that
    // moment.
    if (!bagLacksRoom(EquipType::Handheld)) return EquipType::Handheld;
    return bagLacksRoom(EquipType::Armor) ? EquipType::Stone : EquipType::Armor;
}

}  // namespace

// Makes no checks of its own; callers do theirs first. The goods are not given here but in grant,
// once the payment is confirmed.
void HLPurchasePanel::buy(std::string_view suffix) {
    reportClick(product(suffix));
    HLIPAManager::BuyProductID(product(suffix).id());
}

void HLPurchasePanel::buyStar5Knight() {
    // The guild room is asked for first, and without it the clock is not checked.
    if (requireGuildRoom() && requireConfirmedClock()) buy("star5");
}

void HLPurchasePanel::buyDoubleCoin() {
    if (requireConfirmedClock()) buy("doublecoin");
}

void HLPurchasePanel::buyFond() {
    if (passStoreGate() && requireConfirmedClock()) buy("fond");
}

void HLPurchasePanel::buySummon() {
    if (!requireConfirmedClock()) return;
    // The counter rises in buySummonSuccess, so a tap without a payment uses up nothing.
    if (settings().lastBuySummonNum >= summonsPerDay) return showMessage(T("SummonDone"));
    // Room is checked before the payment, because the grant adds the items without asking again.
    if (requireRoom(HLSummonPanel::roomNeeded)) buy("summon");
}

void HLPurchasePanel::buyNoviceGift(int gift) {
    // Kept in the panel because the grant needs it later: buyNoviceGiftSuccess takes the gold and
    // the finished mark from giftType, not from the paid product.
    giftType = static_cast<SDConstants::NovinceGiftType>(gift);
    buyNoviceGift();
}

void HLPurchasePanel::buyNoviceGift() {
    const int gift = static_cast<int>(giftType);
    // Gifts count from 0 but product suffixes from 1, so gift 0 is sold as gift1.
    const Product& wanted = product(cat("gift", gift + 1));
    reportClick(wanted);
    SLPopoutController::CreateNoviceGiftPurchasePopoutAlert(giftOffer(wanted, noviceGiftGold.at(gift)));
}

void HLPurchasePanel::buyDailyNoviceGift() {
    // The grant gives one potion, so one free place is asked for before the offer opens.
    if (!requireRoom({.potions = 1})) return;
    reportClick(product("giftdaily"));
    SLPopoutController::CreateDailyNoviceGiftPurchasePopoutAlert(giftOffer(product("giftdaily"), dailyGiftGold));
}

void HLPurchasePanel::VIPBtnTapped() {
    const bool subscribed = SDDataManager::GetSubscibeState();
    // A subscriber sees the same popout with another message and no action, so confirming buys
    // nothing.
    SLPopoutController::CreateVipStorePurchasePopoutAlert({.message = T(subscribed ? "Purchased" : "PurchaseMonthCard"),
                                                           .type = PopoutWindowAlertType::ConfrimOrCancel,
                                                           .action = subscribed ? nullptr : onConfirm(purchaseVip)});
}

void HLPurchasePanel::purchaseVip() {
    if (requireConfirmedClock()) buy("gift4");
}

void HLPurchasePanel::purchaseIOSVipMonthCard() {
    requireConfirmedClock();
}

void HLPurchasePanel::resumeSubscirbe() {
    // The outcome arrives later as an answer to ShopListener, whose restore handlers take the
    // cover down.
    loadingPanel->show("LOADING", restoreTimeout);
    ExternalManager::RestoreTransaction();
}

void HLPurchasePanel::hideLoading() {
    // Does nothing when the cover is not up, so it may be called more than once for the same
    // answer.
    if (const auto* cover = loadingPanel.ifShown()) cover->hide();
}

void HLPurchasePanel::resumeSuccess() {
    showMessage(T("ResumeSuccess"));
    resumeSuccessNoMsg();
}

// Separate from resumeSuccess so that the state can be refreshed without a message.
void HLPurchasePanel::resumeSuccessNoMsg() {
    settings().isSpeed3ModeEnabled = true;
    if (auto* home = findPanel<SDHomeScene>()) home->refreshUserSubscribeState();
    refreshPaidOffers();
}

// Called by ShopListener::PaySuccess once a payment is confirmed. The charged total is already
// raised by then, and the game is saved after this returns.
void HLPurchasePanel::grant(const Product& paid) {
    hideLoading();
    paid.reportSuccess();
    switch (paid.goods) {
        case Goods::GemTier: buyGemTierSuccess(paid.tier); break;
        case Goods::Gem800: getGem(flatPackGems); break;
        case Goods::NoviceGift: buyNoviceGiftSuccess(); break;
        case Goods::DailyGift: buyDailyGiftSuccess(); break;
        case Goods::Subscription: purchaseVipSuccess(); break;
        case Goods::DoubleCoin: buyDoubleCoinSuccess(); break;
        case Goods::Fond: buyFondSuccess(); break;
        case Goods::Summon: buySummonSuccess(); break;
        case Goods::Star5: buyStar5KnightSuccess(); break;
    }
    // Comes after the goods, so that the offers are redrawn from the state that the purchase left
    // behind.
    refreshPaidOffers();
}

void HLPurchasePanel::getGem(int num) {
    rewardGems(num);
    // The ticket change equals the gems: the pack of 800 passes 800 here as well.
    SDDataManager::changeAdsTicketsNum(num);
}

void HLPurchasePanel::buyGemTierSuccess(int tier) {
    // The bonus is worked out before the tier is marked as charged, so it is based on the state
    // before this purchase.
    getGem(gemDoubleNums.at(tier) + gemTierBonus(tier));
    player().firstTimeChargeStates[tier] = 1;
}

void HLPurchasePanel::buyNoviceGiftSuccess() {
    const int gift = static_cast<int>(giftType);
    const EquipType kind = noviceGiftKind();
    const Row item = drawEquipment(kind, noviceGiftRarity);
    // The debug flag holds back only the equipment; the popout, coins and gems below still follow.
    if (!gameManager().DEBUG_HIDE_EQUIP) giveEquipment(kind, item);
    // An empty row gives an empty picture and name, and the popout then still tells of the gold.
    SLPopoutController::CreateNoviceGiftBuySuccessPopoutAlert(
        item ? item["image"] : "", item ? SDDataManager::getEquipNameTranslation(item["name"]) : "",
        {.title = T("YouGot"), .message = cat("X", noviceGiftGold.at(gift))});
    SDDataManager::AddCoin(noviceGiftGold.at(gift));
    SDDataManager::ChangeGem(giftGems);
    SDDataManager::changeAdsTicketsNum(giftGems);
    noviceGiftFinish(gift) = 1;
    // Follows the finished mark, so that the check can see it.
    checkBadge<HLRedDotNoviceGift>();
}

void HLPurchasePanel::buyDailyGiftSuccess() {
    settings().lastGetDailyGiftTime = todayText();
    rewardPotionGift(drawPermanentPotion({5, 0, 0}), 1, dailyGiftGold, giftGems);
    SDDataManager::changeAdsTicketsNum(giftGems);
}

void HLPurchasePanel::purchaseVipSuccess() {
    SDDataManager::SetSubscibeState(true);
    SDDataManager::saveSubscribeBuyTime();
    showMessage(T("PurchaseSuccess"));
    // The home scene may not exist at this point; the subscription is already stored either way.
    if (auto* home = findPanel<SDHomeScene>()) home->checkUserSubscribeState();
}

void HLPurchasePanel::buyDoubleCoinSuccess() {
    HLDoubleCoinPanel::buyDoubleCoinSuccess();
    refreshExchanges();
    HLRebatePanel::refreshBadge();
}

void HLPurchasePanel::buyFondSuccess() {
    // Set before the views are told, because HLSingleFond::initFond reads this flag to decide
    // whether a milestone can be claimed.
    settings().fondPurchaseState = true;
    if (auto* signUpPanel = shownPanel<HLSignUpPanel>()) signUpPanel->buyFondSuccess();
    HLRebatePanel::refreshBadge();
}

void HLPurchasePanel::buySummonSuccess() {
    // Counts toward summonsPerDay. Summons bought with gems leave this counter alone.
    ++settings().lastBuySummonNum;
    HLSummonPanel::summonSuccess();
}

void HLPurchasePanel::buyStar5KnightSuccess() {
    settings().lastBuyStar5Time = todayText();
    HLRewardWeekly::getKnightStar5();
}

}  // namespace game
