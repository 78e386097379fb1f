/*
 * Builds a row that pays for one upgrade: gold on one button, and beside it one of a ticket, a
 * video or gems. start() and every payment go through initAdsBtn(), which picks that second
 * button, so only one of the three shows at a time. Ticket, gem and gold taps take the payment and
 * end in paid(), which runs the owner's callback; the video tap hands over to the ads manager
 * instead.
 */
#include "store/views/ads/common_ads_button.h"

#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "store/rules/ads_tickets.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr int rewardsWithSureVideo = 7;
/// In percent, after those.
constexpr int videoChance = 20;
constexpr int lowestGoldPrice = 2000;
constexpr int goldFactorPerRarity = 5;

}  // namespace

void HLCommonAdsBtn::build(Node& root) {
    const auto row = ui::Box(root).asRow().align(Align::Stretch);
    goldNumText = row.button("goldBtn", "Upgrade", Tone::Gold, [this] { goldBtnTapped(); }).priced({}).grow()->price;
    adsTicketBtn = row.button("adsTicketBtn", "Upgrade", Tone::Magic, [this] { adsTicketBtnTapped(); })
                       .priced("Icons/ticket")
                       .grow()
                       .hidden();
    adsBtn = row.button("adsBtn", "Upgrade", Tone::Magic, [] { ads().watchAdsForEquipUpgrade(); })
                 .priced("Icons/video", T("Free"))
                 .grow();
    gemBtn =
        row.button("gemBtn", "Upgrade", Tone::Magic, [this] { gemBtnTapped(); }).priced("Icons/gem").grow().hidden();
    adsTicketsNumText = adsTicketBtn->price;
    gemNumText = gemBtn->price;
    refreshGoldUpgradePrice(1);
}

void HLCommonAdsBtn::initAdsBtn() {
    adsTicketsNum = SDDataManager::getAdsTicketsNum();
    const bool byTicket = adsTicketsNum > 0;
    // The answer is kept because checkIfShowAds() may draw at random: a second call could disagree
    // and leave both or neither of the video and gem buttons showing.
    const bool byVideo = !byTicket && checkIfShowAds();
    adsTicketBtn->setActive(byTicket);
    adsBtn->setActive(byVideo);
    gemBtn->setActive(!byTicket && !byVideo);
    adsTicketsNumText->setText(cat(T("LEFT"), " ", adsTicketsNum));
    gemNumText->setText(cat(gemNum));
}

bool HLCommonAdsBtn::checkIfShowAds() {
    // Counts 0 to 6 pass without a draw. After that, draws of 80 to 99 pass, which is 20 out of
    // 100.
    return settings().WatchAdsSuccessNum < rewardsWithSureVideo || world().random().range(0, 100) >= 100 - videoChance;
}

void HLCommonAdsBtn::refreshGoldUpgradePrice(int itemRarity) {
    int price = lowestGoldPrice;
    // Rarity 1 or less keeps the lowest price, and each step above multiplies it by five: rarity 3
    // costs 2000 * 5 * 5 = 50000.
    for (int rarity = 1; rarity < itemRarity; ++rarity) price *= goldFactorPerRarity;
    goldNum = price;
    goldNumText->setText(cat(coinMark, " ", goldNum.ToString()));
}

void HLCommonAdsBtn::adsTicketBtnTapped() {
    SDDataManager::changeAdsTicketsNum(-1);
    paid();
}

void HLCommonAdsBtn::gemBtnTapped() {
    if (!requireGemsOrOfferStore(gemNum)) return;
    SDDataManager::ChangeGem(-gemNum);
    paid();
}

void HLCommonAdsBtn::goldBtnTapped() {
    if (SDDataManager::GetCoin() < goldNum) {
        showMessage(T("CoinsNotEnough"));
        return gameManager().goToStoreWithoutPopoutWindow(topBar(), false, false);
    }
    SDDataManager::SubCoin(goldNum);
    paid();
}

void HLCommonAdsBtn::paid() {
    if (onSuccessEvent) onSuccessEvent();
    // This runs after the callback, so that a ticket count or a gemNum changed there reaches the
    // buttons.
    initAdsBtn();
}

}  // namespace game
