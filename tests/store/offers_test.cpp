/*
 * Tests the merchant's daily shelf and the limited offers: rebates, gifts, summons, sales, the
 * fund and double gold. A test sets the player's counters, opens a panel, taps its buttons
 * directly or by script, and reads what was granted. Time matters to much of this: the fixture's
 * clock can be moved forward, and HLTimeManager's flag says whether the time has been confirmed.
 * Several tests restart, tap twice or look at once, because goods must not depend on a show being
 * watched.
 */
#include <gmock/gmock.h>

#include "forge/rules/items.h"
#include "frame/rules/date_time.h"
#include "home/views/field/single_drop.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/views/cells/single_equip_item.h"
#include "knights/rules/roster.h"
#include "online/rules/time_manager.h"
#include "store/rules/goods.h"
#include "store/rules/offer_tables.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/offers/charge_gift.h"
#include "store/views/offers/double_coin_panel.h"
#include "store/views/offers/rebate_cells.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/offers/sale_panel.h"
#include "store/views/offers/single_fond.h"
#include "store/views/offers/summon_panel.h"
#include "support/canned_server.h"
#include "support/storefront.h"

namespace game {
namespace {

struct OffersTest : testing::Test {
    // Returns the ids in slot order, so that comparing two results also compares the places of the
    // goods.
    static std::vector<int> shelf() {
        std::vector<int> ids;
        for (const auto& good : player().goods) ids.push_back(good->id);
        return ids;
    }

    void openMerchant() {
        panel<HLStorePanel>().show();
        panel<HLStorePanel>().initStorePanel();
        game.wait(0.5);
    }

    Storefront game;
};

TEST_F(OffersTest, RollFillsEverySlotWithItsKindAndRepeatsWithinASecond) {
    // Every 9 days of a year, so also where the seed wraps.
    for (int roll = 0; roll < 40; ++roll, game.advanceClock(9 * 86400 + 61)) {
        rollGoods();
        const std::vector<int> first = shelf();
        // The clock has not moved since the first roll, so the same moment has to give the same
        // goods.
        rollGoods();
        EXPECT_EQ(shelf(), first);
        // Slots come in fours, told apart by slot / 4: 0 to 3 hold equipment, 4 to 7 potions (5 /
        // 4 = 1), and 8 to 11 materials.
        for (int slot = 0; slot < 12; ++slot) {
            const auto kind = static_cast<ForgeType>(SDDataManager::getGood(slot)->goodType.get());
            const Row row = itemRow(kind, first[slot]);
            ASSERT_TRUE(row) << slot;
            if (slot < 4) EXPECT_TRUE(isEquipment(kind) && row.integer("level") <= 3 && row.integer("rarity") >= 2);
            if (slot / 4 == 1) EXPECT_TRUE(kind == ForgeType::Potion && row.integer("rarity") >= 3);
            if (slot / 4 == 2) EXPECT_EQ(kind, ForgeType::Material);
        }
    }
}

TEST_F(OffersTest, MerchantWaitsForTheClockAndSellsNoEmptyCard) {
    HLTimeManager& time = HLTimeManager::Instance();
    // With no confirmed time and a server that is down, the cards stay unfilled, and tapping one
    // must neither grant nor mark it sold.
    time.flag = false;
    time.timeURL = CannedServer::down;
    player().gem = 5;
    openMerchant();
    panel<HLStorePanel>().storeItems[0]->buyBtnTapped();
    EXPECT_TRUE(player().armors.empty());
    EXPECT_FALSE(SDDataManager::getGood(0)->isSold);

    time.flag = true;
    // One step after the time is confirmed the shelf must be full; an id of 0 would be an empty
    // card.
    game.step();
    const std::vector<int> today = shelf();
    EXPECT_THAT(today, testing::Not(testing::Contains(0)));
    game.advanceClock(3600);
    // Opening again an hour later must show the same shelf, not a new roll.
    openMerchant();
    EXPECT_EQ(shelf(), today);
}

TEST_F(OffersTest, EveryChargeTierPaysItsGoodsAtOnce) {
    player().playerChargeNum = 5000;
    for (const EquipType kind : equipKinds) bagCapacity(kind) = 20;
    SDDataManager::SetCoin(0);
    HLRebatePanel& rebates = panel<HLRebatePanel>();
    rebates.rebateBtnTapped();
    for (const auto& tier : rebates.chargeItems) tier->getRewardBtnTapped();
    // Restarts right after the taps: goods that waited for an animation or were not saved would be
    // missing below.
    game.restart();

    EXPECT_EQ(SDDataManager::GetCoin(), 12'660'000);
    EXPECT_EQ(potionsOwned(), 48 + 208 + 10);
    EXPECT_EQ(equipmentOwned(), 18);
    EXPECT_EQ(SDDataManager::getMaterialNum(ancientMedalId(4)), 300);
    std::vector<int> stars;
    for (const Knight& knight : player().heroesOwned) stars.push_back(knight->lv);
    EXPECT_THAT(stars, testing::ElementsAre(3, 4, 5));
}

TEST_F(OffersTest, RebatesRefuseWithoutRoomOrAConfirmedClock) {
    player().playerChargeNum = 300;
    player().playerConsumeGemNum = 100;
    bagCapacity(EquipType::Stone) = 1;
    HLRebatePanel& rebates = panel<HLRebatePanel>();
    rebates.rebateBtnTapped();
    // The flag stays false to the end of the test, so the charge tier that does pay below does so
    // without a confirmed clock.
    HLTimeManager::Instance().flag = false;
    rebates.chargeItems[4]->getRewardBtnTapped();
    rebates.consumeItems[0]->getRewardBtnTapped();
    EXPECT_EQ(potionsOwned(), 0);

    rebates.chargeItems[1]->getRewardBtnTapped();
    EXPECT_EQ(equipmentOwned(), 3);
    EXPECT_FALSE(rebates.chargeItems[1]->isRewardCanGet);
    EXPECT_FALSE(rebates.chargeItems[5]->isRewardCanGet);
}

TEST_F(OffersTest, GemRebateCountsDownAndEndsOnlyUnderThePlayersEyes) {
    HLRebatePanel& rebates = panel<HLRebatePanel>();
    // Refills the counter and sets a new end time on each call, so that the cases don't depend on
    // each other.
    const auto openWithSecondsLeft = [&](int left) {
        player().playerConsumeGemNum = 500;
        player().gemConsumEndTime = DateTime::now().addSeconds(left + 1).momentText();
        rebates.rebateBtnTapped();
        game.step();
        return rebates.cdTimeText->text();
    };
    // The label shows 90000 seconds here, a day and an hour (86400 + 3600). One second less has no
    // day part and reads 24:59:59.
    EXPECT_EQ(openWithSecondsLeft(90001), "1d 01:00:00");
    EXPECT_EQ(openWithSecondsLeft(90000), "24:59:59");
    // An offer that ran out before the panel opened says so but keeps the 500; the counter is
    // cleared when the time runs out on the open panel.
    EXPECT_EQ(openWithSecondsLeft(-5), T("TimeUp"));
    EXPECT_EQ(player().playerConsumeGemNum, 500);
    openWithSecondsLeft(2);
    game.wait(3);
    EXPECT_EQ(player().playerConsumeGemNum, 0);
}

TEST_F(OffersTest, FirstChargeGiftIsGivenOnceHoweverFastItIsTapped) {
    HLChargeGift& gift = panel<HLChargeGift>();
    gift.chargeGiftBtnTapped();
    player().firstTimeChargeStates[19] = 1;
    gift.chargeGotBtnTapped();
    gift.chargeGotBtnTapped();
    game.wait(3);
    // Stops here if no knight came, since the next line reads the first one.
    ASSERT_EQ(player().heroesOwned.size(), 1);
    // Integer division: ids from 280000 to 299999 give 14.
    EXPECT_EQ(player().heroesOwned[0]->id / 20000, 14);
    EXPECT_EQ(SDDataManager::getMaterialNum(10016), 100);
}

TEST_F(OffersTest, SummonForGemsIsGrantedBeforeItsShow) {
    player().gem = 199;
    const auto card = ui::Box(world().scenes().active()).add<HLSummonPanel>("summon");
    card->summonBtnTapped();
    // The first summon costs 100 of the 199 gems, so the 99 left can't pay for this one.
    card->summonBtnTapped();
    EXPECT_EQ(player().gem, 99);
    EXPECT_EQ(equipmentOwned(), 3);
    const int stone = panel<HLSummonResult>().drops[0]->itemId;
    EXPECT_THAT(SDDataManager::getMaterialNum(stone), testing::AllOf(testing::Ge(1), testing::Le(3)));
    game.play("wait 2.5\n tap HLSummonResult/closeBtn");
    // Closing the show must not grant the equipment a second time.
    EXPECT_EQ(equipmentOwned(), 3);
}

TEST_F(OffersTest, SaleLimitResetsAtMidnight) {
    player().gem = 3 * 680;
    // Leaves ten seconds to midnight, enough for the three purchases to fall on the old day.
    game.advanceClock(12 * 3600 - 10);
    HLSalePanel& sale = panel<HLSalePanel>();
    sale.saleBtnTapped();
    game.play("tap pack8/buyBtn\n tap pack8/buyBtn\n tap pack8/buyBtn\n get playerData gem == 0");
    EXPECT_EQ(SDDataManager::getMaterialNum(10020), 1500);
    EXPECT_FALSE(sale.saleItems[8]->buyBtn->interactable());
    game.wait(10);
    // The gems are still at 0, so the button had been locked by the limit and not by the price.
    EXPECT_TRUE(sale.saleItems[8]->buyBtn->interactable());
}

TEST_F(OffersTest, FundPaysOnlyOnceBoughtAndReached) {
    player().newBestLevel = 150;
    const auto cell = ui::Box(world().scenes().active()).add<HLSingleFond>("fond");
    const auto claimable = [&](int milestone) {
        // One cell serves all milestones: initFond works out isRewardCanGet anew from the index,
        // which must be set before it.
        cell->fondIndex = milestone;
        cell->initFond();
        return cell->isRewardCanGet;
    };
    EXPECT_FALSE(claimable(0));
    settings().fondPurchaseState = true;
    // At level 150 milestone 1 is reached and milestone 2 is not, though the fund has been bought.
    EXPECT_FALSE(claimable(2));
    EXPECT_TRUE(claimable(1));
    cell->getRewardBtnTapped();
    EXPECT_FALSE(claimable(1));
    EXPECT_EQ(player().gem, 500);
}

TEST_F(OffersTest, DoubleGoldRunsForADayAndIsThenOfferedAgain) {
    ui::Box(world().scenes().active()).add<HLDoubleCoinPanel>("offer");
    // The 86390 seconds leave less than ten of the day, so the panel first still says Purchased
    // and then must offer the price again by itself.
    game.play(R"(
        tap doubleCoinBtn
        tap DoubleCoinWindow/buyBtn
        tap payBtn
        expect "Time left: 23:59:58"
        tap DoubleCoinWindow/closeBtn
        clock 86390
        tap doubleCoinBtn
        expect "Purchased"
        until "¥3" 10)");
}

}  // namespace
}  // namespace game
