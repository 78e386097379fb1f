/*
 * Drives the quest screens as a player would, with short scripts of taps and expectations, and
 * compares what they show with the rule state behind them. A test usually sets up the player first
 * and then loads the home scene, so that the panels start from that state. Rewards are checked
 * against the same tables that the game reads. The last tests call badge and reporting code
 * directly instead of going through taps.
 */
#include <gtest/gtest.h>

#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/roster.h"
#include "playtest/driver.h"
#include "quests/rules/achieve_lead.h"
#include "quests/rules/achievements.h"
#include "quests/rules/council.h"
#include "quests/rules/quest_records.h"
#include "quests/rules/reward_tables.h"
#include "quests/views/achievements/single_achieve.h"
#include "quests/views/activity/lucky_panel.h"
#include "quests/views/badges/badges.h"
#include "quests/views/targets/main_target.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::NPCState;

// Recomputes the badge before reading its flag, because the flag holds only the result of the
// latest check.
template <class Badge>
bool lights() {
    panel<Badge>().CheckRedDot();
    return panel<Badge>().isShowRedDot;
}

class QuestScreensTest : public testing::Test {
protected:
    QuestScreensTest() { game.play("include steps/settled-home.play"); }

    void goHome() { game.play("scene HomeScene\n wait 1"); }

    // Finds the first row of a type whose id is at least the given one. A match must exist, since
    // the result is dereferenced unchecked. The row is returned by value because the table is gone
    // when the function ends.
    static Row firstRow(const char* table, std::string_view type, int from = 0) {
        const Table rows = ReadFromCSV(table);
        return *std::ranges::find_if(rows,
                                     [&](const Row& row) { return row["type"] == type && row.integer("id") >= from; });
    }

    playtest::Driver game{{.options = {.language = "en"}}};
};

TEST_F(QuestScreensTest, APetitionIsAcceptedFulfilledAndPaidOnce) {
    const Row quest = firstRow("target", "enemyAll", 12013);
    setNpcState(0, NPCState::MissionCanDispatch);
    setNpcTargetId(0, quest.integer("id"));
    // This guide quest makes the council turn the player away, and it has to be dropped before the
    // offer can be opened.
    acceptQuest(3, 11001);
    goHome();
    game.play("tap leagueBtn\n tap congressBtn\n tap npc0\n expect \"guide quests first\"");
    dropQuest(3);

    game.play("tap npc0\n read");
    // Cancelling only closes the offer: the marker stays, and the same petition can be read again.
    game.play("tap cancelButton\n expect not cancelButton\n expect npc0/offerMarker\n tap npc0\n read");
    game.play("tap confirmButton\n expect not npc0/offerMarker");
    // The count comes from the quest's own mission text, so the test still fulfils it exactly if
    // the table changes.
    for (int kill = 0; kill < Mission::parse(quest["mission"]).need; ++kill) addTargetkilledMonsterNum(1001);

    // With the purse empty, the coins after the claim are the reward alone.
    SetCoin(0);
    game.play("tap questListBtn\n tap HLTargetPanel/closeBtn\n expect npc0/doneMarker\n tap npc0\n read");
    game.play("tap confirmButton\n expect not npc0/doneMarker");
    EXPECT_EQ(GetCoin(), quest.number("rewardGold"));
    EXPECT_TRUE(getTargets().empty());
    EXPECT_EQ(getNpcState(0), NPCState::Idle);
}

TEST_F(QuestScreensTest, TheListClaimsAbandonsAndRefuses) {
    acceptQuest(3, 11001);
    acceptQuest(0, firstRow("target", "enemyAll", 12013).integer("id"));
    acceptQuest(5, 11003);
    // Reaching floor 10 completes quest 11003, which is why it can be claimed in the list below.
    player().maxPassLevel = 10;
    goHome();
    // The number is blank while a finished quest waits to be claimed. Once only the unfinished
    // guide quest is left, it shows 1.
    EXPECT_EQ(findPanel<HLRedDotTarget>()->targetNumText->text(), "");

    game.play(R"(tap topBar/targetBtn
                 tap target0/stateBtn
                 expect "cannot be given up"
                 tap target1/stateBtn
                 tap confirmButton
                 expect "2/6"
                 tap target2/stateBtn
                 tap confirmButton
                 expect "1/6"
                 tap HLTargetPanel/closeBtn)");
    EXPECT_EQ(GetGem(), questRow(11003).integer("rewardDiamond"));
    EXPECT_EQ(findPanel<HLRedDotTarget>()->targetNumText->text(), "1");
}

TEST_F(QuestScreensTest, BadgesReadTheNormalClimbAfterASideDungeon) {
    // Only the hut's record reaches 10. If the badge read that one, quest 11003 would count as
    // done and the number would be blank instead of 1.
    player().maxHutPassLevel = 10;
    acceptQuest(5, 11003);
    gameManager().gameType = SDConstants::GameType::Hut;
    goHome();
    EXPECT_EQ(findPanel<HLRedDotTarget>()->targetNumText->text(), "1");
}

TEST_F(QuestScreensTest, ANewMainTargetNeverStartsOnTheOldCount) {
    goHome();
    // These kills complete the first main target and are far more than zero, so a count carried
    // over to target 2 would show.
    for (int kill = 0; kill < 50; ++kill) addTargetkilledMonsterNum(1001);
    game.play("tap mainTargetBtn\n tap MainTargetDetail/stateBtn");
    HLMainTarget& bar = *findPanel<HLMainTarget>();
    EXPECT_EQ(bar.targetId, 2);
    EXPECT_FALSE(bar.isMissionDone);
    EXPECT_EQ(GetGem(), ReadFromCSV("mainTarget").findById(1).integer("rewardDiamond"));

    // The last target still shows the bar; finishing it leaves nothing to follow, and the bar
    // hides itself.
    bar.DEBUG_GotoXTarget(cat(HLMainTarget::MaxTargetNum));
    EXPECT_TRUE(bar.activeSelf());
    bar.DEBUG_FinishTargetBtnTapped();
    EXPECT_FALSE(bar.activeSelf());
}

TEST_F(QuestScreensTest, AnUnfinishedMainTargetLeadsToItsPanel) {
    // The position in this list is the value of the table's scene column, 0 to 5, so the order
    // matters. The table needs at least one main target for each of these values.
    const char* const panels[] = {"HLHirePanel",  "HLKnightsUpPanel",  "SDLevelSelect",
                                  "HLForgePanel", "HLDecorationPanel", "HLTargetPanel"};
    const Table targets = ReadFromCSV("mainTarget");
    player().kingdomLv = 3;
    for (int scene = 0; scene < std::ssize(panels); ++scene) {
        player().mainTargetID =
            std::ranges::find(targets, cat(scene), [](const Row& row) { return row["scene"]; })->integer("id");
        player().refreshMainTarget = true;
        goHome();
        game.play(cat("tap mainTargetBtn\n tap MainTargetDetail/stateBtn\n expect ", panels[scene]));
    }
}

TEST_F(QuestScreensTest, AchievementsThatCanBeClaimedComeFirstAndClaimedOnesLast) {
    player().maxPassLevel = 50;
    goHome();
    const auto order = [] {
        std::vector<int> ids;
        // Walks the children in their order in the scene, so the ids come out as the list shows
        // them.
        for (const auto* row : world().scenes().active().getAllInChildren<HLSingleAchieve>()) ids.push_back(row->id);
        return ids;
    };
    game.play("tap topBar/achieveBtn\n tap achieve102/claimBtn\n expect not achieve102/claimBtn");
    EXPECT_EQ(GetGem(), 2 * ReadFromCSV("achievement").findById(102).integer("rewardDiamond"));
    // The order is read only after the panel has been closed and opened again, when the claimed
    // 102 has moved to the end.
    game.play("tap HLAchievementPanel/closeBtn\n expect not HLAchievementPanel\n tap topBar/achieveBtn");
    const std::vector<int> ids = order();
    EXPECT_LT(std::ranges::find(ids, 101), std::ranges::find(ids, 103));
    EXPECT_EQ(ids.back(), 102);
    EXPECT_TRUE(world().scenes().active().getInChildren<HLSingleAchieve>()->isAchieveFinished);
}

TEST_F(QuestScreensTest, ARewardKnightSurvivesARevealThatIsCutShort) {
    player().newBestLevel = 200;
    // With no room for a knight the reward must stay unclaimed, so its flag remains 0 and the same
    // button works once there is room.
    setMaxKnightHireNum(0);
    goHome();
    game.play("tap activityBtn\n tap passLvRewardBtn\n tap passLv3");
    EXPECT_EQ(player().firstTimePassLvReward[3], 0);

    setMaxKnightHireNum(5);
    // The restart comes right after the tap, before the reveal is played out. Both the knight and
    // the claimed flag must already be saved by then, or the player would lose the knight or could
    // claim it twice.
    game.play("tap passLv3\n restart");
    ASSERT_EQ(GetHeroOwned().size(), 1);
    EXPECT_EQ(GetHeroOwned()[0]->lv, 3);
    EXPECT_EQ(player().firstTimePassLvReward[3], 1);
}

TEST_F(QuestScreensTest, TheWheelPaysThePrizeThatItStopsOn) {
    goHome();
    // Nine gems are one short of a spin, so the game asks instead of spinning, and cancelling
    // leaves the gems untouched.
    game.play("set playerData gem 9\n tap luckBtn\n tap gemSpinBtn\n tap cancelButton\n get playerData gem == 9");
    const HLLuckyPanel& wheel = panel<HLLuckyPanel>();
    for (int spin = 0; spin < 4; ++spin) {
        // Exactly one spin's price, so the gems afterwards are the prize alone.
        player().gem = 10;
        SetCoin(0);
        game.play("tap gemSpinBtn");
        ASSERT_TRUE(game.waitUntil([&] { return wheel.selectedAnim->activeSelf(); }, 3));
        // Each prize covers 60 degrees: a wheel resting at 130 gives 130 / 60 = 2 after
        // truncation. The angle is read once the selection mark is shown, when the wheel has
        // stopped.
        const Prize shown = wheelPrizes.at(static_cast<int>(wheel.wheelPanel->rotation) / 60);
        game.play("until okayButton 2\n tap okayButton\n expect not okayButton");
        EXPECT_EQ(GetGem(), shown.type == SignUpType::Gem ? shown.amount : 0);
        EXPECT_EQ(GetCoin(), Number(shown.type == SignUpType::Gold ? shown.amount : 0));
    }
}

TEST_F(QuestScreensTest, BadgesLightAtTheirThresholds) {
    game.jumpToScene("Backdrop");
    // The badge lights at 600 seconds; one second less leaves it dark.
    settings().employersRefreshTime = DateTime::now().addSeconds(-599).momentText();
    EXPECT_FALSE(lights<HLRedDotHire>());
    game.advanceClock(1);
    EXPECT_TRUE(lights<HLRedDotHire>());

    addMaterial(10022, 79);
    EXPECT_FALSE(lights<HLRedDotAltar>());
    addMaterial(10022, 1);
    EXPECT_TRUE(lights<HLRedDotAltar>());

    player().playerConsumeGemNum = 100;
    EXPECT_TRUE(lights<HLReddotChargeConsume>());
    // Marking the first consumption reward as collected puts the badge out, though the 100 gems
    // spent still count.
    settings().consumeGotState[0] = 1;
    EXPECT_FALSE(lights<HLReddotChargeConsume>());

    game.play("set dispatch WoodNum 9");
    EXPECT_FALSE(lights<HLRedDotExchange>());
    game.play("set dispatch WoodNum 10");
    EXPECT_TRUE(lights<HLRedDotExchange>());

    EXPECT_TRUE(lights<HLRedDotStore>());
    settings().randomGoodsRefreshTime = todayText();
    EXPECT_FALSE(lights<HLRedDotStore>());

    // Nothing changes between these calls, so the check itself alternates its answer. One more
    // call to it before this loop would turn the expected values round.
    for (const bool shown : {true, false, true}) EXPECT_EQ(lights<HLRedDotDeco>(), shown);
}

TEST_F(QuestScreensTest, OnlyThePlatformEditionReportsFloorsAndOnlyMilestonesUnlock) {
    // Writes the calls into one string, which shows their order as well as their number. The
    // percentage is ignored.
    struct Recorder : platform::GameServices {
        std::string calls;
        std::string playerId() const override { return "player"; }
        void reportScore(std::int64_t score, const std::string& board) override { calls += cat(board, score, " "); }
        void reportProgress(const std::string& id, double /*percent*/) override { calls += id + " "; }
    };
    device().gameServices = std::make_unique<Recorder>();
    for (const auto channel : {SDConstants::ChannelType::IOS, SDConstants::ChannelType::GP}) {
        gameManager().channelType = channel;
        for (const int floor : {60, 100}) {
            HLAchieveLead::submitAchievement(floor);
            HLAchieveLead::reportScore(floor);
        }
    }
    // Two channels and two floors run through the loop, but only one channel leaves a trace. Floor
    // 60 sends a score alone, while floor 100 also unlocks its achievement first.
    EXPECT_EQ(static_cast<Recorder&>(*device().gameServices).calls, "bestFloor60 floor100 bestFloor100 ");
}

}  // namespace
}  // namespace game
