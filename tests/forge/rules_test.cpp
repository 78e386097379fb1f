/*
 * Checks the forge's arithmetic without playing a scene: levels, selling prices, potion numbers,
 * the odds of a draw and which items may be refined together. Expected values sit on either side
 * of a boundary where there is one, so a change of rounding or of a comparison shows up here.
 */
#include "forge/rules/forge_level.h"
#include "forge/rules/potion_effects.h"
#include "forge/rules/recipes.h"
#include "forge/rules/refining.h"
#include "home/rules/progress.h"
#include "inventory/rules/item_stacks.h"
#include "playtest/items.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace SDDataManager;
using ForgeRules = GameTest;

// Row 1 holds the total at which level 2 ends: one point short of it is still level 2, lacking 1,
// and the next point begins level 3 at 0. Adding the last row's total on top overshoots the table,
// and the level stays at 10.
TEST_F(ForgeRules, ALevelEndsExactlyAtItsTotalAndTheTopOneNeedsNothing) {
    const Table levels = ReadFromCSV("forgeLvUp");
    addForgeExp(levels[1].integer("allExp") - 1);
    EXPECT_EQ(std::pair(getForgeLevel(), getNextForgeLvLackExp()), std::pair(2, 1));
    addForgeExp(1);
    EXPECT_EQ(std::pair(getForgeLevel(), getCurrentForgeLvExp()), std::pair(3, 0));
    addForgeExp(levels[levels.size() - 1].integer("allExp"));
    EXPECT_EQ(std::pair(getForgeLevel(), getNextForgeLvLackExp()), std::pair(10, 0));
}

TEST_F(ForgeRules, TheDialogPaysOneToTwoHundredThousandAPiece) {
    // Nothing pays nothing, but 1 already pays 1. The step from 1 to 2 lies between 75 and 76, and
    // the largest price pays the ceiling.
    for (const auto& [buy, sell] : {std::pair{0, 0}, {1, 1}, {25, 1}, {75, 1}, {76, 2}, {100, 2}, {20000000, 200000}}) {
        EXPECT_EQ(getSellPriceBySellPrice(buy), sell) << buy;
    }
}

// With a bonus of 50, 200 health becomes 300 and 70 poison 105, while shares, chances and numbers
// of turns stay. In the combined potion both amounts rise, 100 to 150 and 50 to 75.
TEST_F(ForgeRules, TheMagicBonusRaisesOnlyAmounts) {
    addMgDmgPerc(50);
    const std::tuple<const char*, const char*, int, std::optional<Number>> cases[] = {
        {"addHP:200", "addHP", 300, {}},
        {"addHPPercentage:30", "addHPPercentage", 30, {}},
        {"poison:70,3", "poison", 105, 3},
        {"addDef:20,3", "addDef", 20, 3},
        {"blind:50,2", "blind", 50, 2},
        {"revive:9999,30", "revive", 9999, 30},
        {"addHP:100|addMP:50", "addHpAndMp", 150, 75},
    };
    for (const auto& [special, function, param1, param2] : cases) {
        const BattlePotion potion = BattlePotion::parse(special).value();
        EXPECT_EQ(potion.function, function) << special;
        EXPECT_EQ(potion.param1, param1) << special;
        EXPECT_EQ(potion.param2, param2) << special;
    }
    EXPECT_EQ(PermanentPotion::parse("addMPPermanent:3").param, 4) << "4.5 rounds to even";
    EXPECT_EQ(PermanentPotion::parse("poison:70,3").param, 0);
}

// Both ways draw 2200 items, the second as 220 lots of ten. Expected are 1100 and 220 for single
// draws, 1000 and 400 for tens; the margins are over three standard deviations of independent
// draws, so chance rarely fails the test.
TEST_F(ForgeRules, OneForgeAndTenHaveTheirOwnOdds) {
    constexpr int draws = 2200;
    std::array<int, 6> single{};
    std::array<int, 6> ten{};
    for (int i = 0; i < draws; ++i) ++single.at(forgeOne(ForgeType::Armor, 2).integer("rarity"));
    for (int i = 0; i < draws / 10; ++i) {
        for (const Row& row : forgeTen(ForgeType::Handheld, 5)) {
            ASSERT_NE(row.integer("id"), placeholderItemId);
            ++ten.at(row.integer("rarity"));
        }
    }
    EXPECT_NEAR(single[1], draws * 0.5, 80);
    EXPECT_NEAR(single[4] + single[5], draws * 0.1, 50);
    EXPECT_NEAR(ten[1], draws * 5 / 11.0, 80);
    EXPECT_NEAR(ten[4] + ten[5], draws * 2 / 11.0, 60);
}

// The first place already holds 200305, so it is not offered again. Of 210205 only the stack
// raised to 1 is offered, not the one left at 0. The order of the offers is checked too.
TEST_F(ForgeRules, RefiningTakesThreeDifferentTopStacksOfOneShownLevel) {
    for (const int id : {200305, 210305, 210205, 220304, 220405}) playtest::giveItems("handheld", id, 3);
    addHandheldUpLv(210205, 0);
    const Refinement refinement{ForgeType::Handheld, {{{200305, 3, 0}}}};
    std::vector<std::pair<int, int>> offered;
    for (const EquipStack& stack : refinement.candidatesFor(1)) offered.emplace_back(stack.id, stack.upLv);
    EXPECT_EQ(offered, (std::vector{std::pair{210305, 0}, {210205, 1}}));
}

}  // namespace
}  // namespace game
