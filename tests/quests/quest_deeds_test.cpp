// Every kind of quest, main target and achievement: advanced by the deed itself, by taps, and then claimed.

#include <gtest/gtest.h>

#include "home/rules/currencies.h"
#include "playtest/driver.h"
#include "playtest/items.h"
#include "playtest/tutorials.h"
#include "quests/rules/achievements.h"
#include "quests/rules/quest_records.h"
#include "quests/views/targets/main_target.h"

namespace game {
namespace {

using namespace SDDataManager;

// One thing that a player can do, together with all that it should complete. The words are looked
// up in the game's own tables, so goals and rewards are not repeated here.
struct Deed {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* name;
    /// What it must complete: mission words of quests and of one main target, and kinds of achievement.
    std::vector<std::string> quests;
    // Empty if the deed completes no main target; the steps for it are then skipped.
    std::string mainTarget;
    std::vector<std::string> achievements;
    // Commands played from the home scene once everything has been taken on. It may end on any
    // panel, as the test loads the home scene again afterwards.
    const char* script;
};

// GoogleTest finds this by the type's namespace and prints the name where it would otherwise dump
// the struct's bytes.
void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

// A deed need not fill every list: Mining has only a main target, and ComingBackNextDay has only
// an achievement, reached by putting the clock on by 86,400 seconds, one day. A script must do at
// least the one step that takeOn leaves open for each word listed.
const Deed deeds[] = {
    {"Climbing",
     {"enemyAll", "enemy", "killBoss", "passLv"},
     "killBoss",
     {"killEnemy", "killBoss", "passLv", "usePotion", "finishTarget", "earnGold"},
     R"(
        knight 1 5
        item potion 10001
        set playerData newBestLevel 10
        tap gameStartBtn
        tap block1
        until fightBtn
        tap fightBtn
        until attackBtn
        tap potionBtn
        tap HLPotionPanel/cell0
        tap useBtn
        wait 0.5
        tap heroes/optionSign
        tap autoBattleBtn
        until chest1 300
        tap chest1
        until "11F")"},
    {"Forging",
     {"handheldAll", "armorAll", "stoneAll", "potionAll", "potion"},
     "forgeSword",
     {"forgeEquip", "forgePotion", "ownEquip"},
     R"(
        set playerData kingdomLv 7
        set playerData handheldUnlockedNum 40
        tap forgeBtn
        tap HLForgePanel/upgradeBtn
        tap confirmButton
        tap HLForgePanel/handheldBtn
        until "Highest recipe level: 2"
        tap levelUpBtn
        tap produceBtn
        keep-tapping repeatForgeBtn mainTarget targetNum == 1
        until HLForgeSuccess
        tap HLForgeSuccess/closeBtn
        tap HLForgePanel/armorBtn
        tap produceBtn
        until HLForgeSuccess
        tap HLForgeSuccess/closeBtn
        tap HLForgePanel/stoneBtn
        tap produceBtn
        until HLForgeSuccess
        tap HLForgeSuccess/closeBtn
        tap HLForgePanel/potionBtn
        tap levelDownBtn
        tap levelDownBtn
        tap produceBtn
        keep-tapping repeatForgeBtn achievementData forgePotion == 35)"},
    {"HiringAnArcher", {"hire"}, "hireArcher", {"ownKnight"}, R"(
        tap leagueBtn
        tap HLLeague/hireBtn
        set Employer1 employerId 300001
        tap HLHirePanel/closeBtn
        tap HLLeague/hireBtn
        tap employer0/employerBtn
        tap employerDetailPanel/hireBtn)"},
    {"HiringARareKnight", {}, "hireRarity", {}, "include steps/five-star-hire.play"},
    {"HiringAStrongKnight", {}, "ownKnightPower", {}, "include steps/five-star-hire.play"},
    {"Equipping", {}, "", {"ownKnightFightForce"}, R"(
        include steps/five-star-hire.play
        item armor 100505
        scene HomeScene
        tap leagueBtn
        tap HLLeague/knightBtn
        tap HLKnightManagePanel/cell0
        tap autoEquipBtn)"},
    {"HiringAKnightWithStars", {}, "ownKnightStarNum", {}, "include steps/five-star-hire.play"},
    {"Training", {"trainKnight"}, "ownKnightLevel", {}, R"(
        knight 0 5
        knight 0 4
        set hero1 n_exp 0
        tap leagueBtn
        tap HLLeague/trainBtn
        tap knightSlot
        tap SDHeroesSelect/cell0
        tap slot0/addBtn
        tap SDHeroesSelect/cell0
        tap HLKnightsUpPanel/startBtn
        tap confirmButton
        until okayButton 20)"},
    {"Shopping", {"buy"}, "coucilTarget", {"earnGem"}, "tap merchantBtn\n tap good12/buyBtn"},
    {"Building",
     {"castleLv"},
     "castleLv",
     {"castleLv"},
     "tap leagueBtn\n tap HLLeague/upgradeBtn\n tap autoUpgradeBtn\n wait 3"},
    {"RaisingTheKingdom", {"unlockJobs"}, "unlockJobs", {}, R"(
        set playerData newBestLevel 20
        tap kingdomBtn
        tap upgradeKindomLvBtn)"},
    {"Mining", {}, "upgradeWood", {}, "tap minesBtn\n tap woodMission/unlockBtn"},
    {"Trading", {"material"}, "exchangeMaterial", {}, R"(
        set dispatch WoodNum 1000
        tap minesBtn
        tap HLDispatchPanel/exchangeBtn
        tap ratioBtn
        tap offer0/exchangeBtn)"},
    {"ComingBackNextDay", {}, "", {"login"}, "clock 86400"},
};

// Finds the first row, in table order, that asks for the given word. Quest tables hold it as the
// kind within their mission text, the achievement table in a column of its own. The row is
// returned by value, so it does not depend on the table that was read.
Row firstRowOf(const char* table, const std::string& word) {
    for (const Row& row : ReadFromCSV(table)) {
        if ((row.has("mission") ? Mission::parse(row["mission"]).kind : row["achieveType"]) == word) return row;
    }
    // A misspelt word in the list of deeds ends up here and names itself, so it cannot pass as a
    // deed with nothing to check.
    throw std::runtime_error(cat(table, " has no row for ", word));
}

// How many steps the quest's mission asks for, taken from the same text as its kind.
int needOf(const Row& quest) {
    return Mission::parse(quest["mission"]).need;
}

// Each deed gets a new game, so counters, money and claimed rewards do not carry over from one to
// the next.
class QuestDeedsTest : public testing::TestWithParam<Deed> {
protected:
    /// Whatever is counted is left one deed short.
    void takeOn(const Deed& deed) {
        // Quests take neighbouring slots in the order listed: the four of Climbing go into slots 3
        // to 6.
        for (int slot = 0; slot < std::ssize(deed.quests); ++slot) {
            const Row quest = firstRowOf("target", deed.quests[slot]);
            acceptQuest(firstSlot + slot, quest.integer("id"));
            // One below the goal, so that a single further step completes it.
            getTarget(firstSlot + slot)->targetNum = needOf(quest) - 1;
            // Shows that the quest is still open beforehand; otherwise the claim later on would
            // prove nothing about the deed.
            ASSERT_FALSE(isQuestDone(quest.integer("id"), firstSlot + slot, QuestReader::List)) << deed.quests[slot];
        }
        for (const std::string& kind : deed.achievements) {
            const int goal = firstRowOf("achievement", kind).integer("achieveNum");
            // The call adds to the count, so the present value is taken off first: with a goal of
            // 10 and a count of 3 it adds 6, which gives 9.
            addAchievementDataByType(kind, goal - 1 - getAchievementDataByType(kind));
            ASSERT_LT(getAchievementDataByType(kind), goal) << kind;
        }
        if (deed.mainTarget.empty()) return;
        const Row target = firstRowOf("mainTarget", deed.mainTarget);
        // The bar belongs to the home screen, so the home scene has to be loaded before this is
        // called.
        HLMainTarget& bar = *findPanel<HLMainTarget>();
        // Has to come before the count is set, since it changes which target is the current one.
        bar.DEBUG_GotoXTarget(target["id"]);
        player().mainTarget->targetNum = needOf(target) - 1;
        // The bar does not follow a count that is written straight into the record, so it is set
        // up again before its done flag is read.
        bar.initMainTarget(false);
        ASSERT_FALSE(bar.isMissionDone);
    }

    // Empties both balances, plays the claim and compares what is there afterwards with the table
    // row. The ratio multiplies only the gems: 1 for quests and main targets, 2 for achievements.
    void expectPayment(const Row& row, int gemRatio, const std::string& claim) {
        SetCoin(0);
        player().gem = 0;
        game.play(claim);
        EXPECT_EQ(Number::ConvertNumberToInt(GetCoin()), row.integer("rewardGold")) << "row " << row["id"];
        EXPECT_EQ(GetGem(), row.integer("rewardDiamond") * gemRatio) << "row " << row["id"];
    }

    static constexpr int firstSlot = 3;
    // English, because scripts also wait for shown texts such as "Highest recipe level: 2".
    playtest::Driver game{{.options = {.language = "en"}}};
};

TEST_P(QuestDeedsTest, CompletesWhatAsksForItAndIsPaidOnce) {
    const Deed& deed = GetParam();
    playtest::skipTutorials(game);
    // Money for the deeds that cost something; what is left does not disturb the payment checks,
    // which start from zero.
    game.play("set playerData n_coin 9000000\n set playerData gem 500\n scene HomeScene\n wait 1");
    // A failed ASSERT inside takeOn leaves only that function; this check ends the test as well.
    ASSERT_NO_FATAL_FAILURE(takeOn(deed));
    // Forging needs materials: 300 of each id from 10001 to 10020. Other deeds start without them.
    if (deed.mainTarget.starts_with("forge")) {
        for (int material = 10001; material <= 10020; ++material) playtest::giveItems("material", material, 300);
    }
    game.play(deed.script);

    // Loads the home scene anew, which puts away whatever the script left open.
    game.play("scene HomeScene\n tap topBar/targetBtn");
    for (const std::string& word : deed.quests) {
        // Each claim taps the first entry, so a claimed quest must make way for the next finished
        // one. The rewards are compared in the order of deed.quests, so that order has to match
        // the list on screen.
        expectPayment(firstRowOf("target", word), 1,
                      "tap target0/stateBtn\n tap confirmButton\n expect not confirmButton");
    }
    // This text must be the same whether the deed had five quests or none, so it is checked after
    // the last claim.
    game.play("expect \"0/6\"\n tap HLTargetPanel/closeBtn\n tap topBar/achieveBtn");
    for (const std::string& kind : deed.achievements) {
        const Row row = firstRowOf("achievement", kind);
        // The button's name carries the row's id, so its absence after the tap shows that this
        // very reward cannot be claimed twice.
        const std::string button = cat("achieve", row["id"], "/claimBtn");
        expectPayment(row, 2, cat("tap ", button, "\n expect not ", button));
    }
    if (deed.mainTarget.empty()) return;
    const Row target = firstRowOf("mainTarget", deed.mainTarget);
    // Closes the achievement panel first, since the main target's button lies on the home screen
    // behind it.
    expectPayment(target, 1, "tap HLAchievementPanel/closeBtn\n tap mainTargetBtn\n tap MainTargetDetail/stateBtn");
    // Claiming moves on by exactly one target, so the next one must not be claimed along with it.
    EXPECT_EQ(player().mainTargetID, target.integer("id") + 1);
}

// Names each run after its deed, as in
// Each/QuestDeedsTest.CompletesWhatAsksForItAndIsPaidOnce/Mining, so that one deed can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Each, QuestDeedsTest, testing::ValuesIn(deeds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
