/*
 * Runs the start-up's setup over new, altered and old saves, and checks what it fills in, converts
 * or leaves alone. The setup runs at every start, so much of this is about repeating it: a second
 * run must not undo what the player has done since the first. Tests call it directly after
 * changing a record, or reach it through a restart. The last ones check the table reader and the
 * number parser.
 */
#include <gtest/gtest.h>

#include "data/rules/data_manager.h"
#include "data/rules/repairs.h"
#include "data/rules/store/save_files.h"
#include "frame/rules/game_manager.h"
#include "support/game_test.h"
#include "support/saves.h"

namespace game {
namespace {

using namespace SDDataManager;

using RecordSetupTest = GameTest;

TEST_F(RecordSetupTest, ANewGameIsCompleteAndFurtherRunsChangeNothing) {
    const QVRPlayerData& p = player();
    EXPECT_EQ(GetCoin(), 2000);
    EXPECT_EQ((std::vector{p.heroesTeam.size(), p.statues.size(), p.employers.size(), p.goods.size(), p.npcs.size(),
                           p.relics.size(), p.jobs.size(), p.skillBuff.size(), settings().newTuts.size()}),
              (std::vector{6, 10, 9, 14, 8, 50, 6, 27, 30}));
    EXPECT_EQ(p.achievements.size(), ReadFromCSV("achievement").size());
    EXPECT_EQ(p.relics[49]->id, 10050);
    EXPECT_EQ(p.handhelds[0]->id, 9999);
    EXPECT_EQ(p.achievementDatas->ownEquip, 1);
    EXPECT_GT(p.league->unlockLvSoldier, 0);
    EXPECT_EQ(p.manaGiftEndTime, DateTime::now().addDays(7).momentText());
    EXPECT_EQ(settings().mainMissionProgress, 12001);
    EXPECT_EQ(settings().missionRefreshTime, "19700101000000");
    EXPECT_EQ(settings().fixEquipmentsBug, 1);

    // The whole saved text is compared, so a second setup that added, reset or reordered anything
    // would show.
    const std::string state = QVRDataManager::GetSavedData();
    restart();
    EXPECT_EQ(QVRDataManager::GetSavedData(), state);
}

// An empty purse alone does not bring the gold back: with the tutorial done, zero coins stay zero.
TEST_F(RecordSetupTest, StartingGoldReturnsOnlyBeforeTheHireTutorial) {
    for (const int tutorialDone : {0, 1}) {
        settings().tut_hire = tutorialDone;
        SetCoin(0);
        SetupDatas();
        EXPECT_EQ(GetCoin(), tutorialDone ? 0 : 2000);
    }
}

// A short list is not padded: its 25 ones give way to 30 zeros, so the old entries are lost. An
// entry beyond the usual number costs nothing.
TEST_F(RecordSetupTest, AShortListIsReplacedAndALongOneKept) {
    settings().fondGotState = std::vector(25, 1);
    settings().newFlagState = std::vector(31, 1);
    settings().Set_fondGotState();
    settings().Set_newFlagState();
    SetupDatas();
    EXPECT_EQ(settings().fondGotState.items(), std::vector(30, 0));
    EXPECT_EQ(settings().newFlagState.items(), std::vector(31, 1));
}

TEST_F(RecordSetupTest, BuildingsBoughtBeforeTheWallStay) {
    player().decorations->GardenLv = 2;
    player().dimension = 1;
    SetupDatas();
    EXPECT_EQ(player().decorations->GardenLv, 2);

    // The second run finds the same records with only this switch changed.
    SDGameManager::Instance().DEBUG_KEEP_SIX_KNIGHT = true;
    SetupDatas();
    EXPECT_EQ(player().decorations->WallLv, 1);
    EXPECT_EQ(player().decorations->TheaterLv, 0);
    EXPECT_EQ(player().league->maxKnightNum, 6);
}

// Amounts that were integers in the save come out as text in the fields whose names start with n_.
TEST_F(RecordSetupTest, AnOldIntegerSaveIsConvertedWhole) {
    restartFromSave(saveFixture("integer_save"));
    const QVRPlayerData& p = player();
    EXPECT_EQ(p.n_coin, "1234");
    EXPECT_EQ(p.n_elfStone, "56");
    EXPECT_EQ(p.employers[0]->n_employerExp, "77");
    EXPECT_EQ(p.employers[1]->n_employerExp, "88");
    EXPECT_EQ(p.heroesOwned[0]->n_exp, "900");
    EXPECT_EQ(p.heroesOwned[0]->n_hpPotionAdd, "15");

    // The hero's index is part of the keys of its sub-records, so index 2 leads to
    // heroEquipedArmor2.
    EXPECT_EQ(p.heroesOwned[0]->index, 2);
    EXPECT_EQ(p.armors[0]->index, 1);
    EXPECT_EQ(p.heroesOwned[0]->equipedArmor->Key, "heroEquipedArmor2");
    EXPECT_EQ(p.heroesOwned[0]->equipedArmor->equipId, 110305);
    EXPECT_EQ(p.equipments.size(), 10);

    // Besides the conversion, the setup brings the lists to the sizes of a new game, 8 npcs and 50
    // relics.
    EXPECT_EQ(p.mainTargetID, 93);
    EXPECT_EQ(p.npcs[0]->state, 0);
    EXPECT_EQ(p.targets[0]->id, 12010);
    EXPECT_EQ(p.npcs.size(), 8);
    EXPECT_EQ(p.relics.size(), 50);
    EXPECT_TRUE(p.relics[0]->isOwned);
    EXPECT_EQ(p.unlockedChapter, 2);
    EXPECT_EQ(settings().tut_altar, 1);
}

TEST_F(RecordSetupTest, OldPreferenceEntriesAreCopiedOnce) {
    // The start has already run the setup, so the records are reset before it can take the old
    // entries.
    ResetDatas();
    device().preferences.setInt("signUpTimes", 4);
    device().preferences.setInt("seatUnlocked3", 1);
    device().preferences.setString("lastLoginTime", "20180101");
    SetupDatas();
    EXPECT_EQ(settings().seatUnlocked[3], 1);
    EXPECT_EQ(settings().lastLoginTime, "20180101");
    // Moves the record away from the old entry, which still says 4; a second copy would turn the 5
    // back into 4.
    ++settings().signUpTimes;
    SetupDatas();
    EXPECT_EQ(settings().signUpTimes, 5);
}

// The upgrade counts as a star: lv 1 plus one upgrade makes two and leaves the tutorial open, lv 2
// plus one makes three and ends it.
TEST_F(RecordSetupTest, OneKnightEndsTheTutorialsFromThreeStars) {
    const auto hero = openRecord<QVRHeroData>("hero1");
    player().heroesOwned.push_back(hero);
    hero->starNumUpgradeTimes = 1;
    for (const int rarity : {1, 2}) {
        hero->lv = rarity;
        fixTutBug();
        EXPECT_EQ(settings().tut_hire, rarity - 1);
    }
}

TEST_F(RecordSetupTest, OnlyTheRegularTablesAreCachedAndAllOfThemLoad) {
    const Row* armor = ReadFromCSV("armor").begin();
    runFor(3);
    EXPECT_EQ(ReadFromCSV("armor").begin(), armor);
    // The first table is held while the second is read. Were it freed, the second could get the
    // same address and pass for a cached one.
    const Table careers = ReadFromCSV("CareerUnlock");
    EXPECT_NE(ReadFromCSV("CareerUnlock").begin(), careers.begin());
    EXPECT_FALSE(ReadAnimFromCSV("knightAnim8").empty());
    EXPECT_ANY_THROW(ReadFromCSV("noSuchTable"));
}

// A cell counts as a whole or not at all: 12a does not give 12, nor 1.5 give 1. 2147483648 is one
// above the largest int and gives zero rather than the limit.
TEST(GetIntegerTest, ReadsWholeNumbersAndGivesZeroForAnythingElse) {
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-3", -3},        {"1.5", 0}, {"ten", 0},
                                                 {"", 0},    {"2147483648", 0}, {"12a", 0}};
    for (const auto& [cell, value] : cases) EXPECT_EQ(getInteger(cell), value) << cell;
}

}  // namespace
}  // namespace game
