#pragma once

#include <array>
#include <vector>

#include "frame/rules/number.h"
#include "frame/views/panel.h"

namespace game {

class HLRewardWeekly;
class HLSingleAds;
class HLSinglePurchase;
class HLSpecialHire;
class HLSummonPanel;
class LoadingCover;
class OfferCard;
struct Product;

/// The purchase store: paid offers, free gems, and exchanges of gems for gold and medals. On the ads-only channel the
/// first tab holds the video milestones instead. Open it with `show()` and `initInPurchaseStore()`, behind
/// `passStoreGate()`.
class HLPurchasePanel : public Panel {
public:
    static constexpr int noviceGiftCount = 3;
    static constexpr int exchangeCount = 3;
    static constexpr int summonsPerDay = 3;

    /// The novice gift that a purchase grants, whichever of the three was paid for.
    SDConstants::NovinceGiftType giftType = SDConstants::NovinceGiftType::NovinceGiftType1;
    /// Seconds left of the novice offer; negative without one.
    float remainT = -1;
    /// The gold for 10, 100 and 1000 gems.
    std::array<Number, exchangeCount> exchangeCoinNums;

    void initInPurchaseStore();
    void storeTab1Tapped();
    void storeTab2Tapped();
    void storeTab3Tapped();
    void closeBtnTapped();

    // Purchases.
    static void buyGem50() { buy("gem50"); }
    static void buyGem300() { buy("gem300"); }
    static void buyGem800() { buy("gem800"); }
    static void buyGem68() { buy("gem68"); }
    static void buyGem98() { buy("gem98"); }
    static void buyGem328() { buy("gem328"); }
    static void buyGem648() { buy("gem648"); }
    static void buyStar5Knight();
    static void buyDoubleCoin();
    static void buyFond();
    static void buySummon();
    void buyNoviceGift1() { buyNoviceGift(0); }
    void buyNoviceGift2() { buyNoviceGift(1); }
    void buyNoviceGift3() { buyNoviceGift(2); }
    void buyNoviceGift();
    static void buyDailyNoviceGift();
    static void VIPBtnTapped();
    static void purchaseVip();
    static void purchaseIOSVipMonthCard();
    static void purchaseIOSVipMonthCardSuccess() {}
    void resumeBtnTapped() { resumeSubscirbe(); }
    void resumeSubscirbe();

    /// Gives the goods of a product that has been paid for. The panel need not be showing.
    void grant(const Product& paid);
    void resumeSuccess();
    void resumeSuccessNoMsg();
    void hideLoading();

    // Free gems and exchanges.
    void getDailyReward();
    void getDailyRewardSuccess();
    void exchangeFor1000Coin() { exchangeForCoin(0); }
    void exchangeFor10000Coin() { exchangeForCoin(1); }
    void exchangeFor100000Coin() { exchangeForCoin(2); }
    static void exchangeFor1Medal() { exchangeForMedal(0); }
    static void exchangeFor10Medal() { exchangeForMedal(1); }
    static void exchangeFor100Medal() { exchangeForMedal(2); }
    static void createTicketInfoPopout();

    void refreshPrices();
    void refreshFreeAdsBtnState();
    void refreshAdsBtnState();

    void build(Node& root) override;
    void update() override;

private:
    // The layout.
    void buildGemPacks(ui::Box list);
    void buildGifts(ui::Box list);
    void buildBoosts(ui::Box list);
    void buildFreeOffers(ui::Box list);
    void buildExchanges(ui::Box list);
    /// Makes the button buy a product and show its price.
    void sell(ui::PushButton& button, std::string_view suffix, Action buyAction);

    static void buy(std::string_view suffix);
    void buyNoviceGift(int gift);
    /// Shows the refusal when not.
    static bool mayTakeDailyReward();
    void exchangeForCoin(int index);
    static void exchangeForMedal(int index);

    void showTab(int index);
    void showPrices();
    void refreshExchanges();
    void refreshTickets();
    /// Does nothing in the ads-only store, which has none.
    void refreshPaidOffers();
    void refreshNoviceGiftState();
    void refreshThreeNoviceGiftState();
    void refreshDailyNewbiePackage();
    void refreshDailyReward();

    // The grants.
    static void getGem(int num);
    static void buyGemTierSuccess(int tier);
    void buyNoviceGiftSuccess();
    static void buyDailyGiftSuccess();
    static void purchaseVipSuccess();
    void buyDoubleCoinSuccess();
    static void buyFondSuccess();
    static void buySummonSuccess();
    static void buyStar5KnightSuccess();

    struct PriceLabel {
        const Product* product;
        Ref<ui::PushButton> button;
    };

    Ref<ui::Tabs> tabs;
    std::array<Ref<ScrollView>, 3> scrollRects;
    std::vector<PriceLabel> priceTexts;
    Link<LoadingCover> loadingPanel;
    Ref<Text> ticketContentText;
    int shownTickets_ = 0;

    std::vector<Ref<HLSinglePurchase>> singlePurchaseItems;
    std::vector<Ref<HLSingleAds>> singleAds;
    Ref<OfferCard> noviceGift;
    std::array<Ref<OfferCard>, noviceGiftCount> separateGifts;
    Ref<OfferCard> dailyGift;
    Ref<HLRewardWeekly> weeklyReward;
    Ref<HLSpecialHire> specialHire;
    Ref<HLSummonPanel> summonPanel;

    Ref<OfferCard> dailyReward;
    Ref<Node> rewardReddot;
    Ref<Node> adsReddot;
    Ref<Node> adsBtn;
    std::array<Ref<Text>, exchangeCount> exchangeCoinTexts;
};

/// A gem pack of the store.
class HLSinglePurchase : public Component {
public:
    explicit HLSinglePurchase(int tier) : productIndex(tier) {}

    int productIndex;
    /// What the next purchase adds to the base.
    int gemNum = 0;

    Ref<Text> titleText;
    Ref<Image> gemBg;
    Ref<Text> gemNumText;
    Ref<Text> addNumText;
    Ref<ui::PushButton> buyBtn;

    void refresh();

    void build(Node& root) override;
};

/// The subscription's terms, which iOS words differently.
class HLVIPPanel : public Component {
public:
    Ref<Node> IOS;
    Ref<Node> Other;

    void build(Node& root) override;
    void awake() override;
};

}  // namespace game
