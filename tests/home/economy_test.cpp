/*
 * Pins how gold, gems, best floors, the doubling of gold and castle experience change, and what
 * else such a change records. The tests work through the global player, settings and game manager,
 * so later calls in a test build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "frame/rules/game_manager.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "knights/rules/careers.h"
#include "quests/rules/achievements.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::GameType;

using EconomyTest = GameTest;

TEST_F(EconomyTest, GoldIgnoresSignsStopsAtZeroAndCountsOnlySmallGains) {
    SetCoin(0);
    AddCoin(-999'999'999);
    // Both amounts reach the purse, the first without its sign, but earnGold counts only the one
    // just below a billion.
    AddCoin(1'000'000'000);
    EXPECT_EQ(GetCoin(), 1'999'999'999);
    EXPECT_EQ(getAchievementDataByType("earnGold"), 999'999'999);
    SubCoin(Number("1 T"));
    EXPECT_EQ(player().n_coin, "0");
}

TEST_F(EconomyTest, GemsAreSavedAtOnceAndCountAsSpentOnlyInsideTheWindow) {
    const DateTime windowEnd = DateTime::parseMoment(player().gemConsumEndTime);
    ChangeGem(60);
    // One second on either side of the window's end: only the 50 inside it count as spent, while
    // the balance falls to 60 - 50 - 30 = -20. The restart skips saving, so these values must have
    // been saved by the changes themselves.
    setClock(windowEnd.addSeconds(-1));
    ChangeGem(-50);
    setClock(windowEnd.addSeconds(1));
    ChangeGem(-30);
    restartWithoutSaving();
    EXPECT_EQ(GetGem(), -20);
    EXPECT_EQ(player().playerConsumeGemNum, 50);
    EXPECT_EQ(getAchievementDataByType("earnGem"), 60);
}

TEST_F(EconomyTest, EachKindOfRunKeepsItsOwnBestFloor) {
    for (const GameType type : {GameType::Normal, GameType::Hut, GameType::Mountain, GameType::DimensionBoss}) {
        SDGameManager::Instance().gameType = type;
        SetMaxPassLevel(10 + static_cast<int>(type));
        SetNewBestLevel(10 + static_cast<int>(type));
    }
    // The run type is still DimensionBoss here, yet both getters answer with the best of the
    // normal climb. A different number per type would betray a write to the wrong field.
    EXPECT_EQ(GetMaxPassLevel(), 10);
    EXPECT_EQ(GetNewBestLevel(), 10);
    EXPECT_EQ(player().maxHutPassLevel, 11);
    EXPECT_EQ(player().maxMountainPassLv, 12);
}

TEST_F(EconomyTest, DoubleGoldEndsAfterItsPeriodOrWithAnUnreadableStart) {
    const auto ratioWithStart = [](const std::string& start) {
        settings().doubleCoinState = 1;
        settings().doubleCoinStartTime = start;
        return getDoubleCoinRatio();
    };
    const auto ago = [](int span) { return DateTime::now().addSeconds(-span).momentText(); };
    EXPECT_EQ(ratioWithStart(ago(86'398)), 2);
    // The period is 86'400 seconds, one day, and the moment it is complete no longer doubles.
    EXPECT_EQ(ratioWithStart(ago(86'400)), 1);
    EXPECT_EQ(ratioWithStart("junk"), 1);
    EXPECT_EQ(settings().doubleCoinState, 0);
    SDGameManager::Instance().channelType = SDConstants::ChannelType::ADSONLY;
    EXPECT_EQ(ratioWithStart(ago(600)), 1);
}

TEST_F(EconomyTest, BuildingsRaiseTheCastleAndUnlockCareers) {
    const Table levels = ReadFromCSV("decoration");
    // Exactly the first row's experience reaches the next level, with none left over.
    addMainCastleExp(levels[0].integer("allExp"));
    EXPECT_EQ(getMainCastleLevel(), levels[1].integer("castleLv"));
    EXPECT_EQ(getMainCastleNextLevelCurrExp(), 0);
    EXPECT_LT(std::ssize(getUnlockedCareers()), careerCount);

    player().decorations->MainCastleExp = 0;
    for (int step = 0; step < buildingCount * 30; ++step) {
        upgradeDecoLv(static_cast<SDConstants::BuildingType>(step % buildingCount));
    }
    checkCareerUnlocked();
    EXPECT_EQ(player().decorations->MainCastleExp, 4650);
    EXPECT_EQ(getMainCastleLevel(), 30);
    EXPECT_EQ(getMainCastleNextLevelReqExp(), 0);
    EXPECT_EQ(std::ssize(getUnlockedCareers()), careerCount);
}

}  // namespace
}  // namespace game
