/*
 * Lets the automatic campaign player loose on a whole game and checks where it ends up. Each test
 * brings a game to a chosen state with script lines, then either wraps it in Hands and calls
 * single campaign steps, or runs the campaign command and reads what it prints. The results are
 * read from the game's live records and the active scene, so the Driver has to outlive each check.
 */
#include <gmock/gmock.h>

#include "battle/views/turns/action_bar.h"
#include "data/rules/data_manager.h"
#include "engine/engine.h"
#include "home/rules/currencies.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "playtest/campaign/climb.h"
#include "playtest/campaign/errands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace game;

TEST(CampaignClimb, LeavesAFloorThatNeitherSideCanWin) {
    Driver game({.options = {.language = "en"}});
    game.play("include steps/settled-home.play\n set settings isAutoBattle true\n knight 0 5\n scene HomeScene");
    campaign::Hands hands(game);
    // A battle whose turns stand still is one that nobody wins.
    const auto standStill = [] {
        // The panel is looked up at each call, as it may not be there yet or may have been
        // replaced.
        if (auto* turns = findPanel<SDActionBarManager>()) turns->setEnabled(false);
        return false;
    };
    // The battle can never end by itself, so climb has to give up of its own accord. It must count
    // nothing as won and find its way back home.
    EXPECT_EQ(campaign::climb(hands, 1, standStill), 0);
    EXPECT_EQ(world().scenes().activeName(), "HomeScene");
}

TEST(CampaignProgress, ReportsTheTensThatItWinsAndNotThoseWonBefore) {
    Driver game({.options = {.language = "en"}});
    // Floor 480 counts as passed before the campaign starts, so only the ten floors up to 490 are
    // left to win.
    game.play(R"(include steps/settled-home.play
        set playerData dimension 4
        set playerData maxPassLevel 480
        set playerData newBestLevel 480
        knight 1 10 100000
        scene HomeScene)");
    // Starts after the setup, so that only the campaign's own lines are captured.
    testing::internal::CaptureStdout();
    game.play("campaign 490");
    const std::string printed = testing::internal::GetCapturedStdout();
    // Lives are printed counting from one: dimension 4 is life 5.
    EXPECT_THAT(printed, testing::HasSubstr("life 5, floor 490: "));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("floor 480: ")));
}

// A win is walked in tests/play/campaign-late-game.play.
TEST(CampaignDimensionBoss, ALossBeginsTheNextLifeWhoseElfStonesMakeTheTeamStronger) {
    Driver game({.options = {.language = "en"}});
    game.play(R"(include steps/settled-home.play
        set settings isAutoBattle true
        set playerData dimension 4
        set playerData maxPassLevel 500
        set playerData newBestLevel 500
        knight 0 5
        scene HomeScene)");
    campaign::Hands hands(game);
    // With floor 500 passed but the boss not yet fought, this call must change nothing; the
    // dimension stays 4.
    campaign::reincarnate(hands);
    EXPECT_EQ(player().dimension, 4) << "the boss comes first";

    // The loss alone must carry the player over: dimension 4 becomes 5, the passed floor falls
    // back to 1, and elf stones are paid out.
    campaign::challengeDimensionBoss(hands);
    EXPECT_EQ(player().unlockedChapter, 0);
    EXPECT_EQ(player().dimension, 5);
    EXPECT_EQ(player().maxPassLevel, 1);
    EXPECT_GT(SDDataManager::getElfStoneNum(), Number::Zero);
    // The sixth life begins at home, with the crossing announced and answered.
    EXPECT_EQ(world().scenes().activeName(), "HomeScene");
    // Going home would fail if a dialog of the crossing were still open and in the way.
    EXPECT_NO_THROW(hands.goHome());
}

TEST(CampaignKnights, FiveStarKnightsWinBackTheirSeatsFromKnightsAtTheCapOfFewerStars) {
    Driver game({.options = {.language = "en"}});
    game.play("include steps/settled-home.play\n knight 3 2\n knight 5 2\n scene HomeScene");
    // A reincarnation has taken their levels.
    std::vector<int> fiveStars;
    // Two careers give two different ids, and the hashcodes made from them tell later which
    // knights hold the seats.
    for (const int career : {0, 1}) {
        const int id = knightIdOf(career, maxPlainStars, career);
        const int hashcode = SDDataManager::getKnightUniqHashcode(std::to_string(id));
        SDDataManager::setHeroOwned(id, maxPlainStars, Number(1), hashcode, SDDataManager::GetHeroDataByID(id, 0).name,
                                    Number::Zero, 0);
        fiveStars.push_back(hashcode);
    }
    // Both knights are owned by now but sit nowhere; seatKnights has to put them in place of the
    // two that the script added.
    campaign::Hands hands(game);
    campaign::seatKnights(hands);
    // Which of the two sits in which seat does not matter, only that both are seated.
    EXPECT_THAT(
        (std::vector{SDDataManager::GetHeroHashcodeByTeamIndex(0), SDDataManager::GetHeroHashcodeByTeamIndex(1)}),
        testing::UnorderedElementsAreArray(fiveStars));
}

TEST(CampaignTargets, TheMinesTradeForTheMaterialsOfAWeaponThatTheMainTargetAsksForLongAfterTheirFloors) {
    Driver game({.options = {.language = "en"}});
    // A sword of level 2, with the forge at level 7 and the floors that drop its materials far behind.
    game.play(R"(include steps/settled-home.play
        set playerData mainTargetID 39
        set playerData refreshMainTarget true
        set playerData maxPassLevel 150
        set playerData newBestLevel 150
        set playerData kingdomLv 40
        set forge forgeExp 500
        set dispatch StoneMineLv 1
        set dispatch StoneNum 100000
        knight 0 5
        scene HomeScene)");
    campaign::Hands hands(game);
    // Ten rounds at the utmost, so that a campaign that gets stuck fails the check below and does
    // not loop for ever.
    for (int round = 0; round < 10 && player().mainTargetID == 39; ++round) {
        // In this order, materials traded in the mines can be forged and the weapon claimed within
        // the same round. Each errand is started from home.
        for (const auto errand : {campaign::workMines, campaign::forgeEquipment, campaign::claimMainTargets}) {
            hands.goHome();
            errand(hands);
        }
    }
    // Claiming may run on through further targets, so any number past 39 will do.
    EXPECT_GT(player().mainTargetID, 39);
}

}  // namespace
}  // namespace playtest
