/*
 * Exercises the quest and achievement counters through the rule functions alone, without opening a
 * screen. Two tests put quests into numbered slots, report events such as kills, forging or
 * purchases, and read the count back by slot; the third feeds running totals by type name. Events
 * name no slot, so one event can move several quests at once.
 */
#include "quests/rules/quest_records.h"

#include <gtest/gtest.h>

#include <climits>

#include "quests/rules/achievements.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace SDDataManager;

using QuestRecordsTest = GameTest;

TEST_F(QuestRecordsTest, DeedsCountForEveryQuestThatMatches) {
    const std::tuple<const char*, const char*, int, int> quests[] = {
        {"enemyAll", "", 0, 2},
        {"enemy", "", 1001, 1},
        {"killBoss", "", 20, 0},
        {"forge", "handheldAll", 0, 10},
        {"forgeWeapon", "forgeKnife", 2, 1},
        {"hireKnight", "", 0, 2},
        {"hireAngle", "", 0, 1},
    };
    // The slot numbers follow the order of the array, and the loop after the restart counts
    // through them again, so both loops must walk the same rows.
    int slot = 0;
    for (const auto& [type, kind, id, progress] : quests) addToTargetList(1, kind, id, type, slot++);
    player().mainTarget->missionType = "enemyAll";

    for (const int enemy : {1001, 1002}) addTargetkilledMonsterNum(enemy);
    addTargetkilledBossNum(10);
    for (const char* kind : {"handheldAll", "armorAll"}) addTargetForgeNum(kind, 10);
    // Only the pair 1, 2 fits the forgeKnife quest with id 2; the others miss by level or by
    // weapon, which leaves its count at 1.
    for (const auto& [weapon, level] : {std::pair{1, 2}, {1, 3}, {0, 2}}) addTargetForgeWeaponNum(weapon, level, 1);
    for (const int career : {0, 8}) addCareerHireNum(getCareerHireType(career));

    restart();
    slot = 0;
    for (const auto& [type, kind, id, progress] : quests) EXPECT_EQ(getTargetProgressNum(slot++), progress) << type;
    EXPECT_EQ(getMainTargetProgressNum(), 2);
}

TEST_F(QuestRecordsTest, ASlotStartsAfreshWithItsNextQuest) {
    addToTargetList(11001, "", 0, "buy", 3);
    addTargetBuyNum();
    EXPECT_FALSE(checkIfPlayerFinishGuideTarget());
    removeTargetFromTargetList(3);
    EXPECT_TRUE(checkIfPlayerFinishGuideTarget());
    addToTargetList(11002, "", 0, "buy", 3);
    EXPECT_EQ(getTargetProgressNum(3), 0);
}

TEST_F(QuestRecordsTest, FightForceKeepsItsPeakAndEarnedGoldNeverOverflows) {
    for (const int force : {5000, 3000}) addAchievementDataByType("ownKnightFightForce", force);
    // The second amount would pass INT_MAX by one. The expected total stays at INT_MAX - 10, so
    // such an addition is dropped whole and not cut down to fit.
    for (const int gold : {INT_MAX - 10, 11}) addAchievementDataByType("earnGold", gold);
    EXPECT_EQ(getAchievementDataByType("ownKnightFightForce"), 5000);
    EXPECT_EQ(getAchievementDataByType("earnGold"), INT_MAX - 10);
}

}  // namespace
}  // namespace game
