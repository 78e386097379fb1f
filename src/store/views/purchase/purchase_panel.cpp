/*
 * Keeps the purchase store in step with the player's settings and balances. Opening runs through
 * initInPurchaseStore, which starts the day's counters anew where needed and refreshes the
 * sections before it shows the first tab; update then watches the ticket count and the novice
 * countdown. Daily limits work by comparing a stored date text with todayText(), so they lapse
 * when the date changes, with no timer. Exchanges and the daily gems are settled here at once,
 * while paid offers get only their labels, pictures and availability.
 */
#include "store/views/purchase/purchase_panel.h"

#include "data/rules/player_time.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/device.h"
#include "frame/rules/numeric.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/medal_hire.h"
#include "hiring/views/hire/special_hire.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "knights/rules/roster.h"
#include "online/rules/host.h"
#include "online/rules/time_manager.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/reward_weekly.h"
#include "store/rules/ads_tickets.h"
#include "store/rules/products.h"
#include "store/rules/store_offers.h"
#include "store/rules/veskar_pay.h"
#include "store/views/ads/single_ads.h"
#include "store/views/offer_card.h"
#include "store/views/offers/charge_gift.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/offers/summon_panel.h"
#include "store/views/purchase/purchase_flow.h"
#include "store/views/rewards.h"

namespace game {
namespace {

// With 9 videos watched today the card stays; with 10 refreshFreeAdsBtnState hides it.
constexpr int freeVideosPerDay = 10;
constexpr int starsForMedals = 6;

// Each gift lists its own gold and the common giftGems, one to a line. An empty key leaves out the
// third line instead of printing a blank one.
std::string giftContents(int gold, std::string_view extraKey) {
    const std::string contents = cat(gold, " ", T("Coins"), "\n", giftGems, " ", T("Diamonds"));
    return extraKey.empty() ? contents : cat(contents, "\n", T(extraKey));
}

// The gift must be 0 to 2, as everywhere in this panel. DEBUG_HIDE_EQUIP drops the equipment line
// from this text only.
std::string noviceContents(int gift) {
    return giftContents(noviceGiftGold.at(gift), gameManager().DEBUG_HIDE_EQUIP ? "" : "RANDOM_STAR5_EUQIP");
}

/// Whether the player has the product's goods already, and cannot have them twice.
bool isOwned(const Product& sold) {
    // Daily goods count as owned only while their stored date is today's, so they return to sale
    // by themselves. Goods in the default case keep a live button however often they are bought.
    switch (sold.goods) {
        case Goods::Subscription: return SDDataManager::GetSubscibeState();
        case Goods::Fond: return settings().fondPurchaseState;
        case Goods::DoubleCoin: return SDDataManager::getDoubleCoinRatio() > 1;
        case Goods::DailyGift: return settings().lastGetDailyGiftTime == todayText();
        case Goods::Star5: return settings().lastBuyStar5Time == todayText();
        default: return false;
    }
}

/// The home scene's button for the novice gift comes and goes with its badge.
void refreshNoviceEntry() {
    auto* badge = findPanel<HLRedDotNoviceGift>();
    if (!badge) return;
    // isShowRedDot is read only after this call, so that the button follows the present state and
    // not the last one.
    badge->CheckRedDot();
    badge->setActive(badge->isShowRedDot);
}

void askPartnerForOrders() {
    if (gameManager().isDovIviVersion) return callHost("getAllOrder");
    HLVeskarPay& pay = HLVeskarPay::Instance();
    pay.selectAllOrderIDState(pay.p_userId);
}

}  // namespace

void HLPurchasePanel::initInPurchaseStore() {
    HLTimeManager::Instance().checkRealNetTime(true);
    if (isChannel(SDConstants::ChannelType::VESKAR)) askPartnerForOrders();
    if (settings().lastOpenStoreTime.empty()) settings().lastOpenStoreTime = todayText();
    // Must run before refreshPaidOffers, which prints the count; otherwise yesterday's summons
    // would show as today's.
    if (settings().lastBuySummonTime != todayText()) {
        settings().lastBuySummonNum = 0;
        settings().lastBuySummonTime = todayText();
    }
    refreshExchanges();
    refreshDailyReward();
    refreshFreeAdsBtnState();
    refreshAdsBtnState();
    refreshPaidOffers();
    storeTab1Tapped();
}

// The scene behind may show things that changed in the store, so its badges and gift entry are
// refreshed on the way out.
void HLPurchasePanel::closeBtnTapped() {
    gameManager().isGamePaused = false;
    hide();
    refreshNoviceEntry();
    HLRebatePanel::refreshBadge();
    if (auto* chargeGift = findPanel<HLChargeGift>(); chargeGift && !gameManager().isHideToApple) {
        chargeGift->initChargeGiftState();
    }
    // exchangeForMedal may have added medals while the hire panel stood open behind the store.
    if (auto* medalHire = shownPanel<HLHireTenDiaKnights>()) medalHire->refreshMedalNum();
}

void HLPurchasePanel::storeTab1Tapped() {
    showTab(0);
}

void HLPurchasePanel::storeTab2Tapped() {
    showTab(1);
    refreshDailyReward();
}

void HLPurchasePanel::storeTab3Tapped() {
    showTab(2);
}

// Exactly one list is active at a time. The index must be 0 to 2, since at() throws on others.
// Opening either later tab puts out the red dot; returning to the first leaves it as it is.
void HLPurchasePanel::showTab(int index) {
    tabs->select(index);
    for (int tab = 0; tab < std::ssize(scrollRects); ++tab) scrollRects.at(tab)->setActive(tab == index);
    gameManager().resetScollViewPosition(*scrollRects.at(index));
    if (index > 0) adsReddot->setActive(false);
    refreshTickets();
}

void HLPurchasePanel::update() {
    // Comparing with the number last shown avoids building the text again on every frame.
    if (shownTickets_ != SDDataManager::getAdsTicketsNum()) refreshTickets();
    // A negative time means that no novice offer is running, so the countdown rests.
    if (remainT < 0) return;
    remainT -= world().time().delta;
    noviceGift->note->setText(countdownText(remainT));
    // The frame that reaches zero must refresh at once: with 0.01 left and a step of 0.02, remainT
    // becomes -0.01 and the test above would skip every later frame. The refresh sets it to the
    // next open gift's time, or to -1.
    if (remainT > 0) return;
    refreshNoviceGiftState();
    refreshThreeNoviceGiftState();
}

void HLPurchasePanel::refreshTickets() {
    shownTickets_ = SDDataManager::getAdsTicketsNum();
    ticketContentText->setText(
        cat(T(ticketTextKey("CURR_TICKET_NUM")), shownTickets_, "\n", T(ticketTextKey("TICKET_CAL"))));
}

void HLPurchasePanel::createTicketInfoPopout() {
    gameManager().createHintPopout(T(ticketTextKey("TICKET_NO_ADS")));
}

void HLPurchasePanel::refreshPaidOffers() {
    // Without price labels this is the ads-only store, where summonPanel and the other paid cards
    // used below were never built.
    if (priceTexts.empty()) return;
    for (const Ref<HLSinglePurchase>& cell : singlePurchaseItems) cell->refresh();
    refreshNoviceGiftState();
    refreshThreeNoviceGiftState();
    refreshDailyNewbiePackage();
    summonPanel->summonTimesText->setText(
        cat(T("doubleCoinTimesLeft_2"), " ", settings().lastBuySummonNum.get(), "/", summonsPerDay));
    weeklyReward->initWeeklyReward();
    specialHire->refreshState();
    showPrices();
}

void HLPurchasePanel::refreshPrices() {
    callAfter(1, [this] { showPrices(); });
}

// Picks each label in order: "Purchased" for owned goods, then the host's price, then the
// product's own charge in yuan. The last serves when there is no listener or no price for that
// product.
void HLPurchasePanel::showPrices() {
    const auto* listener = findPanel<ShopListener>();
    for (const auto& [sold, button] : priceTexts) {
        // The distance from the start of allProducts() is the index: the fourth product gives 3.
        const auto price = listener ? listener->GetPrice(static_cast<int>(sold - allProducts().data())) : std::nullopt;
        const bool owned = isOwned(*sold);
        button->setText(owned ? T("Purchased") : price.value_or(T("PriceInYuan", sold->charge)));
        // The subscription's window still shows its benefits.
        button->setInteractable(!owned || sold->goods == Goods::Subscription);
    }
}

// Chooses the single card's gift and restarts its countdown. remainT is cleared first, so leaving
// early without an open gift also stops the timer.
void HLPurchasePanel::refreshNoviceGiftState() {
    remainT = -1;
    const std::optional<int> gift = gameManager().DEBUG_SHOW_GIFT ? std::nullopt : openNoviceGift();
    noviceGift->setActive(gift.has_value());
    noviceGift->note->setText("");
    if (!gift) return;
    // A later purchase grants what giftType says, so it must change together with the card. The
    // cast relies on the enumerators following the gift indices.
    giftType = static_cast<SDConstants::NovinceGiftType>(*gift);
    remainT = noviceGiftSecondsLeft(*gift);
    noviceGift->picture->setSprite(cat("Store/noviceGift/", *gift));
    noviceGift->content->setText(noviceContents(*gift));
}

void HLPurchasePanel::refreshThreeNoviceGiftState() {
    for (int gift = 0; gift < noviceGiftCount; ++gift) {
        // These cards need both the debug flag and an unfinished gift; the single card is hidden
        // under the same flag, so the two forms never show together.
        separateGifts.at(gift)->setActive(gameManager().DEBUG_SHOW_GIFT && noviceGiftFinish(gift) == 0);
        separateGifts.at(gift)->content->setText(noviceContents(gift));
    }
}

void HLPurchasePanel::refreshDailyNewbiePackage() {
    dailyGift->picture->setSprite(isOwned(product("giftdaily")) ? "Store/dailyGift/1" : "Store/dailyGift/0");
    dailyGift->content->setText(giftContents(dailyGiftGold, "PowerUpStone1"));
}

void HLPurchasePanel::refreshAdsBtnState() {
    for (int row = 0; row < std::ssize(singleAds); ++row) {
        singleAds[row]->index = row;
        singleAds[row]->initAdsState();
    }
}

void HLPurchasePanel::refreshFreeAdsBtnState() {
    // The new day is handled before the limit is tested, or yesterday's ten videos would hide the
    // card today.
    if (settings().lastWatchFreeAdsTime != todayText()) {
        settings().lastWatchFreeAdsTime = todayText();
        settings().freeAdsTimes = 0;
    }
    if (adsBtn && settings().freeAdsTimes >= freeVideosPerDay) adsBtn->setActive(false);
}

void HLPurchasePanel::refreshDailyReward() {
    const bool taken = settings().lastGetDailyGem20Time == todayText();
    showClaimState(*dailyReward->button, !taken, taken);
    rewardReddot->setActive(!taken);
    if (taken) adsReddot->setActive(false);
}

bool HLPurchasePanel::mayTakeDailyReward() {
    // The date is compared first, so a player who has taken the reward gets that message without
    // the clock being questioned.
    if (settings().lastGetDailyGem20Time != todayText()) return requireConfirmedClock();
    showMessage(T("DAILY_SIGNUP_DONE"));
    return false;
}

void HLPurchasePanel::getDailyReward() {
    if (mayTakeDailyReward()) getDailyRewardSuccess();
}

// Makes no check of its own, so callers must have passed mayTakeDailyReward. The date is stored
// before refreshDailyReward reads it, which turns the button off.
void HLPurchasePanel::getDailyRewardSuccess() {
    settings().lastGetDailyGem20Time = todayText();
    rewardGems(dailyRewardGems);
    refreshDailyReward();
}

// The amounts are worked out once per opening and kept, so exchangeForCoin gives exactly the gold
// that the card shows.
void HLPurchasePanel::refreshExchanges() {
    for (int index = 0; index < exchangeCount; ++index) {
        exchangeCoinNums.at(index) = goldForGems(goldExchanges.at(index));
        exchangeCoinTexts.at(index)->setText(cat(coinMark, " x", exchangeCoinNums.at(index).ToString()));
    }
}

void HLPurchasePanel::exchangeForCoin(int index) {
    const int price = goldExchanges.at(index).gems;
    // Having exactly the price is enough: 100 gems pay for an exchange that costs 100.
    if (SDDataManager::GetGem() < price) return showMessage(T("DiamondNotEnough"));
    // The gold comes first, since spending gems saves the game.
    rewardCoins(exchangeCoinNums.at(index));
    SDDataManager::ChangeGem(-price);
}

void HLPurchasePanel::exchangeForMedal(int index) {
    // The binding follows the member order of Exchange, gems first and then the amount; swapping
    // those members would swap price and goods.
    const auto [price, medals] = medalExchanges.at(index);
    if (SDDataManager::getCurrOwnHeroMaxStarNum() < starsForMedals) return showMessage(T("C7DiaHero1"));
    if (SDDataManager::GetGem() < price) return showMessage(T("DiamondNotEnough"));
    // The medals come before the gems are spent, for the same reason as the gold in
    // exchangeForCoin.
    SDDataManager::addMedalNum(medals);
    SDDataManager::ChangeGem(-price);
    showMessage(cat(T("C7DiaHero2"), " +", medals));
}

void HLSinglePurchase::refresh() {
    // One flag drives the whole look. A tier not yet bought has the yellow sale title, frame 4 and
    // the "C5_Sale6" bonus text; after its purchase it has the white "Hot" title, frame 3 and
    // "C5_Sale7".
    const bool bought = isGemTierBought(productIndex);
    gemNum = gemTierBonus(productIndex);
    titleText->setText(bought ? cat("<color=#FFFFFF>", T("Hot"), "</color>")
                              : cat("<color=#FFE35A>", T("C5_Sale5"), "</color>"));
    gemBg->setSprite(ui::itemFrameSprite(bought ? 3 : 4));
    gemNumText->setText(cat(T(bought ? "C5_Sale7" : "C5_Sale6"), "\n", gemMark, " x", gemNum));
    addNumText->setText(cat(gemMark, " x", gemDoubleNums.at(productIndex)));
}

}  // namespace game
