/*
 * Drives the training, star-up, waking and promotion pages of the growth window, and the separate
 * replacement panel, by script taps and direct handler calls, then checks what each growth took
 * and gave in the player's records. The fixture opens the window; a test then chooses a knight,
 * supplies fodder, stones or coins, and starts. Purses are often first set one unit short to
 * provoke the refusal, then filled well past the price so that a second charge would show. Knights
 * are addressed by the integer key they were added with, which links the panels to SDDataManager.
 */
#include "guild_test.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/promote.h"
#include "hiring/views/growth/promote_result.h"
#include "hiring/views/growth/reddot_train.h"
#include "hiring/views/growth/replace_knight.h"
#include "hiring/views/growth/single_train_item.h"
#include "hiring/views/growth/star_up_panel.h"
#include "hiring/views/growth/train_page_controller.h"
#include "hiring/views/growth/train_panel.h"
#include "hiring/views/growth/wake_panel.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/teams.h"

namespace game {
namespace {

class Growth : public GuildTest {
protected:
    // Leaves the first tab selected, index 0, so a test of another page has to tap that page's tab
    // before it starts.
    Growth() {
        window().show();
        window().tap1BtnTapped();
    }

    static HLKnightsUpPanel& window() { return panel<HLKnightsUpPanel>(); }

    /// Starts a growth twice, then closes the window in the middle of its celebration.
    void startTwiceAndClose(GrowthPage& page) {
        // The second tap lands half a second into the first growth and must neither pay nor grow
        // again. Closing follows with no frame between, and the last second lets anything still
        // scheduled run before the caller counts.
        page.startTrainBtnTapped();
        game.wait(0.5);
        page.startTrainBtnTapped();
        page.closeBtnTapped();
        game.wait(1);
    }

    static int promotionCells() {
        // The cast keeps the comparison with the int table in the promotion test free of mixed
        // signedness.
        return static_cast<int>(window().promotePanel->node().getAllInChildren<HLSingleTrainItem>().size());
    }
};

TEST_F(Growth, LockedTabsRefuseAndKeepThePage) {
    player().kingdomLv = 3;
    game.play("tap wakeTab");
    EXPECT_TRUE(shows(T("C7UpgradeLv", 5)));
    EXPECT_EQ(window().tabs->selected(), 0);
    // Level 20 lies between the two limits: waking, which asks for 5, opens, while promotion,
    // which asks for 22, refuses and leaves the waking page in place.
    player().kingdomLv = 20;
    game.play("tap wakeTab\n tap promoteTab\n expect wakePanel");
    EXPECT_TRUE(shows(T("C7UpgradeLv", 22)));
}

TEST_F(Growth, TheAutomaticFillTakesSixIdleKnightsOtherThanTheTarget) {
    HLTrainPanel& training = *window().trainPanel;
    // A reference, not a copy, so the later comparisons read the controller's current list after
    // each tap.
    const std::vector<int>& listed = training.pageController->knightHashcodeArr;
    addSoldier(1);
    training.chooseKnightToTrain(1);
    // The target is the only knight so far, and it may not be its own fodder, so nothing can be
    // filled in.
    game.play("tap addLowBtn");
    expectMessage("NoRank1Knights");

    // Of the keys 1 to 10, 1 is the target, 2 joins the battle team and 3 has three stars. The low
    // fill therefore takes 4 to 9 and stops at six, leaving 10 out.
    for (int key = 2; key <= 10; ++key) addSoldier(key, key == 3 ? 3 : 1);
    SDDataManager::SetHeroTeam(0, 2);
    game.play("tap addLowBtn");
    EXPECT_EQ(listed, (std::vector{4, 5, 6, 7, 8, 9}));
    // This fill replaces the earlier list and admits the three-star knight: 3, 4, 5, 6, 7, 8.
    // Slots count from zero, so removing slot 1 drops 4. Five knights at 5 coins each give the
    // price of 25.
    game.play("tap addLow3Btn\n tap slot1/removeBtn");
    EXPECT_EQ(listed, (std::vector{3, 5, 6, 7, 8}));
    EXPECT_EQ(training.trainPrice, 25);
}

TEST_F(Growth, TrainingWarnsOfTheBattleTeamAndStopsAtTheCap) {
    HLTrainPanel& training = *window().trainPanel;
    const Knight pupil = addSoldier(1);
    addSoldier(2, 5);
    addSoldier(3);
    SDDataManager::SetHeroTeam(0, 2);
    training.chooseKnightToTrain(1);
    training.addKnightToTrain(2);
    // One coin short of the price of 5 for a single fodder knight.
    SDDataManager::SetCoin(4);
    game.play("tap startBtn");
    expectMessage("CoinsNotEnough");

    SDDataManager::SetCoin(10'000);
    // Knight 2 is in the battle team, so the start asks first. Cancelling must keep all three
    // knights.
    game.play("tap startBtn\n tap cancelButton");
    EXPECT_EQ(knights(), 3);
    game.play("tap startBtn\n tap confirmButton\n until okayButton 10\n tap okayButton");
    EXPECT_EQ(pupil->n_exp.number(), SDDataManager::getMaxExpByLv(1));
    EXPECT_EQ(SDDataManager::GetCoin(), 9'995);

    // The pupil now holds the most experience its one star allows, so this start must not consume
    // knight 3: knights 1 and 3 remain.
    training.addKnightToTrain(3);
    training.startTrainBtnTapped();
    EXPECT_EQ(knights(), 2);
}

TEST_F(Growth, TheTrainingBadgeShowsOnEverySecondCheck) {
    auto& badge = world().scenes().active().addChild("entry").add<HLReddotTrain>();
    // The answer alternates between calls, so the odd count of checks matters: it leaves the badge
    // on, and the tab tap below is what turns it off.
    for (const bool shown : {true, false, true}) {
        badge.CheckRedDot();
        EXPECT_EQ(badge.isShowRedDot, shown);
    }
    window().tap1BtnTapped();
    EXPECT_FALSE(badge.isShowRedDot);
}

TEST_F(Growth, AStarUpIsPaidAndGivenAtTheTap) {
    const Knight knight = addSoldier(1);
    HLStarUpPanel& altar = *window().starUpPanel;
    window().tap2BtnTapped();
    // The price is 20. With 19 the start is refused; adding 21 makes 40, and one payment leaves
    // 20, whereas a second payment of that size would leave none.
    SDDataManager::addMaterial(10021, 19);
    altar.chooseKnightToTrain(1);
    altar.startTrainBtnTapped();
    expectMessage("ResourcesNotEnough");

    SDDataManager::addMaterial(10021, 21);
    altar.setupBadgeByCurrStarNum(1);
    startTwiceAndClose(altar);
    EXPECT_EQ(starsOf(*knight), 2);
    EXPECT_EQ(SDDataManager::getMaterialNum(10021), 20);

    // The window was closed in mid-celebration, so it is opened again to check that the page shows
    // the new star's state for a knight picked from the list.
    window().show();
    window().tap2BtnTapped();
    game.play("tap knightSlot\n tap SDHeroesSelect/cell0\n expect \"X80\"");
    EXPECT_TRUE(altar.newSkill2->activeSelf());
}

TEST_F(Growth, NothingIsPaidForAKnightThatWasDismissedMeanwhile) {
    addSoldier(1);
    SDDataManager::addMaterial(10021, 20);
    window().tap2BtnTapped();
    window().starUpPanel->chooseKnightToTrain(1);
    // The page still holds key 1 after the knight is gone, so the start has to look the knight up
    // again before it takes any material.
    SDDataManager::fireHeroOwned(1);
    game.play("tap startBtn");
    expectMessage("SelectTrainKnight2");
    EXPECT_EQ(SDDataManager::getMaterialNum(10021), 20);
}

TEST_F(Growth, WakingNeedsTheCapAndBothKindsOfStone) {
    // Knight 1 stands at its level cap, while knight 2 has the same five stars but no experience
    // set to the cap.
    const Knight knight = addVeteran(1, 5);
    addSoldier(2, 5);
    HLWakePanel& waking = *window().wakePanel;
    window().tap3BtnTapped();
    SDDataManager::addMaterial(10073, 500);
    // Waking costs 200 of material 10073 and 2000 elf stones. The first kind is plentiful and the
    // second one short, so the refusal can only come from the elf stones.
    SDDataManager::addElfStoneNum(1999);
    waking.chooseKnightToTrain(1);
    waking.startTrainBtnTapped();
    expectMessage("ResourcesNotEnough");

    SDDataManager::addElfStoneNum(2001);
    waking.chooseKnightToTrain(1);
    // Starting with the uncapped knight must take nothing. The totals prove it: 500 - 200 = 300
    // and 1999 + 2001 - 2000 = 2000, which is one payment, made for knight 1.
    waking.chooseKnightToTrain(2);
    waking.startTrainBtnTapped();
    waking.chooseKnightToTrain(1);
    startTwiceAndClose(waking);
    EXPECT_EQ(knight->wakeNum, 1);
    EXPECT_EQ(SDDataManager::getMaterialNum(10073), 300);
    EXPECT_EQ(SDDataManager::getElfStoneNum(), 2000);
}

TEST_F(Growth, APromotionConsumesItsKnightsAtTheTap) {
    const Knight knight = addVeteran(1, 5);
    HLPromote& promotion = *window().promotePanel;
    window().tap4BtnTapped();
    SDDataManager::SetCoin(25'000'000);
    promotion.chooseKnightToTrain(1);
    // A five-star promotion needs three five-star knights, so two are refused even though the
    // coins suffice.
    for (const int key : {2, 3}) promotion.addKnightToTrain(addSoldier(key, 5)->hashCode);
    promotion.startTrainBtnTapped();
    expectMessage("C7Knight16");

    promotion.addKnightToTrain(addSoldier(4, 5)->hashCode);
    // One payment of 10,000,000 leaves 15,000,000, enough for another at that price, so the
    // balance would reveal a double charge. The three fodder knights are gone, and only the
    // promoted one is left.
    startTwiceAndClose(promotion);
    EXPECT_EQ(starsOf(*knight), 6);
    EXPECT_EQ(knights(), 1);
    EXPECT_EQ(SDDataManager::GetCoin(), 15'000'000);
}

TEST_F(Growth, EachPromotionShowsItsOwnCellsAndItsResult) {
    HLPromote& promotion = *window().promotePanel;
    window().tap4BtnTapped();
    // The number of cells depends on the star count and must not pile up from one choice to the
    // next. The six-star row comes last because the rest of the test promotes that knight with two
    // more of six stars.
    for (const auto [stars, cells] : {std::pair{16, 1}, {5, 3}, {15, 2}, {6, 2}}) {
        promotion.initPromote();
        promotion.chooseKnightToTrain(addVeteran(stars, stars)->hashCode);
        EXPECT_EQ(promotionCells(), cells) << stars;
    }

    SDDataManager::SetCoin(20'000'000);
    for (const int key : {20, 21}) promotion.addKnightToTrain(addVeteran(key, 6)->hashCode);
    game.play("tap startBtn\n wait 5.4");
    const HLPromoteResult& result = *window().promoteResult;
    EXPECT_EQ(result.heroStarNum2->text(), SDDataManager::getStarNumName(7));
    EXPECT_EQ(result.heroMaxLv->text(), "80");
    EXPECT_EQ(result.heroMaxLv2->text(), "100");
    // The preview was true.
    EXPECT_EQ(result.heroHp2->text(), promotion.originTrainHero.HP.ToString());
    // The purse held only 20,000,000, so this is not what was paid but the price quoted for the
    // knight now that it has seven stars.
    EXPECT_EQ(promotion.trainPrice, 30'000'000);
    game.play("tap promoteResult/closeBtn");
}

TEST_F(Growth, AReplacementKeepsTheProgressAndIsCompleteAtTheTap) {
    const Knight old = addSoldier(1, 4);
    // Four base stars and three upgrades make the seven that the heir must have, although the
    // heir's id is a five-star one.
    old->starNumUpgradeTimes = 3;
    old->n_exp = Number(120'000);
    old->wakeNum = 2;
    SDDataManager::addHeroPermanentStr(1, 30);
    SDDataManager::addHeroPermanentDef(1, 4);
    SDDataManager::SetHeroTeam(0, 1);
    player().gem = 600;

    HLReplaceKnight& replacement = panel<HLReplaceKnight>();
    replacement.replaceBtnTapped();
    replacement.chooseKnightToReplace(1);
    // The path names the panel because the growth pages use the name startBtn too. With the career
    // tab open and no career picked, the start is refused.
    game.play("tap careerTab\n tap HLReplaceKnight/startBtn");
    expectMessage("Replace7");
    game.play("tap career7");
    replacement.startReplaceBtnTapped();
    // The price is 298, so 600 gems leave 302. That would cover a second replacement, which would
    // bring the balance down to 4.
    replacement.startReplaceBtnTapped();
    replacement.closeBtnTapped();
    game.wait(2);

    ASSERT_EQ(knights(), 1);
    const Knight heir = newest();
    EXPECT_EQ(player().gem, 302);
    EXPECT_EQ(player().achievementDatas->ownKnight, 0);
    // Dividing by knightIdsPerRarity drops the position within the group, so any knight of career
    // 7 and five stars will do.
    EXPECT_EQ(heir->id / knightIdsPerRarity, knightIdOf(7, 5, 0) / knightIdsPerRarity);
    EXPECT_EQ(starsOf(*heir), 7);
    EXPECT_EQ(heir->n_exp.number(), 120'000);
    EXPECT_EQ(heir->wakeNum, 2);
    EXPECT_EQ(heir->n_strPotionAdd.number(), 30);
    EXPECT_EQ(heir->n_defPotionAdd.number(), 0);
    // The old knight stood in the battle team; the heir does not take over that place.
    EXPECT_EQ(heir->state, KnightState::Idle);
}

TEST_F(Growth, EquipmentThatOverflowsTheBagIsLostButOnlyAReplacementAsks) {
    const auto dress = [](int key, int armorId) {
        equip(key, EquipSlot::Armor, addToBag(EquipType::Armor, armorId), 0);
    };
    for (const int key : {1, 2, 3}) addSoldier(key, 5);
    // The three tunics have different ids, so a piece returned to the bag would form a stack of
    // its own. The loose one already fills the bag's single place.
    dress(2, tunicId + 1);
    dress(3, tunicId + 2);
    addToBag(EquipType::Armor, tunicId);
    bagCapacity(EquipType::Armor) = 1;
    SDDataManager::SetCoin(1000);
    player().gem = 98;

    window().trainPanel->chooseKnightToTrain(1);
    window().trainPanel->addKnightToTrain(2);
    // Knight 2 is consumed without a question, and its tunic vanishes: the bag still holds one
    // stack.
    window().trainPanel->startTrainBtnTapped();
    EXPECT_EQ(knights(), 2);
    EXPECT_EQ(unequippedStacks(EquipType::Armor, true).size(), 1);
    window().setActive(false);

    HLReplaceKnight& replacement = panel<HLReplaceKnight>();
    replacement.replaceBtnTapped();
    replacement.chooseKnightToReplace(3);
    replacement.startReplaceBtnTapped();
    // The replacement asks before taking anything, so the 98 gems stay until the confirmation.
    // Afterwards knight 1 and the heir remain, and the worn tunic is lost.
    expectMessage("Inventor_Full_Fire");
    EXPECT_EQ(player().gem, 98);
    game.play("tap confirmButton\n until HLReplaceKnight/rareHeroInfoPanel 2");
    EXPECT_EQ(player().gem, 0);
    EXPECT_FALSE(SDDataManager::GetHeroOwnedByHashcode(3));
    EXPECT_EQ(knights(), 2);
    EXPECT_EQ(unequippedStacks(EquipType::Armor, true).size(), 1);
}

}  // namespace
}  // namespace game
