/*
 * Checks how stacks are merged, emptied and moved between refine levels, with restarts where the
 * result must also survive a reload.
 */
#include "inventory/rules/item_stacks.h"

#include <gtest/gtest.h>

#include "quests/rules/achievements.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace SDDataManager;

using ItemStacksTest = GameTest;

TEST_F(ItemStacksTest, EqualCopiesMergeAndAFreedIndexIsReused) {
    addArmor(7, 1, 0, 2, 1);
    addArmor(7, 1, 0, 2, 1);
    // A different refine level keeps this copy out of the first stack.
    addArmor(7, 1, 1, 2, 1);
    EXPECT_EQ(GetAllArmors()[0]->num, 2);
    // Asking for 5 of 2 copies removes the stack and leaves no negative count.
    sellArmor(7, 0, 5);
    addArmor(8, 3, 0, 1, 1);
    restart();
    ASSERT_EQ(GetAllArmors().size(), 2);
    EXPECT_EQ(GetAllArmors()[1]->Key, "armor1");
    EXPECT_EQ(GetAllArmors()[1]->num, 1);
}

TEST_F(ItemStacksTest, RefiningMovesAnOwnedCopyAndNeverMakesOne) {
    const int owned = getAchievementDataByType("ownEquip");
    addStoneUpLv(7, 0);
    EXPECT_TRUE(GetAllStones().empty());
    addStone(7, 4, 0, 2, 1);
    // The moved copy keeps level 4 and type 2; just the refine level changes.
    addStoneUpLv(7, 0);
    ASSERT_EQ(GetAllStones().size(), 1);
    const QVRStoneData& stone = *GetAllStones()[0];
    EXPECT_EQ((std::vector<int>{stone.lv, stone.upLv, stone.stoneType, stone.num}), (std::vector{4, 1, 2, 1}));
    EXPECT_EQ(getAchievementDataByType("ownEquip"), owned + 2) << "the refined copy counts as owned again";
}

TEST_F(ItemStacksTest, StacksBeyondThe199thKeepKeysOfTheirOwn) {
    // Each stack holds as many potions as its id, so two stacks sharing a key would show a wrong
    // number.
    for (int id = 1; id <= 202; ++id) addPotion(id, true, id);
    restart();
    for (const int id : {199, 200, 201, 202}) EXPECT_EQ(getPotionNum(id), id);
}

TEST_F(ItemStacksTest, AStackThatRanOutStartsAgainFromNothing) {
    addMaterial(10001, 2);
    consumeMaterial(10001, 3);
    EXPECT_TRUE(getMaterials().empty());
    // A remembered shortfall of one would give 3 here instead of 4.
    addMaterial(10001, 4);
    EXPECT_EQ(getMaterialNum(10001), 4);
}

}  // namespace
}  // namespace game
