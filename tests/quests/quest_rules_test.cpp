/*
 * Checks how a quest row becomes a QuestSheet, and how quests are accepted, claimed and offered by
 * the council. Sheets are read either from the real tables or from a small row built here, and
 * they take their live progress from the player state that a test sets up first. The council tests
 * also set the clock, because both the renewal and the choice of quest depend on it.
 */
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "quests/rules/achievements.h"
#include "quests/rules/council.h"
#include "quests/rules/quest_records.h"
#include "quests/rules/quest_sheet.h"
#include "support/game_test.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::NPCState;
using QuestRulesTest = GameTest;

Row itemsQuest(const std::string& mission) {
    // Each number is the position of that column's value in the list returned below, so the two
    // must be changed together.
    const Row::Columns columns{
        {"type", 0}, {"mission", 1}, {"description", 2}, {"rewardGold", 3}, {"rewardDiamond", 4}};
    return {std::make_shared<Row::Columns>(columns), {"items", mission, "GOAL_material", "100", "3"}};
}

QuestSheet sheetOf(const std::string& mission, QuestReader reader) {
    QuestSheet sheet;
    sheet.readQuest(itemsQuest(mission), reader, 99);
    return sheet;
}

TEST_F(QuestRulesTest, EachReaderKnowsItsOwnKindsOfLiveProgress) {
    addMaterial(10001, 2);
    player().maxPassLevel = 12;
    player().kingdomLv = 1;
    addSoldier(1, 3);
    // Each mission stands beside the earliest reader that can judge it. The comparison below
    // relies on the declared order of QuestReader: passLv, for example, is done for Council, List
    // and MainTarget but not for Stock.
    const std::pair<const char*, QuestReader> firstToKnow[] = {{"material,10001,2", QuestReader::Stock},
                                                               {"passLv,0,12", QuestReader::Council},
                                                               {"unlockJobs,0,1", QuestReader::List},
                                                               {"ownKnightStarNum,3,1", QuestReader::MainTarget}};
    for (const auto& [mission, first] : firstToKnow) {
        for (const auto reader :
             {QuestReader::Stock, QuestReader::Council, QuestReader::List, QuestReader::MainTarget}) {
            EXPECT_EQ(sheetOf(mission, reader).isMissionDone, reader >= first) << mission;
        }
    }
}

TEST_F(QuestRulesTest, EveryRowOfBothTablesHasCompleteTexts) {
    for (const auto& [table, reader] :
         {std::pair("target", QuestReader::List), {"mainTarget", QuestReader::MainTarget}}) {
        for (const Row& row : ReadFromCSV(table)) {
            QuestSheet sheet;
            sheet.readQuest(row, reader, 0);
            const std::string texts = sheet.targetDes + sheet.targetDialog + sheet.targetDialogComplete;
            // A brace left in the joined texts means that a placeholder was not filled in.
            EXPECT_TRUE(!sheet.targetDes.empty() && texts.find('{') == std::string::npos) << row["id"] << texts;
        }
    }
}

TEST_F(QuestRulesTest, AClaimTakesTheItemsAndIsSavedTogetherWithItsReward) {
    addMaterial(10001, 7);
    addToTargetList(1, "material", 10001, "items", 0);
    addToTargetList(2, "coucilTarget", 0, "coucilTarget", 1);
    // The doubled coins need a start time as well as the state. They turn the row's 100 gold into
    // 200, while the 3 diamonds stay 3.
    settings().doubleCoinState = 1;
    settings().doubleCoinStartTime = nowText();
    SetCoin(0);

    const QuestSheet sheet = sheetOf("material,10001,5", QuestReader::List);
    EXPECT_EQ(sheet.progressCount(), "5/5");
    sheet.claimQuest(0);
    // Nothing is saved here, so whatever the checks below find must have been written by the claim
    // itself: 7 - 5 = 2 materials left, slot 0 empty, and one step for the quest in slot 1 that
    // counts finished quests.
    restartWithoutSaving();

    EXPECT_EQ(GetCoin(), Number(200));
    EXPECT_EQ(GetGem(), 3);
    EXPECT_EQ(getMaterialNum(10001), 2);
    EXPECT_FALSE(getTarget(0));
    EXPECT_EQ(getTargetProgressNum(1), 1);
    EXPECT_EQ(getAchievementDataByType("finishTarget"), 1);
}

TEST_F(QuestRulesTest, ASlotNeverTakesASecondQuest) {
    acceptQuest(3, 11001);
    addTargetkilledMonsterNum(1001);
    // Accepting again must not reset the kill already counted in slot 3. The call after it names
    // an empty slot, yet the number of quests stays at one.
    acceptQuest(3, 11001);
    acceptQuest(4, 1);
    EXPECT_EQ(getTargets().size(), 1);
    EXPECT_EQ(getTargetProgressNum(3), 1);
}

TEST_F(QuestRulesTest, TheCouncilFillsOnlyIdleSlotsAndOnlyEveryThirtySeconds) {
    setClock({2019, 12, 31, 23, 0, 0});
    council::renewIfDue();
    const int standingOffer = getNpcs()[1]->targetId;
    // Only slot 0 is made idle, so the next renewal may fill it while the offer in slot 1 has to
    // stand.
    dropQuest(0);

    setClock({2019, 12, 31, 23, 0, 29});
    council::renewIfDue();
    EXPECT_EQ(getNpcState(0), NPCState::Idle);

    setClock({2019, 12, 31, 23, 0, 30});
    council::renewIfDue();
    const std::vector<Row> candidates = council::getTargetsData();
    // The digits are the clock's month, day, hour, minute and second, 12 31 23 00 30, followed by
    // a 0. The value is too large for an int, and the cast keeps its low 32 bits, so the seed must
    // be narrowed in just this way to draw the same candidate.
    Random clockSeeded(static_cast<int>(12'312'300'300LL));
    EXPECT_EQ(getNpcState(0), NPCState::MissionCanDispatch);
    EXPECT_EQ(getNpcs()[0]->targetId,
              candidates.at(clockSeeded.range(0, static_cast<int>(candidates.size()))).integer("id"));
    EXPECT_EQ(getNpcs()[1]->targetId, standingOffer);
    EXPECT_EQ(getNpcState(3), NPCState::Idle);
}

TEST_F(QuestRulesTest, FloorsPastTheTableGetThePetitionsOfItsLastFloor) {
    player().maxPassLevel = 500;
    const auto atTheTop = council::getTargetsData().size();
    player().maxPassLevel = 2000;
    EXPECT_GT(atTheTop, 1U);
    EXPECT_EQ(council::getTargetsData().size(), atTheTop);
}

}  // namespace
}  // namespace game
