/*
 * Plays the bag and forge screens through a scripted driver and checks what the taps leave in
 * coins, materials, potions and weapons. A test fills the inventory through the data manager,
 * opens the bag and plays lines such as "tap cell0", then reads the same inventory back. Some
 * tests also call a button's handler directly or keep tapping one fixed point, to reach the
 * screens while something is still fading, moving or running. Waits and "until" lines matter to
 * the order, since results appear after animations.
 */
#include <gtest/gtest.h>

#include <set>

#include "forge/rules/forge_level.h"
#include "forge/rules/recipes.h"
#include "forge/rules/special_materials.h"
#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/bag_page.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/bag/item_detail.h"
#include "forge/views/forging/forge_results.h"
#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/views/cells/single_equip_item.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "playtest/driver.h"
#include "playtest/items.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using playtest::giveItems;

class ForgeScreens : public testing::Test {
protected:
    // Coins start at 0, so a test may read GetCoin() as the exact income of its own taps. The
    // refining test replaces the amount because it has a price to pay.
    ForgeScreens() {
        game.jumpToScene("Backdrop");
        player().kingdomLv = 9;
        player().handheldUnlockedNum = 40;
        settings().tut_forge = 1;
        settings().newTuts[4] = true;
        SetCoin(0);
    }

    // Opens the bag before each script without closing what an earlier call left on the screen,
    // which the test with the free potion relies on.
    void playInBag(const std::string& lines) {
        panel<HLBagPanel>().open();
        game.play(lines);
    }

    // Gives what the level 1 weapon recipe asks for, times the number of forges. An ingredient
    // with id 0 adds nothing.
    static void giveWeaponMaterials(int forges) {
        const auto recipe = Recipe::find(ForgeType::Handheld, 1);
        for (const auto& [id, required] : recipe.value().ingredients) {
            if (id != 0) addMaterial(id, required * forges);
        }
    }

    /// Without the placeholder.
    static int weaponCount() {
        // Starting at -1 takes off the one piece the placeholder counts for: a placeholder of 1
        // beside stacks of 2 and 1 gives -1 + 1 + 2 + 1 = 3.
        int count = -1;
        for (const EquipStack& stack : ownedStacks(EquipType::Handheld)) count += stack.num;
        return count;
    }

    /// Taps where the target is now, again and again, as an impatient player does.
    void hammerOn(const std::string& path, double seconds) {
        // The pause lets the target settle before its place is read. The point is read once, so
        // later taps hit whatever has come to lie there.
        game.wait(0.5);
        const Vec2 point = world().findByName(path)->worldRect().centre();
        // Taps once per 0.1 of the given time: 0.4 makes four taps and 0.1 makes one.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            game.tapAt(point);
            game.wait(0.05);
        }
    }

    // Members are initialised before the constructor's body runs, and that body already needs the
    // driver to change the scene.
    playtest::Driver game{{.options = {.language = "en"}}};
};

TEST_F(ForgeScreens, ATapOnTheFadingDialogSellsOrDecomposesNothingMore) {
    constexpr int decomposable = 10025;
    giveItems("material", 10005);
    // Gives the late handlers a second material that could be sold or decomposed by mistake.
    giveItems("material", decomposable, 5);
    playInBag("tap materialTab\n tap cell0\n tap sellOneBtn");
    const Number paid = GetCoin();
    HLBagItemDetail& dialog = panel<HLBagItemDetail>();
    // Direct calls go past the hit test, so each handler has to refuse by itself once the first
    // sale has been made.
    for (const auto tap :
         {&HLBagItemDetail::sellOneBtnTapped, &HLBagItemDetail::sellAllBtnTapped, &HLBagItemDetail::resolveBtnTapped}) {
        (dialog.*tap)();
    }
    // Without this, the next check would also hold if the first tap had sold nothing, with 0 on
    // both sides.
    EXPECT_GT(paid, 0);
    EXPECT_EQ(GetCoin(), paid);
    EXPECT_EQ(getMaterialNum(decomposable), 5);
    EXPECT_EQ(getMaterialNum(awakeStoneId), 0);
}

TEST_F(ForgeScreens, AStackThatIsWorthNothingOffersNoQuickSell) {
    giveItems("material", 10001);
    // The button has to be seen once, or its absence at the end would prove nothing.
    playInBag("tap materialTab\n tap quickSellModeBtn\n expect cell0/quickSellBtn");
    HLSingleBagItem& cell = *panel<HLBagPanel>().node().getAllInChildren<HLSingleBagItem>().at(0);
    // A count of 0 makes the stack worthless, and filling the same cell again makes it decide anew
    // whether to show its button.
    cell.itemNum = 0;
    cell.InitMaterial(10001);
    game.play("expect not cell0/quickSellBtn");
}

TEST_F(ForgeScreens, ReopeningTheBagOverItsDialogGivesNoFreePotion) {
    const Knight knight = addSoldier(1);
    giveItems("potion", 10078);
    playInBag("tap propTab\n tap cell0\n tap useBtn");
    // The bag opens again while the choice of a knight is still up. Once it is closed, tapping a
    // knight must offer no confirmation.
    playInBag("tap HLBagPanel/closeBtn\n tap SDHeroesSelect/cell0\n expect not confirmButton");
    // Both halves are checked: the knight gained nothing and the potion is still in the bag.
    EXPECT_EQ(knight->n_hpPotionAdd, "0");
    EXPECT_EQ(getPotionNum(10078), 1);
}

TEST_F(ForgeScreens, TheMountainGivesAPermanentPotionForEveryTenFloors) {
    const ui::Box area = ui::Box(world().scenes().active()).column();
    HLPageController& page = *area.add<HLPageController>("drops", HLPageController::Form::Drops);
    gameManager().currentLevel = 30;
    EXPECT_FALSE(page.showDropMaterials());
    page.showDropProps();
    int granted = 0;
    for (const auto& potion : getPotions()) granted += potion->num;
    // Level 30 is expected to give two potions, not three.
    EXPECT_EQ(granted, 2);
    // The potions granted must not be of the sort used during a game.
    EXPECT_TRUE(getPotionsCanUseInGame().empty());
    EXPECT_TRUE(page.items.at(1)->activeInHierarchy());
}

TEST_F(ForgeScreens, TheDialogOpensForEveryPotion) {
    for (const Row& row : ReadFromCSV("potion")) {
        giveItems("potion", row.integer("id"));
        playInBag("tap propTab\n tap cell0\n tap HLBagItemDetail/closeBtn");
        // Taking the potion away again leaves the next one alone in the bag, so cell0 is the
        // potion of the current row.
        consumePotion(row.integer("id"), 1);
    }
}

TEST_F(ForgeScreens, ASummonCannotBeInterruptedAndItsStonesCannotBeSoldAgain) {
    giveItems("material", firstSummonStoneId, 50);
    playInBag("tap materialTab\n tap cell0\n tap summonBtn\n wait 0.5");
    // While the summon runs, a tap at the origin must land on the blocking image and not on a
    // control beneath it.
    EXPECT_EQ(world().input().hitTest({}), panel<HLBagItemDetail>().node().find("blockImg"));
    game.wait(3);
    // By now the summon has used up all 50 stones, so a late sale must bring no coins.
    panel<HLBagItemDetail>().sellOneBtnTapped();
    EXPECT_TRUE(checkHeroOwned(firstSpecialKnightId));
    EXPECT_EQ(getMaterialNum(firstSummonStoneId), 0);
    EXPECT_EQ(GetCoin(), 0);
}

TEST_F(ForgeScreens, ImpatientTapsForgeOnce) {
    giveWeaponMaterials(1);
    playInBag("tap gotoForgeBtn");
    hammerOn("produceBtn", 0.4);
    // One tap each on another kind of equipment and on another tab, while the forging may still be
    // under way, must not disturb its single result.
    for (const char* other : {"armorBtn", "refineTab"}) hammerOn(other, 0.1);
    game.wait(4);
    EXPECT_EQ(weaponCount(), 1);
    EXPECT_EQ(getEssenceNum(), 1);
}

TEST_F(ForgeScreens, TheForgeAnnouncesALevelExactlyWhenItRose) {
    // Ten sets go into the tenfold forge and the eleventh is left for the single forge at the end.
    giveWeaponMaterials(11);
    playInBag("tap gotoForgeBtn\n tap produceTenBtn");
    const std::string announcement = cat('"', T("UpgradeSuccess"), '"');
    game.play("until " + announcement + " 4\n tap HLForgeTenSuccess/closeBtn\n wait 5");
    // Enough experience to reach the top level, so the next forge cannot raise it and must stay
    // silent.
    addForgeExp(1000000);
    panel<HLBagPanel>().gotoForgeBtnTapped();
    // Steps back down to level 1, the level whose materials were given.
    for (int level = topForgeLevel; level > 1; --level) game.play("tap levelDownBtn");
    game.play("tap produceBtn\n until HLForgeSuccess");
    // The script throws when the awaited text does not appear in time, so here the exception is
    // the pass.
    EXPECT_THROW(game.play("until " + announcement + " 2"), std::runtime_error);
}

TEST_F(ForgeScreens, TheQuickSellOfTenSkipsACardThatWasUpgraded) {
    giveWeaponMaterials(10);
    playInBag("tap gotoForgeBtn\n tap produceTenBtn\n until HLForgeTenSuccess\n wait 1");
    std::vector<SDSingleEquipItem*> common = panel<HLForgeTenSuccess>().node().getAllInChildren<SDSingleEquipItem>();
    std::erase_if(common, [](const SDSingleEquipItem* card) { return card->itemRarity != 1; });
    // One card is upgraded away below, and at least one must remain to be sold.
    ASSERT_GT(common.size(), 1);

    common.back()->BtnTapped();
    while (common.back()->itemRarity == 1) panel<HLForgeSuccess>().upgradeBtnTapped();
    // The upgraded card no longer has rarity 1, so neither its price nor its piece may count as
    // sold. With four common cards at first, three are sold and seven weapons stay.
    common.pop_back();
    Number expected;
    for (const SDSingleEquipItem* card : common) expected += card->sellPrice;
    panel<HLForgeTenSuccess>().quickSellRarity1Items();
    EXPECT_EQ(GetCoin(), expected);
    EXPECT_EQ(weaponCount(), 10 - std::ssize(common));
}

TEST_F(ForgeScreens, ImpatientTapsRefineOnce) {
    // Two of each leave a full second set after the first refining, so a repeated tap would find
    // its ingredients.
    for (const int id : {200305, 210305, 220305}) giveItems("handheld", id, 2);
    SetCoin(7000000);
    addEssenceNum(400);
    playInBag("tap gotoForgeBtn\n tap refineTab\n tap equipMain\n tap EquipUpSelect/cell0\n tap autoAddBtn");
    hammerOn("startForgeBtn", 3);
    hammerOn("forgeTab", 0.1);
    game.wait(4);
    EXPECT_EQ(unequippedCount(EquipType::Handheld, 200305, 1), 1);
    // Six pieces less the three used, plus the one made, are four. The 4000000 coins and 250
    // essence left would cover the same price of 3000000 and 150 again, so a second refining would
    // show in each count.
    EXPECT_EQ(weaponCount(), 4);
    EXPECT_EQ(GetCoin(), 4000000);
    EXPECT_EQ(getEssenceNum(), 250);
}

// Each slot's caption has the name on one line and the rarity marks on the next, so that the two slots of the lower
// row read alike whatever the lengths of their names.
TEST_F(ForgeScreens, TheRefineSlotsBreakTheirCaptionsAlike) {
    for (const int id : {200305, 210305, 220305}) giveItems("handheld", id, 2);
    playInBag("tap gotoForgeBtn\n tap refineTab\n tap equipMain\n tap EquipUpSelect/cell0\n tap autoAddBtn\n wait 1");
    for (const char* slot : {"equipMain/name", "equipConsumed1/name", "equipConsumed2/name"}) {
        const engine::Text& caption = *game.screen().find({slot}).at(0)->get<engine::Text>();
        // Characters of one line share the same min.y, so the number of different values is the
        // number of lines.
        std::set<float> lines;
        for (const Rect box : caption.characterBoxes()) lines.insert(box.min.y);
        EXPECT_EQ(lines.size(), 2) << slot << ": " << caption.text();
        EXPECT_FALSE(caption.overflows()) << slot;
    }
}

}  // namespace
}  // namespace game
