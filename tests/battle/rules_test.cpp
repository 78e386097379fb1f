/*
 * Checks the battle's rules without playing a battle: how enemies scale, which floors end a run,
 * what is drawn as enemies, drops and chests, and how chapters are named and opened. Most tests
 * set the player, the settings or the game manager directly, call a rule and compare its result
 * with a worked number. Rules that draw at random are called many times, and either the range or
 * the full set of outcomes is checked.
 */
#include <set>

#include "battle/rules/bonus.h"
#include "battle/rules/chapters.h"
#include "battle/rules/enemy_scaling.h"
#include "battle/rules/floor_draws.h"
#include "battle/rules/run.h"
#include "data/rules/player_time.h"
#include "engine/core/assets.h"
#include "frame/rules/game_manager.h"
#include "home/rules/progress.h"
#include "support/game_test.h"

namespace game::battle {
namespace {

using SDConstants::BonusType;
using SDConstants::GameType;
using BattleRules = GameTest;

// Builds a one-row enemy table in memory with base hp 100, str 20 and goldRate 200, so that the
// expected numbers do not hang on the game's own data.
Row enemy(const char* kind) {
    const auto columns =
        std::make_shared<Row::Columns>(Row::Columns{{"class", 0}, {"hp", 1}, {"str", 2}, {"goldRate", 3}});
    return {columns, {kind, "100", "20", "200"}};
}

TEST_F(BattleRules, EnemiesGrowWithTheFloorAndTheKindOfRun) {
    struct Case {
        const char* kind;
        int floor;
        GameType type;
        int hp, str, gold;
    };
    // The rows sit on both sides of the points where a formula changes. Gold on normal floors is
    // 100 at floor 20 and grows by 2 a floor, so floor 99 gives 100 + 2 * 79 = 258. In the Hut,
    // the hp factor leaps from 30 to 80 between floors 9 and 10.
    for (const Case& c : {
             Case{"NORMAL", 20, GameType::Normal, 100, 20, 100},
             Case{"NORMAL", 21, GameType::Normal, 100, 20, 102},
             Case{"NORMAL", 99, GameType::Normal, 100, 20, 258},
             Case{"NORMAL", 101, GameType::Normal, 2 * (181 + 965) + 130, 470, 297},
             Case{"BOSS", 250, GameType::Normal, 8 * 5390 + 800, 4 * 1170 + 74, 760},
             Case{"BOSS", 300, GameType::Normal, 8 * 7473 + 4000, 4 * 1653 + 84, 2660},
             Case{"NORMAL", 9, GameType::Hut, 100 * 100 * 30, 20 * 80 * 20, 540},
             Case{"NORMAL", 10, GameType::Hut, 100 * 100 * 80, 20 * 80 * 40, 560},
             Case{"NORMAL", 35, GameType::Mountain, 100 * 300 * 350, 20 * 200 * 490, 1898},
             Case{"BOSS", 100, GameType::DimensionBoss, 100 * 3000, 20 * 1060, 260},
         }) {
        SCOPED_TRACE(c.floor);
        const ScaledStats stats = scaleEnemy(enemy(c.kind), c.floor, c.type);
        EXPECT_EQ(Number::ConvertNumberToInt(stats.hp), c.hp);
        EXPECT_EQ(Number::ConvertNumberToInt(stats.str), c.str);
        EXPECT_EQ(Number::ConvertNumberToInt(stats.gold), c.gold);
    }
    // The multiplier does not simply rise with its argument: it drops from 440 to 6 between 19 and
    // 20.
    EXPECT_EQ(getHpMultiplier(19), 440);
    EXPECT_EQ(getHpMultiplier(20), 6);
}

TEST_F(BattleRules, VeryHighFloorsDoNotOverflow) {
    // Both floors use the first entry of the factor tables.
    const ScaledStats low = scaleEnemy(enemy("NORMAL"), 100'001, GameType::Normal);
    // The floor is about ten times the other, and the stats must grow more than 900 times, which
    // is close to its cube. A value that wrapped round or stuck at a limit would fall short.
    const ScaledStats high = scaleEnemy(enemy("NORMAL"), 1'000'001, GameType::Normal);
    EXPECT_GT(high.hp, low.hp * 900);
    EXPECT_GT(high.str, low.str * 900);

    // Draws until gold comes up. The bounds lie a fifth below and above 100,000 squared, with 1000
    // to spare, and both are beyond a 32-bit integer.
    Bonus chest;
    while ((chest = createRandomBonus(100'000)).type != BonusType::Gold) continue;
    EXPECT_GE(chest.amount, Number("7999999000"));
    EXPECT_LE(chest.amount, Number("12000001000"));
}

TEST_F(BattleRules, GatesEndTheClimb) {
    struct Case {
        int floor, dimension, unlockedChapter, passedBefore;
        AfterFloor expected;
        int best;
    };
    // The rows differ by one condition at a time. Floor 100 ends the climb unless dimension is 1
    // and it was passed before; floor 300 wants dimension 3; floor 1000 also wants unlockedChapter
    // 2. The best floor is 9 after floor 9 but 11 after floor 10, since the end of a block counts
    // the floor after it.
    for (const Case& c : {
             Case{9, 0, 0, 0, AfterFloor::Continue, 9},
             Case{10, 0, 0, 0, AfterFloor::Continue, 11},
             Case{100, 1, 0, 0, AfterFloor::End, 101},
             Case{100, 0, 0, 1, AfterFloor::End, 101},
             Case{100, 1, 0, 1, AfterFloor::Continue, 101},
             Case{300, 3, 0, 1, AfterFloor::Continue, 301},
             Case{300, 2, 0, 1, AfterFloor::End, 301},
             Case{1000, 10, 1, 1, AfterFloor::End, 1001},
             Case{1000, 10, 2, 1, AfterFloor::Continue, 1001},
         }) {
        SCOPED_TRACE(cat(c.floor, " in dimension ", c.dimension));
        // Reset for each row, because passFloor raises it and an earlier row's 101 would hide a
        // later result.
        player().maxPassLevel = 1;
        player().dimension = c.dimension;
        player().unlockedChapter = c.unlockedChapter;
        settings().firstTimePass100 = c.passedBefore;
        beginRun(GameType::Normal, c.floor);
        EXPECT_EQ(passFloor(), c.expected);
        EXPECT_EQ(player().maxPassLevel, c.best);
        // The level moves on even when the run ends.
        EXPECT_EQ(gameManager().currentLevel, c.floor + 1);
    }
}

TEST_F(BattleRules, SideDungeonsKeepTheirOwnBestFloor) {
    player().maxPassLevel = 400;
    player().maxHutPassLevel = 60;
    beginRun(GameType::Hut, 57);
    EXPECT_EQ(gameManager().lastMaxPassLevel, 60);
    EXPECT_EQ(passFloor(), AfterFloor::Continue);
    EXPECT_EQ(player().maxHutPassLevel, 60);

    // Jumps to the last floor of a side dungeon. Its best stays at 100, where a normal climb would
    // record 101.
    gameManager().currentLevel = 100;
    EXPECT_EQ(passFloor(), AfterFloor::End);
    EXPECT_EQ(player().maxHutPassLevel, 100);
    EXPECT_EQ(player().maxPassLevel, 400);

    // The way home still has the side dungeon's game type.
    settings().tut_reborn = 1;
    player().maxPassLevel = 99;
    // The Hut's best is 100 here and still does not count. Below, it is cleared to 0, so only the
    // climb's own 100 can make the answer true.
    EXPECT_FALSE(isReincarnationDue());
    player().maxPassLevel = 100;
    player().maxHutPassLevel = 0;
    EXPECT_TRUE(isReincarnationDue());
}

TEST_F(BattleRules, AFloorsPlaceInItsBlockSetsItsEnemyCount) {
    // Floor 112 is the second of its block and has a single enemy, like floor 1. The sets are
    // compared whole, so each count must turn up within the sixty draws and no other may.
    const std::map<int, std::set<std::size_t>> expected{{1, {1}}, {112, {1}}, {5, {2, 3, 4}}, {9, {3, 4, 5}}};
    for (const auto& [floor, counts] : expected) {
        std::set<std::size_t> seen;
        for (int draw = 0; draw < 60; ++draw, step()) seen.insert(drawEnemies(floor).size());
        EXPECT_EQ(seen, counts) << floor;
    }
    EXPECT_EQ(SDDataManager::ReadFromCSV("enemy").findById(drawBoss(200)).integer("maxAppearLevel"), 100);
}

TEST_F(BattleRules, Drops) {
    EXPECT_FLOAT_EQ(dropChance(99), 0.795F);
    EXPECT_FLOAT_EQ(dropChance(101), 0.5525F);
    for (int draw = 0; draw < 30; ++draw) {
        const std::vector<int> drops = drawBossDrops(310);
        EXPECT_GE(drops.size(), 5U);
        EXPECT_LE(drops.size(), 10U);
        const auto badges = std::ranges::count(drops, 10073);
        EXPECT_TRUE(badges == 4 || badges == 5);
    }
}

TEST_F(BattleRules, ChestsKeepTheirDailyLimits) {
    const auto openChests = [] {
        std::map<BonusType, int> found;
        for (int chest = 0; chest < 200; ++chest) {
            // Walks through the last floors of blocks 1 to 60, a little over three times.
            const Bonus bonus = createRandomBonus(floorsPerBlock * (1 + chest % 60));
            EXPECT_TRUE(Sprite(getImageName(bonus)));
            addBonus(bonus);
            ++found[bonus.type];
        }
        return found;
    };
    auto found = openChests();
    EXPECT_EQ(found[BonusType::Gem], 5);
    EXPECT_EQ(player().gem, 50);
    EXPECT_EQ(found[BonusType::SpeedX5], 1);
    // The lookups above cannot swell this size: operator[] adds only a missing key, and both kinds
    // were found.
    EXPECT_EQ(found.size(), 7U);

    // A new day brings five gem chests again, while the month card leaves no SpeedX5 to find.
    setClock({2019, 6, 4});
    SDDataManager::SetVIPMonthCardState(true);
    found = openChests();
    EXPECT_EQ(found[BonusType::Gem], 5);
    EXPECT_EQ(found[BonusType::SpeedX5], 0);
    EXPECT_EQ(found[BonusType::Armor], 0) << "the bag is full by now";
}

TEST_F(BattleRules, Chapters) {
    EXPECT_EQ(getChapterNameByIndex(7), T("C7Sub1") + T("NewChapterTitle1"));
    EXPECT_EQ(getChapterNameByIndex(36), T("C7Sub5", 2) + T("NewChapterTitle2"));
    player().unlockedChapter = 2;
    player().dimension = 11;
    player().maxPassLevel = 1501;
    EXPECT_EQ(chapterOfBestFloor(), 14);
    EXPECT_TRUE(isChapterOpen(11));
    EXPECT_FALSE(isChapterOpen(12));
    // A higher dimension alone does not open chapter 15 while unlockedChapter is 2.
    player().dimension = 20;
    EXPECT_FALSE(isChapterOpen(15));
}

}  // namespace
}  // namespace game::battle
