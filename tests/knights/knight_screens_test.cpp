/*
 * Drives the knight and equipment screens in an otherwise empty scene, partly through scripts of
 * taps and partly by calling panels directly. Most tests set up knights and bags through the
 * rules, open a panel, and then compare both what it shows and what the rules report afterwards.
 * The detail panel and the item dialog opened from it take part in many of them, so tests also
 * cover how these close, ask and return to each other.
 */
#include <gmock/gmock.h>

#include "battle/views/unit/stat_sheets.h"
#include "forge/views/forging/forge_panel.h"
#include "home/rules/currencies.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/views/cells/single_equip_item.h"
#include "inventory/views/cells/single_item.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/rules/teams.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/lists/page_controller.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "playtest/driver.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using Mode = SDConstants::KnightSelectType;
using testing::ElementsAre;

// Registered during static initialization, so the scene is known before a fixture jumps to it.
const SceneRegistration emptyScene("KnightScreens", [](Node& root) { root.stretch(); });

class KnightScreensTest : public testing::Test {
protected:
    KnightScreensTest() { game.jumpToScene("KnightScreens"); }

    static SDHeroDetail& detail() { return panel<SDHeroDetail>(); }

    /// One field of every cell that the list shows.
    static std::vector<int> listed(const SDPageController& list, int SDSingleItem::* field) {
        // Hidden cells stay in the list's items, so inactive ones must be skipped or values of an
        // earlier, longer list would be read.
        std::vector<int> values;
        for (const auto& cell : list.items) {
            if (cell->activeSelf()) values.push_back((*cell).*field);
        }
        return values;
    }

    // English is fixed because scripts look for English sentences on the screen.
    playtest::Driver game{{.options = {.language = "en"}}};
};

TEST_F(KnightScreensTest, EachSelectionModeListsItsKnights) {
    // Knights 1 and 2 have two stars, 3 and 4 have five. With 1 in the battle team and 3 on
    // dispatch, filtering by stars and filtering by team give different lists.
    for (int key = 1; key <= 4; ++key) addSoldier(key, key <= 2 ? 2 : 5);
    SetHeroTeam(0, 1);
    addToDispatchTeam(0, 3);
    SDHeroesSelect& selector = panel<SDHeroesSelect>();
    const auto keys = [&selector] { return listed(*selector.pageController, &SDSingleItem::itemHashcode); };

    const std::map<Mode, std::vector<int>> expected = {
        {Mode::Battle, {2, 3, 4}}, {Mode::Dispatch, {1, 2, 4}}, {Mode::UsePotion, {1, 2, 3, 4}},
        {Mode::StarUp, {1, 2}},    {Mode::Wake, {3, 4}},        {Mode::Train, {1, 2, 3, 4}},
        {Mode::Replace, {3, 4}},   {Mode::Promote, {3, 4}},     {Mode::Mission, {1, 2, 3, 4}}};
    for (const auto& [mode, knights] : expected) {
        selector.open(mode);
        EXPECT_EQ(keys(), knights) << static_cast<int>(mode);
    }
    // Knight 4 is already chosen and knight 2 is the one being trained, so neither may be offered.
    selector.trainKnightsInit({4}, 2);
    EXPECT_THAT(keys(), ElementsAre(1, 3));
    // Knight 4 itself is left out and five stars are required, which leaves 3.
    selector.promoteKnightsInit({}, 4, 5);
    EXPECT_THAT(keys(), ElementsAre(3));

    gameManager().currentHeroTeamIndex = 1;
    selector.open(Mode::Battle);
    // The list holds 2, 3 and 4, so cell1 is knight 3. Choosing it closes the list, fills seat 1
    // and takes the knight off its dispatch place.
    game.play("tap cell1\n expect not SDHeroesSelect");
    EXPECT_EQ(GetHeroTeam()[1], 3);
    EXPECT_EQ(woodTeam().knight1Hashcode, 0);
}

// The roster's rows are 180 apart, and its content is 180 for every three places and one more row: that row holds
// the capacity cell while there is one.
TEST_F(KnightScreensTest, TheRosterGivesEachRowOfPlaces180) {
    HLKnightManagePanel& roster = panel<HLKnightManagePanel>();
    // Nine places make three rows plus one, 4 * 180 = 720; sixty make twenty plus one, 21 * 180 =
    // 3780.
    for (const auto& [capacity, height] : {std::pair{9, 720.F}, {60, 3780.F}}) {
        SCOPED_TRACE(capacity);
        setMaxKnightHireNum(capacity);
        // Knights of the earlier round remain, so the loop continues after the highest key.
        for (int key = getCurrentHireNum() + 1; key <= capacity; ++key) addSoldier(key);
        roster.show();
        roster.knightsInit(true);
        game.wait(0.5);
        // With three cells in a row, cells 0 and 3 start neighbouring rows, and the distance
        // between their tops is the row height.
        const auto top = [&](int cell) { return roster.pageController->items.at(cell)->node().worldRect().max.y; };
        const engine::Node& content = roster.pageController->scrollRect->content();
        EXPECT_FLOAT_EQ(top(0) - top(3), 180);
        EXPECT_FLOAT_EQ(content.layout().minSize.y, height);
        EXPECT_LE(roster.pageController->grid().worldRect().min.y - content.worldRect().min.y, 180);
        roster.sortKnightByFightForce();
        EXPECT_FLOAT_EQ(content.layout().minSize.y, height);
    }
    // The selection list has its own row height, which the roster's 180 must not replace.
    EXPECT_EQ(panel<SDHeroesSelect>().pageController->singleKnightHeight, 250);
}

TEST_F(KnightScreensTest, TheDetailAndTheBattleAgreeOnAKnightsStats) {
    addSoldier(1, 4)->wakeNum = 1;
    addHeroPermanentStr(1, 9);
    player().addHpPerc = 35;
    SetHeroTeam(0, 1);
    addToBag(EquipType::Armor, tunicId + 4, 1, 2);
    addToBag(EquipType::Handheld, swordId + 4);
    // Two copies, one for each stone slot of a four-star knight. There is a single sword, so the
    // off hand stays at 0.
    addToBag(EquipType::Stone, ringId + 4, 2);
    detail().open(1);
    game.play("tap autoEquipBtn");
    std::vector<int> worn;
    for (const EquipStack& item : outfitOf(1)) worn.push_back(item.id);
    EXPECT_THAT(worn, ElementsAre(tunicId + 4, swordId + 4, 0, ringId + 4, ringId + 4));
    // A copy, not a reference, because the restart below takes the panel away before the battle's
    // stats can be compared.
    const StatBlock shown = detail();

    game.restart();
    gameManager().currentLevel = gameManager().startLevel = 1;
    game.play("scene GameScene\n wait 1");
    const StatBlock& fighting = *world().find<SDHeroController>();
    const auto stats = [](const StatBlock& s) { return std::tie(s.HP, s.STR, s.MP, s.MGDamage, s.CRI, s.Name); };
    EXPECT_EQ(stats(fighting), stats(shown));
}

TEST_F(KnightScreensTest, AWornItemWithoutATableRowCountsAsNothing) {
    addSoldier(1);
    addSoldier(2);
    equip(1, EquipSlot::Armor, addToBag(EquipType::Armor, tunicId), 0);
    // Id 42 has no row in the armor table. Knight 1 with a known tunic is the counterpart: its HP
    // must rise above the bare value, while knight 2 keeps exactly the bare value.
    addArmor(42, 1, 0, 0, 1);
    equipArmor(2, 42, 1, 0, 0, 0);
    detail().open(1);
    EXPECT_GT(detail().HP, detail()._hero.HP);
    detail().open(2);
    EXPECT_EQ(detail().HP, detail()._hero.HP);
}

TEST_F(KnightScreensTest, TheDialogHidesOnlyTheTwinOfTheItemInItsOwnSlot) {
    addSoldier(1);
    addSoldier(2);
    SetHeroTeam(0, 2);
    // Two copies of each refine level leave one spare of both. Knight 1 has level 0 in the off
    // hand, and knight 2 has level 1 in the main hand.
    equip(1, EquipSlot::SlaveHand, addToBag(EquipType::Handheld, swordId, 2, 0), 0);
    equip(2, EquipSlot::MasterHand, addToBag(EquipType::Handheld, swordId, 2, 1), 0);
    detail().open(1);
    const auto refineLevels = [] { return listed(*panel<SDEquipSelect>().pageController, &SDSingleItem::itemUpLv); };
    game.play("tap masterHandBtn");
    // The main hand is empty, so both stacks are offered; what the other hand or another knight
    // holds hides nothing. In the off hand dialog the level 0 stack is the twin and drops out.
    EXPECT_THAT(refineLevels(), ElementsAre(1, 0));
    game.play("tap SDEquipSelect/closeBtn\n tap slaveHandBtn");
    EXPECT_THAT(refineLevels(), ElementsAre(1));
}

TEST_F(KnightScreensTest, ThePreviewTellsTheTruthAndAFullBagAsksBeforeLosingAnItem) {
    addSoldier(1);
    equip(1, EquipSlot::Armor, addToBag(EquipType::Armor, tunicId), 0);
    addToBag(EquipType::Armor, tunicId + 4, 2, 1);
    // After the swap one copy of the new armor stays in the bag and the old tunic wants a second
    // place, which is one too many.
    bagCapacity(EquipType::Armor) = 1;
    detail().open(1);
    game.play("tap armorBtn\n tap SDEquipSelect/cell0");
    const auto& rows = panel<SDEquipSelect>().statRows;
    // Kept as text before further taps change the row, to be compared with the HP after the swap.
    const std::string promisedHp = rows[0].changed->text();
    EXPECT_EQ(rows[0].changed->color, ui::colors::brightGood);
    game.play("tap equipedItemBtn");
    // Selecting the worn item compares it with itself, so no row may be coloured as a gain or a
    // loss.
    for (const auto& row : rows) EXPECT_EQ(row.changed->color, Color::white());

    game.play("tap SDEquipSelect/cell0\n tap equipedOrRemoveBtn\n tap cancelButton\n wait 1");
    // Cancelling leaves the tunic on; confirming completes the swap and gives up the tunic, as the
    // stack lists below show.
    EXPECT_EQ(GetHeroEquipArmor(1)->equipId, tunicId);
    game.play("tap equipedOrRemoveBtn\n tap confirmButton\n expect not SDEquipSelect");
    EXPECT_EQ(detail().HP.ToString(), promisedHp);
    EXPECT_THAT(ownedStacks(EquipType::Armor), ElementsAre(EquipStack{tunicId + 4, 1, 1, 2, 0}));
    EXPECT_THAT(unequippedStacks(EquipType::Armor, false), ElementsAre(EquipStack{tunicId + 4, 1, 1, 1, 0}))
        << "the slot holds the stack's level, not the level shown";
}

TEST_F(KnightScreensTest, TheForgeShortcutWaitsForTheForgeAndThenOpensOnWeaponsInFront) {
    addSoldier(1);
    player().kingdomLv = 0;
    detail().open(1);
    game.play("tap armorBtn\n tap gotoForgeBtn\n expect \"has not been built yet\"\n tap okayButton");
    EXPECT_FALSE(shownPanel<HLForgePanel>());

    player().kingdomLv = 1;
    settings().tut_forge = 1;
    // The item dialog must be there again once the forge is closed.
    game.play(
        cat("tap gotoForgeBtn\n expect \"", T("ForgeWeapon"), "\"\n tap HLForgePanel/closeBtn\n expect SDEquipSelect"));
}

TEST_F(KnightScreensTest, TheDialogDoesNotOutliveTheDetailThatItServes) {
    addSoldier(1);
    detail().open(1);
    game.play("tap armorBtn");
    // Opening the knight list replaces the detail, and the item dialog has to go with it, since it
    // would have no knight left to equip.
    panel<SDHeroesSelect>().open(Mode::UsePotion);
    game.play("expect not SDHeroDetail\n expect not SDEquipSelect");
}

TEST_F(KnightScreensTest, ASecondTapOnLeaveTeamDismissesNobody) {
    addSoldier(1);
    SetHeroTeam(0, 1);
    gameManager().knightSelectType = Mode::All;
    detail().open(1);
    game.wait(0.5);
    // The place is measured once, so the second tap lands on the same spot whatever the panel
    // shows there after the knight has left the team.
    const Vec2 button = detail().removeFromTeamBtn->worldRect().centre();
    for (int tap = 0; tap < 2; ++tap) {
        game.tapAt(button);
        game.wait(0.2);
    }
    EXPECT_TRUE(checkIFHeroTeamEmpty());
    EXPECT_EQ(getCurrentHireNum(), 1);
}

TEST_F(KnightScreensTest, DismissingAPreciousKnightIntoAFullBagAsksTwice) {
    addSoldier(1, 4);
    equip(1, EquipSlot::Armor, addToBag(EquipType::Armor, tunicId), 0);
    addToBag(EquipType::Armor, tunicId + 1);
    bagCapacity(EquipType::Armor) = 1;
    detail().open(1);
    // The first question concerns the four-star knight, the second the tunic that does not fit
    // beside the armor in the bag. Refusing the second must cancel the whole dismissal.
    game.play("tap fireFromTeamBtn\n tap confirmButton\n wait 1\n tap cancelButton\n wait 1");
    EXPECT_EQ(getCurrentHireNum(), 1);
    game.play("tap fireFromTeamBtn\n tap confirmButton\n wait 1\n tap confirmButton\n expect not SDHeroDetail");
    EXPECT_EQ(getCurrentHireNum(), 0);
    // The bag keeps its own armor, and the tunic of the dismissed knight is gone.
    EXPECT_EQ(ownedStacks(EquipType::Armor).size(), 1);
}

TEST_F(KnightScreensTest, AGoodIsPaidInItsOwnCurrencyOnceAndOnlyWithRoom) {
    using SDConstants::ForgeType;
    auto& card = *ui::Box(world().scenes().active()).add<SDSingleEquipItem>("good");
    const auto buyTwice = [&card](ForgeType kind, int id) {
        // Cleared so that the same card can offer the next good; the second tap must then find it
        // sold.
        card.isSold = false;
        card.initItem(kind, id, false);
        card.buyBtnTapped();
        card.buyBtnTapped();
    };
    // The gems cost 200000, so the 250000 left would pay for them again. It is the sold mark, not
    // a lack of coins, that stops the second tap.
    SetCoin(450000);
    buyTwice(ForgeType::Gem, 0);
    EXPECT_EQ(GetCoin(), 250000);
    EXPECT_EQ(GetGem(), 5);

    buyTwice(ForgeType::Material, 10001);
    EXPECT_EQ(getMaterialNum(10001), 10);
    EXPECT_EQ(GetCoin(), Number(250000) - getItemBuyPrice("material", 10001) * 10);

    bagCapacity(EquipType::Armor) = 1;
    buyTwice(ForgeType::Armor, tunicId);
    // The bag is full with the first tunic, so this purchase must neither add an item nor take a
    // gem: the count goes from 5 to 4 just once.
    buyTwice(ForgeType::Armor, tunicId + 1);
    EXPECT_EQ(GetGem(), 4);
    EXPECT_THAT(ownedStacks(EquipType::Armor), ElementsAre(EquipStack{tunicId, 1, 0, 1, 0}));

    // One short of the price of 200000, so nothing may be bought; the single stone added next
    // makes the purchase possible and leaves 0.
    addElfStoneNum(199999);
    buyTwice(ForgeType::WakeStone, 0);
    EXPECT_EQ(getMaterialNum(10073), 0);
    addElfStoneNum(1);
    buyTwice(ForgeType::WakeStone, 0);
    EXPECT_EQ(getMaterialNum(10073), 5);
    EXPECT_EQ(getElfStoneNum(), 0);
    game.throwIfProblems();
}

}  // namespace
}  // namespace game
