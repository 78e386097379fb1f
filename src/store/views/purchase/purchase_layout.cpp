/*
 * Lays out the purchase store: three tabs over three scroll lists, a row for ads tickets beneath
 * them, and the small components inside the lists. Nodes, pictures and tap actions are made once
 * here, while texts that depend on the player stay empty until the panel's refresh methods fill
 * them through the Ref fields assigned here. Paid buttons are queued in priceTexts for showPrices.
 * The ads-only channel builds no paid offers, so priceTexts and the paid cards' fields stay empty
 * there, and refreshPaidOffers tests for that.
 */
#include "frame/views/widgets/ornaments.h"
#include "hiring/views/hire/special_hire.h"
#include "online/rules/host.h"
#include "online/rules/parameter_server.h"
#include "quests/views/rewards/reward_weekly.h"
#include "store/rules/products.h"
#include "store/rules/store_offers.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/ads/single_ads.h"
#include "store/views/offer_card.h"
#include "store/views/offers/summon_panel.h"
#include "store/views/purchase/purchase_flow.h"
#include "store/views/purchase/purchase_panel.h"

namespace game {
namespace {

using SDConstants::ChannelType;

constexpr int paymentSwitch = 1;

/// A column of the exchanges' grid. Gives the text that names what the gems buy.
Ref<Text> addExchange(ui::Box grid, std::string name, Sprite picture, int gems, Action action) {
    const auto card = grid.column(6).named(std::move(name)).on(Surface::Card);
    card.icon(picture, 160);
    // The amount starts empty. Gold cards get theirs from refreshExchanges on each opening, medal
    // cards as soon as buildExchanges has made them.
    const auto amount = card.text("amount", Style::Value).fontSize(24);
    // The price is only drawn here; exchangeForCoin and exchangeForMedal read it again from the
    // same tables and check the balance.
    card.button("buyBtn", "", Tone::Magic, std::move(action)).small().priced("Icons/gem", cat(gems));
    return amount;
}

}  // namespace

void HLPurchasePanel::build(Node& root) {
    const bool adsOnly = isChannel(ChannelType::ADSONLY);
    const auto page =
        ui::window(root, "StoreTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    // The tab order is the index order of scrollRects: 0 offers, 1 free, 2 exchanges. The free tab
    // goes through storeTab2Tapped so that the daily reward is checked again on each visit.
    tabs = page.tabs("tabs",
                     {{"offersTab", adsOnly ? "StoreVideosTab" : "StoreOffersTab"},
                      {"freeTab", "StoreFreeTab"},
                      {"exchangeTab", "StoreExchangeTab"}},
                     [this](int index) { index == 1 ? storeTab2Tapped() : showTab(index); });
    // Sits on the free tab's button. A red dot is made hidden, so it has to be switched on;
    // showTab puts it out once tab 1 or 2 is opened.
    adsReddot = ui::Box(tabs->buttons.at(1)->node()).redDot();
    adsReddot->setActive(true);

    const auto offers = page.scrollList("offers").into(scrollRects[0]).box();
    if (adsOnly) {
        addSectionTitle(offers, "StoreMilestones");
        // The rows get their index later, from refreshAdsBtnState.
        for (int row = 0; row < HLSingleAds::rowCount; ++row)
            singleAds.push_back(offers.add<HLSingleAds>(cat("milestone", row)));
    } else {
        buildGemPacks(offers);
        buildGifts(offers);
        buildBoosts(offers);
    }
    // This list and the exchanges start hidden, so only the first list shows until showTab chooses
    // one.
    buildFreeOffers(page.scrollList("free").hidden().into(scrollRects[1]).box());
    buildExchanges(page.scrollList("exchanges").hidden().into(scrollRects[2]).box());

    const auto tickets = page.row(10);
    tickets.icon("Store/tickets", 64);
    ticketContentText = tickets.text("tickets", Style::Note).left().grow();
    tickets.iconButton("ticketInfoBtn", "Icons/help", createTicketInfoPopout).size(60);
}

// Binds the tap and queues the button for showPrices. That method subtracts allProducts().data()
// from the stored pointer to get the price index, so the product must be an element of that very
// list and not a copy.
void HLPurchasePanel::sell(ui::PushButton& button, std::string_view suffix, Action buyAction) {
    button.addListener(std::move(buyAction));
    priceTexts.push_back({&product(suffix), button});
}

void HLPurchasePanel::buildGemPacks(ui::Box list) {
    const auto grid = list.grid(3, 10);
    for (int tier = 0; tier < gemTierCount; ++tier) {
        // The tier indexes the suffix here and, as productIndex, the card's picture, base and
        // bonus, so those tables must keep the same order.
        const std::string_view suffix = gemTierSuffixes.at(tier);
        singlePurchaseItems.push_back(grid.add<HLSinglePurchase>(std::string(suffix), tier));
        // The action keeps only a view of the suffix, so the characters behind gemTierSuffixes
        // must outlive the button.
        sell(*singlePurchaseItems.back()->buyBtn, suffix, [suffix] { buy(suffix); });
    }
    sell(*addOffer(list, "gem800", {"Store/gemPack/3", "StoreGem800", "StoreGem800Note"}).button, "gem800", buyGem800);
}

// The novice offer exists in two forms: one card with a countdown for the gift that is open now,
// and one card for each gift. DEBUG_SHOW_GIFT decides which form the refreshes may show.
void HLPurchasePanel::buildGifts(ui::Box list) {
    addSectionTitle(list, "StoreGifts");
    noviceGift = addOffer(list, "noviceGift", {"Store/noviceGift/0", "NOVICE_GIFT_TITLE"});
    noviceGift->note->setActive(true);
    sell(*noviceGift->button, "gift1", [this] { buyNoviceGift(); });
    for (int gift = 0; gift < noviceGiftCount; ++gift) {
        // Product suffixes count from 1, while pictures and indices count from 0: gift 2 is sold
        // as "gift3" with the picture "Store/noviceGift/2".
        const std::string suffix = cat("gift", gift + 1);
        separateGifts.at(gift) = addOffer(list, suffix, {cat("Store/noviceGift/", gift), "NOVICE_GIFT_TITLE"});
        sell(*separateGifts.at(gift)->button, suffix, [this, gift] { buyNoviceGift(gift); });
    }
    dailyGift = addOffer(list, "dailyGift", {"Store/dailyGift/0", "StoreDailyGift"});
    sell(*dailyGift->button, "giftdaily", buyDailyNoviceGift);
    specialHire = list.add<HLSpecialHire>("specialHire", "", buyStar5Knight);
    // The hire card was handed its buy action when it was made, so only its price is queued here
    // and no listener is added.
    priceTexts.push_back({&product("star5"), specialHire->buyBtn});
    summonPanel = list.add<HLSummonPanel>("summon");
    sell(*summonPanel->buyBtn, "summon", buySummon);
}

void HLPurchasePanel::buildBoosts(ui::Box list) {
    addSectionTitle(list, "StoreBoosts");
    // The month card is sold as "gift4". The suffix follows on from the novice gifts' "gift1" to
    // "gift3", but the card has no part in their loops.
    sell(*addOffer(list, "monthCard", {"Store/subscription", "StoreMonthCard", "StoreMonthCardNote"}).button, "gift4",
         VIPBtnTapped);
    weeklyReward = list.add<HLRewardWeekly>("weeklyReward");
    sell(*addOffer(list, "doubleCoin", {"Store/doubleGold", "DoubleCoinTitle", "DoubleCoinDay"}).button, "doublecoin",
         buyDoubleCoin);
    sell(*addOffer(list, "fond", {"Store/growthFund", "StoreFond", "StoreFondNote"}).button, "fond", buyFond);

    const auto footer = list.row();
    footer.add<HLVIPPanel>("terms").grow();
    footer.button("resumeBtn", "StoreRestore", Tone::Info, [this] { resumeBtnTapped(); })
        .small()
        .node()
        .add<HLOnlineParam>(paymentSwitch);
}

// The daily reward is given at once on the partner channel and asks for a video on the others.
// Both ways pass mayTakeDailyReward.
void HLPurchasePanel::buildFreeOffers(ui::Box list) {
    addShowpiece(list, "Figures/speaker7", 360);
    list.label("StoreFreeNote");
    dailyReward = addOffer(list, "dailyReward", {"Store/gemPack/1", "StoreDailyGems", "StoreDailyGemsNote"});
    rewardReddot = ui::Box(dailyReward->button->node()).redDot();
    if (isChannel(ChannelType::VESKAR)) {
        dailyReward->button->addListener([this] { getDailyReward(); });
    } else {
        dailyReward->button->setIcon("Icons/video");
        dailyReward->button->addListener([] {
            // The check comes before the video, so nobody watches one for a reward already taken
            // today.
            if (mayTakeDailyReward()) ads().watchAdsFor20GemStore();
        });
    }

    // The ads-only store counts these videos toward its milestones instead.
    if (isChannel(ChannelType::ADSONLY)) return;
    OfferCard& video = addOffer(list, "videoGems", {"Store/adReward", "StoreVideoGems", "StoreVideoGemsNote"});
    ui::Widget(*video.button).icon("Icons/video")->setTone(Tone::Magic);
    video.button->setText(T("Free"));
    video.button->addListener([] { ads().watchAdsFor10Gem(); });
    video.node().add<HLVeskarHelper>().isHideObj = true;
    // Stays empty on the ads-only channel, which returned above, so refreshFreeAdsBtnState tests
    // it before use.
    adsBtn = video.node();
}

void HLPurchasePanel::buildExchanges(ui::Box list) {
    addSectionTitle(list, "StoreGoldExchange");
    const auto gold = list.grid(exchangeCount, 10);
    addSectionTitle(list, "StoreMedalExchange");
    const auto medals = list.grid(exchangeCount, 10);
    // Both grids already stand under their titles, so one loop can fill them in turn without
    // mixing the sections.
    for (int index = 0; index < exchangeCount; ++index) {
        exchangeCoinTexts.at(index) =
            addExchange(gold, cat("gold", index), cat("Store/goldPack/", index), goldExchanges.at(index).gems,
                        [this, index] { exchangeForCoin(index); });
        const Exchange& exchange = medalExchanges.at(index);
        addExchange(medals, cat("medals", index), "Store/medalExchange", exchange.gems, [index] {
            exchangeForMedal(index);
        })->setText(cat("x", exchange.amount));
    }
    list.label("StoreMedalNote").fontSize(22);
}

// Sets up the card's fixed parts; refresh fills the texts and swaps frame 0 for 3 or 4. The button
// gets no action here because buildGemPacks adds it through sell.
void HLSinglePurchase::build(Node& root) {
    const auto card = ui::Box(root).asColumn(2).padding({12, 10, 12, 12});
    gemBg = card.background(ui::itemFrameSprite(0));
    titleText = card.text("title", Style::Small);
    card.icon(cat("Store/gemPack/", productIndex), 112);
    addNumText = card.text("base", Style::Caption).fontSize(26);
    gemNumText = card.text("bonus", Style::Small).fontSize(19);
    buyBtn = card.button("buyBtn", "", Tone::Go, {}).small();
}

// Both wordings are built, and awake then leaves just Other showing.
void HLVIPPanel::build(Node& root) {
    const auto box = ui::Box(root).asColumn();
    IOS = box.label("StoreTermsIOS").fontSize(20).left();
    Other = box.label("StoreTerms").fontSize(20).left();
}

void HLVIPPanel::awake() {
    IOS->setActive(false);
    Other->setActive(true);
}

}  // namespace game
