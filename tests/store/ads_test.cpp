/*
 * Requests rewards for watching videos, plays the answers a player could give as scripts, and
 * compares gold, gems, bags and settings before and after. Most tests go through request(), which
 * starts a video if one is available; the script then finishes or skips it, and the reward has to
 * follow from that alone. Others pay with tickets, gems or gold, or check that a paused battle
 * goes on. Each test or round builds its own game, apart from the battle test, whose rounds share
 * one.
 */
#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "forge/views/forging/forge_results.h"
#include "frame/rules/date_time.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/medal_hire.h"
#include "home/rules/progress.h"
#include "inventory/rules/bag_capacity.h"
#include "quests/views/activity/lucky_panel.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "store/rules/ads_tickets.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/ads/ads_manager.h"
#include "store/views/ads/common_ads_button.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/purchase/purchase_panel.h"
#include "support/storefront.h"

namespace game {
namespace {

using Reward = SDConstants::AdsRewardType;

// The last 0.1 seconds let the reward arrive before a test measures it.
constexpr const char* watchToTheEnd = "wait 3.1\n tap TestVideo/finishBtn\n wait 0.1";

int gold() {
    return Number::ConvertNumberToInt(SDDataManager::GetCoin());
}

int gems() {
    return player().gem;
}

// The type is stored first because checkAdsAvailable takes no argument that would tell it which
// reward is meant.
void request(Reward reward) {
    ads().type = reward;
    if (ads().checkAdsAvailable()) ads().showRewardAds(reward);
}

TEST(Ads, FinishedVideoPaysItsRewardOnceAndASkippedOneNothing) {
    // The gain is a difference, so measure may return any number that the reward moves: a date
    // check counts as 0 before and 1 after, and the coin ratio goes from 1 to 2.
    const struct {
        Reward reward;
        std::function<int()> measure;
        int gain;
        const char* channel = "DOVIVI";
    } cases[] = {
        {Reward::COIN500, gold, 500},
        {Reward::COIN500, SDDataManager::getDoubleCoinRatio, 1, "ADSONLY"},
        {Reward::Gem5, gems, 10},
        {Reward::Gem10, gems, 20},
        {Reward::Gem10, [] { return settings().AndroidAdsSum[0] + gems(); }, 1, "ADSONLY"},
        {Reward::Gem1000, gems, 0},
        {Reward::Gem20Store, gems, 20},
        {Reward::FreeCoin, gold, 18500},
        {Reward::RandomEquip, equipmentOwned, 1},
        {Reward::GoodsRefresh, [] { return settings().goodsRefreshTime == todayText(); }, 1},
        // Their receivers are not in this scene.
        {Reward::REVIVE, [] { return settings().reviveTimes.get(); }, 0},
        {Reward::DOUBLECOIN, [] { return settings().doubleCoinTimes.get(); }, 0},
    };
    for (const auto& [reward, measure, gain, channel] : cases) {
        SCOPED_TRACE(cat(adsRewardName(reward), " ", channel));
        Storefront game(channel);
        panel<HLPurchasePanel>();
        panel<HLStorePanel>();
        // The free coins grow with the level at 500 apiece: 37 * 500 = 18500, as in the table.
        gameManager().currentLevel = 37;
        const int before = measure();

        // The skipped video comes first, so this round also shows that skipping does not use up
        // the reward.
        request(reward);
        game.play("tap TestVideo/skipBtn\n wait 0.1");
        EXPECT_EQ(measure(), before);

        request(reward);
        game.play(watchToTheEnd);
        EXPECT_EQ(measure(), before + gain);
        // Two videos ran but one was finished, and just that one counts, even where the gain is 0.
        EXPECT_EQ(settings().WatchAdsSuccessNum, 1);
    }
}

TEST(Ads, RewardsOfTheHomeScenesPanelsReachThem) {
    const auto shows = [](const char* name) { return world().findByName(name) != nullptr; };
    const struct {
        Reward reward;
        Action build;
        std::function<bool()> granted;
    } cases[] = {
        {Reward::KnightsRefresh, [] { panel<HLHirePanel>(); }, [] { return player().employers[0]->employerId != 0; }},
        {Reward::DiaKnights, [] { panel<HLHireTenDiaKnights>(); }, [] { return settings().allInputTimes == 1; }},
        {Reward::LuckyWheel, [] { panel<HLLuckyPanel>(); }, [&] { return shows("HLLuckyPanel"); }},
        {Reward::Gem20, [] { panel<HLSignUpPanel>(); }, [] { return gems() == 20; }},
        {Reward::UpgadeEquip, [] { panel<HLForgeSuccess>(); }, [&] { return shows("okayButton"); }},
    };
    for (const auto& [reward, build, granted] : cases) {
        Storefront game;
        build();
        request(reward);
        // The panel is built and the video requested by now; a grant at this point would not come
        // from watching.
        EXPECT_FALSE(granted()) << adsRewardName(reward);
        game.play(watchToTheEnd);
        EXPECT_TRUE(granted()) << adsRewardName(reward);
    }
}

using FreeCoinOffer = BattleTest;

// The rounds share one battle, so each has to leave it running for the next. At level 12 the
// reward is 12 * 500 = 6000.
TEST_F(FreeCoinOffer, HoldsTheBattleOnlyUntilItIsDeclinedSkippedOrPaid) {
    enter(12);
    for (const auto& [answer, gain] : {std::pair<std::string, int>("tap cancelButton", 0),
                                       {"tap confirmButton\n tap TestVideo/skipBtn", 0},
                                       {cat("tap confirmButton\n", watchToTheEnd), 6000}}) {
        // Finds the smallest seed whose first draw from 0 to 100 is below 30, so that the offer's
        // chance comes up. It is set again in each round because the round before has used up
        // draws.
        int seed = 0;
        while (Random(seed).range(0, 100) >= 30) ++seed;
        world().random().seed(seed);
        const int before = gold();
        ads().freeCoinBtnTapped();
        EXPECT_TRUE(gameManager().isGamePaused);
        game.play(answer + "\n wait 1");
        EXPECT_FALSE(gameManager().isGamePaused);
        EXPECT_EQ(gold(), before + gain);
    }
}

TEST(Ads, FailedKitOrMissingHostLetsTheBattleGoOn) {
    Storefront mediated("DOVIVI", [](platform::Settings& launch) { launch.edition.useByteDance = false; });
    // Set by hand, as no battle runs here that could have paused itself.
    gameManager().isGamePaused = true;
    request(Reward::FreeCoin);
    mediated.play("tap TestVideo/skipBtn\n wait 0.1");
    EXPECT_FALSE(gameManager().isGamePaused);

    Storefront game;
    // Leaves the device without a host, while the local variable keeps the host alive to the end
    // of the test.
    const auto host = std::move(device().host);
    gameManager().isGamePaused = true;
    request(Reward::FreeCoin);
    EXPECT_FALSE(gameManager().isGamePaused);
}

// The first request declines the ticket and earns 20 gems by video; the second spends it for 20
// more without one, which makes 40.
TEST(Ads, TicketReplacesTheVideoOnlyWhenThePlayerAgrees) {
    Storefront game;
    player().AdsTicketNum = 1;
    request(Reward::Gem10);
    game.play(
        cat("tap cancelButton\n", watchToTheEnd, "\n tap okayButton\n get playerData AdsTicketNum == 1\n wait 1"));
    request(Reward::Gem10);
    game.play("tap confirmButton\n get playerData gem == 40\n get playerData AdsTicketNum == 0\n expect not skipBtn");
}

// Of the 3 gems the first purchase takes 2 and pays 500 gold. The second finds 1 gem left and must
// change nothing.
TEST(Ads, WithoutAVideoTwoGemsBuyAnythingButGems) {
    Storefront game("VESKAR");
    SDDataManager::SetCoin(0);
    player().gem = 3;
    request(Reward::Gem10);
    game.play("expect \"No video is ready\"\n tap okayButton\n wait 1");
    for (int attempt = 0; attempt < 2; ++attempt) {
        request(Reward::COIN500);
        game.play("tap confirmButton2\n wait 1\n tap okayButton\n wait 1");
    }
    EXPECT_EQ(gems(), 1);
    EXPECT_EQ(gold(), 500);
}

TEST(Ads, PartnerGivesItsGemsEveryTwoHours) {
    Storefront game("VESKAR");
    // The minutes add up from round to round: 119 is too early, 1 more completes the two hours,
    // and a whole day away still pays once.
    for (const auto& [minutes, expected] : {std::pair(0, 10), {119, 10}, {1, 20}, {24 * 60 + 10, 30}}) {
        game.advanceClock(minutes * 60);
        ads().watchAdsFor5Gem();
        game.step();
        EXPECT_EQ(gems(), expected) << minutes;
    }
}

TEST(Ads, RandomEquipmentNeedsRoomAndOtherwiseLeavesTheDayOpen) {
    Storefront game;
    fillEquipmentBags();
    request(Reward::RandomEquip);
    game.play(watchToTheEnd);
    EXPECT_NE(settings().randomGoodsRefreshTime, todayText());

    // One place for a stone is now the only room, so the gift has to be a stone.
    bagCapacity(EquipType::Stone) = 1;
    request(Reward::RandomEquip);
    game.play(watchToTheEnd);
    EXPECT_EQ(player().stones.size(), 1);
    EXPECT_EQ(settings().randomGoodsRefreshTime, todayText());
}

TEST(Ads, MilestoneIsClaimedOnceADayAndUnclaimedCountsLast) {
    Storefront game("ADSONLY");
    // One video short of the first milestone: the next makes it 5 of 5. After a day the claimed
    // count is back at 0, while the unclaimed 7 stays.
    settings().AndroidAdsSum[0] = 4;
    settings().AndroidAdsSum[1] = 7;
    game.play(cat("tap storeBtn\n tap milestone0/watchAdsBtn\n", watchToTheEnd, R"(
        tap milestone0/watchAdsBtn
        tap okayButton
        get playerData gem == 15
        expect "Claimed"
        tap HLPurchasePanel/closeBtn
        wait 1
        clock 86400
        tap storeBtn
        expect "0/5"
        expect "7/10")"));
}

TEST(Ads, PayButtonsTakeATicketGemsOrGold) {
    Storefront game;
    int paid = 0;
    player().AdsTicketNum = 1;
    player().gem = 2;
    SDDataManager::SetCoin(50'001);
    const auto group = ui::Box(world().scenes().active()).add<HLCommonAdsBtn>("pay", [&] { ++paid; }).width(600);
    group->refreshGoldUpgradePrice(3);
    game.play("tap adsTicketBtn\n expect adsBtn\n tap goldBtn");
    group->gemBtnTapped();
    // The first tap spends both gems; the second can't pay and must not call back, so paid ends at
    // 3 with the ticket and the gold.
    group->gemBtnTapped();
    EXPECT_EQ(paid, 3);
    // The one left over is gold: 50001 less the price of 50000.
    EXPECT_EQ(gold() + gems() + player().AdsTicketNum, 1);
}

}  // namespace
}  // namespace game
