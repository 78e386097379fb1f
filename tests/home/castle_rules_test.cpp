/*
 * Checks the rules that run a castle between battles: the climb bar, jobs, mines, and what carries
 * over into the next life. The tests write player or settings fields, call a rule and read the
 * result back. Where a table of cases runs in one game, a row first resets the fields it depends
 * on, because the rows before it have left theirs.
 */
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/jobs.h"
#include "home/rules/kingdom.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "home/rules/reincarnation.h"
#include "home/rules/relics.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "support/game_test.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using CastleRules = GameTest;

std::string secondsAgo(int seconds) {
    return DateTime::now().addSeconds(-seconds).momentText();
}

TEST_F(CastleRules, TheClimbBarSpansWhatTheDimensionReaches) {
    struct Case {
        int dimension, chapter, passed;
        float progress;
    };
    // The rows fit a reach of 100 floors for dimension 0, 300 for 2 and 700 for 6. In chapter 1
    // the bar starts at 500, so (550 - 500) / (700 - 500) = 0.25. Dimensions 3 and 4 leave no
    // floors past 500 and must give 0, not a negative value or a division by zero.
    for (const Case& c : {Case{0, 0, 37, 0.37F}, Case{2, 0, 150, 0.5F}, Case{0, 0, 140, 1}, Case{6, 1, 550, 0.25F},
                          Case{3, 1, 501, 0}, Case{4, 1, 501, 0}}) {
        player().dimension = c.dimension;
        player().unlockedChapter = c.chapter;
        player().maxPassLevel = c.passed;
        EXPECT_FLOAT_EQ(kingdom::climbProgress(), c.progress) << c.dimension << ' ' << c.passed;
    }
}

TEST_F(CastleRules, AJobPaysWholePeriodsUpToItsCapacity) {
    struct Case {
        int startedAgo, gold, left, startAfterwardsAgo;
    };
    // A period lasts ten seconds and pays 3. After 25 seconds two periods pay 6, and the start
    // moves on by 20, which keeps the five seconds already worked. An hour would pay 1'080 but
    // stops at the capacity of 100. A start in the future pays nothing.
    for (const Case& c :
         {Case{25, 6, 5, 5}, Case{20, 6, 10, 0}, Case{3600, 100, 10, 0}, Case{-5, 0, 10, -5}, Case{-25, 0, 10, -5}}) {
        setJobsCurrGoldNum(0, 0);
        setJobsStartTime(0, secondsAgo(c.startedAgo));
        EXPECT_EQ(settleJob(0, 3, 100), c.left) << c.startedAgo;
        EXPECT_EQ(getJobsCurrGoldNum(0), c.gold) << c.startedAgo;
        EXPECT_EQ(getJobsStartTime(0), secondsAgo(c.startAfterwardsAgo)) << c.startedAgo;
    }

    setJobsStartTime(0, "garbled");
    EXPECT_EQ(settleJob(0, 3, 100), 10);
    EXPECT_EQ(getJobsCurrGoldNum(0), 0);
    EXPECT_EQ(getJobsStartTime(0), nowText());
}

TEST_F(CastleRules, MinesCreditAtMostEightHoursAndNeverLess) {
    // The clock stands at noon, as the 60 seconds since 11:59 show. Ten hours are cut to 28'800
    // seconds, and a future or unreadable moment counts as none.
    const std::vector<std::pair<std::string, int>> cases{
        {secondsAgo(90), 90},      {secondsAgo(36'000), 28'800},  {secondsAgo(-600), 0},    {"garbled", 0}, {"", 0},
        {"2019/6/3 11:59:00", 60}, {"6/3/2019 11:58:00 AM", 120}, {"2019/13/3 11:59:00", 0}};
    for (const auto& [stored, seconds] : cases) {
        settings().lastDispatchCalculateTime = stored;
        EXPECT_EQ(getOfflineSeconds(), seconds) << stored;
    }

    player().maxPassLevel = 4;
    player().dispatch->WoodMineLv = 3;
    player().dispatch->StoneMineLv = 2;
    settings().lastDispatchCalculateTime = secondsAgo(100);
    creditOfflineOutput();
    // The first call moves the stored time on, so the second adds nothing: 100 seconds at level 3
    // stay 300.
    creditOfflineOutput();
    EXPECT_EQ(getWoodNum(), 300);
    EXPECT_EQ(getStoneNum(), 0) << "below its floor";

    player().dispatch->WoodNum = 2'147'483'000;
    // The sum would pass 2'147'483'647, so the whole change is refused and the old amount stands.
    changeWoodNum(1000);
    EXPECT_EQ(getWoodNum(), 2'147'483'000);
}

TEST_F(CastleRules, TheRebornRewardIsTheTermsTimesTheFloorsMultiplier) {
    struct Case {
        int floor, gold, chapter, elfStones, crystals;
    };
    // Floors past 90 are multiplied by their full tens, at least by one: 19 * 1 for floor 109, 20
    // * 2 for 110, 510 * 51 = 26'010 for 600. At floor 100 a million gold adds 1 to the 10.
    for (const Case& c : {Case{90, 0, 0, 0, 0}, Case{91, 0, 0, 1, 0}, Case{109, 0, 0, 19, 0}, Case{110, 0, 0, 40, 0},
                          Case{100, 1'000'000, 0, 11, 0}, Case{100, 250'000'000, 0, 110, 0}, Case{600, 0, 0, 26'010, 0},
                          Case{600, 0, 1, 26'010, 3}}) {
        player().maxPassLevel = c.floor;
        player().unlockedChapter = c.chapter;
        SetCoin(c.gold);
        EXPECT_EQ(rebornReward().elfStones, c.elfStones) << c.floor << ' ' << c.gold;
        EXPECT_EQ(rebornReward().crystals, c.crystals) << c.floor;
    }

    player().maxPassLevel = 100;
    addSoldier(1, 5)->n_exp = getMaxExpByLv(5);
    addSoldier(2, 5);
    addSoldier(3, 5)->starNumUpgradeTimes = 1;
    EXPECT_EQ(rebornReward().elfStones, 10 + 1 + 1) << "a promoted knight counts for nothing";
}

TEST_F(CastleRules, EachSpecialToolKeepsItsOwnPartOfALife) {
    constexpr int noTool = -1;
    addSoldier(1);
    addMaterial(10001, 7);
    player().gem = 40;
    settings().tut_hire = 1;
    // The first pass owns no tool and shows a life that keeps nothing. Later passes own one tool
    // each; the checks read the keep flags, so a tool must keep its own part and lose the others.
    // What the last life wiped is built up again inside the loop.
    for (int tool = noTool; tool <= static_cast<int>(ToolType::keepCoin); ++tool) {
        player().keepJob = player().keepForge = player().keepDeco = player().keepKnightsLv = player().keepCoin = false;
        if (tool != noTool) setSpecialToolOwned(tool);
        SetCoin(5000);
        GetHeroOwned()[0]->n_exp = "900";
        player().forge->forgeExp = 50;
        player().decorations->MageHallLv = 10;
        checkCareerUnlocked();
        player().dispatch->WoodMineLv = 2;
        addJobsUnlockLv(0);
        player().maxPassLevel = player().newBestLevel = 130;
        const int lives = GetDimension();

        beginNextLife();
        restart();
        SCOPED_TRACE(tool);
        EXPECT_EQ(getJobsUnlockLv(0) > 0, player().keepJob);
        EXPECT_EQ(getWoodMineLv(), player().keepJob ? 2 : 0);
        EXPECT_EQ(player().forge->forgeExp, player().keepForge ? 50 : 0);
        EXPECT_EQ(getDecoMageHallLv(), player().keepDeco ? 10 : 0);
        EXPECT_EQ(getUnlockedMageLv(), player().keepDeco ? 1 : 0);
        EXPECT_EQ(GetHeroOwned()[0]->n_exp.get(), player().keepKnightsLv ? "900" : "1");
        EXPECT_EQ(GetCoin(), player().keepCoin ? 5000 : 0);
        EXPECT_EQ(GetDimension(), lives + 1);
        EXPECT_EQ(GetMaxPassLevel(), 1);
    }
    EXPECT_EQ(GetNewBestLevel(), 130);
    EXPECT_EQ(getUnlockedSoldierLv(), 1);
    EXPECT_EQ(getMaterialNum(10001), 7);
    EXPECT_EQ(GetGem(), 40);
}

TEST_F(CastleRules, ClearingKnightsKeepsTheThreeStrongest) {
    // Experience grows with the rarity, which makes hashcode 1 the weakest. It also sits in the
    // team, so its seat has to be emptied when it goes.
    for (int rarity = 1; rarity <= 4; ++rarity) addSoldier(rarity, rarity)->n_exp = getMaxExpByLv(rarity);
    player().heroesTeam[0] = 1;
    clearKnights();
    ASSERT_EQ(GetHeroOwned().size(), 3);
    EXPECT_FALSE(GetHeroOwnedByHashcode(1));
    EXPECT_EQ(GetHeroOwned()[2]->n_exp.get(), "1");
    EXPECT_EQ(player().heroesTeam[0], 0);
}

}  // namespace
}  // namespace game
