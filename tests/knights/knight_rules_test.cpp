/*
 * Checks the rules that turn a knight's record into stats, levels, team places and fight force.
 * Knights are added under small keys, and teams, equipment and lists refer to them by those keys,
 * with 0 for an empty place. Many expected figures are fixed numbers, so a change of formula or
 * rounding fails here even if the code still agrees with itself. Several tests restart in the
 * middle, because the rules must give the same answers after a reload.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/world.h"
#include "frame/rules/game_manager.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/skill_temples.h"
#include "knights/rules/basic_property.h"
#include "knights/rules/careers.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/teams.h"
#include "quests/rules/achievements.h"
#include "support/game_test.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::CareerType;
using testing::ElementsAre;

using KnightRulesTest = GameTest;

// Joins four stats into one text, so a failed comparison shows all of them at once.
std::string mainStats(const StatBlock& stats) {
    const auto digits = &Number::ConvertNumberToString;
    return cat(digits(stats.HP), " ", digits(stats.STR), " ", digits(stats.MGDamage), " ", digits(stats.MP));
}

StatBlock liveStats(CareerType career, int level, int stars, int wakings, const BaseStats& values) {
    ROHeroData base{values};
    base.starNum = stars;
    base.name = "Soldier";
    StatBlock stats;
    stats.initHeroData(career, level, base, wakings);
    return stats;
}

std::vector<int> keysOf(const std::vector<Knight>& knights) {
    std::vector<int> keys;
    for (const Knight& knight : knights) keys.push_back(knight->hashCode);
    return keys;
}

TEST_F(KnightRulesTest, LiveStatsFollowLevelStarsWakingsTemplesAndRelics) {
    const BaseStats base{.hp = 20, .str = 3, .mp = 5};
    EXPECT_EQ(mainStats(liveStats(CareerType::Soldier, 10, 2, 0, base)), "143 36 0 12");
    // Each waking adds the unwoken figure once more: two wakings turn 143 into 3 * 143 = 429 and
    // 36 into 108.
    EXPECT_EQ(mainStats(liveStats(CareerType::Soldier, 10, 2, 2, base)), "429 108 0 36");
    EXPECT_EQ(liveStats(CareerType::Soldier, 10, 7, 0, base).MP, 12 * 20);
    EXPECT_EQ(liveStats(CareerType::Thief, 11, 1, 0, base).DODGE, 0) << "a half goes to the even neighbour";
    // Here the half is 1.5, so the even neighbour lies above, while 0.5 went down to 0.
    EXPECT_EQ(liveStats(CareerType::Thief, 31, 1, 0, base).DODGE, 2);

    addTempleLevelByType(0, static_cast<int>(TempleType::Hp));
    addTempleLevelByType(0, static_cast<int>(TempleType::CriDmg));
    player().addStrPerc = 50;
    // The temple levels and the strength bonus are set before the stats are built, and the relic
    // effect is added afterwards. HP rises from 143 to 186, and STR grows by half, from 36 to 54.
    StatBlock blessed = liveStats(CareerType::Soldier, 10, 2, 0, base);
    blessed.addRelicEffect();
    EXPECT_EQ(mainStats(blessed), "186 54 0 12");
    EXPECT_EQ(blessed.CRIDmg, 10);
}

// A change of this sum changes the knights of every existing save.
TEST_F(KnightRulesTest, IdsAlwaysGiveTheSameKnightsAndLeaveTheGeneratorAlone) {
    const Random::State before = world().random().state();
    int sum = 0;
    const auto addUp = [&sum](int id) {
        const ROHeroData k = GetHeroDataByID(id, 0);
        for (const Number& stat :
             {k.hp, k.str, k.mgDamage, k.mp, k.hpRegenPerTurn, k.goldRate, Number(k.speed), Number(k.cri),
              Number(k.criDmg), Number(k.dodge), Number(k.dmgReduction), Number(k.dmgReflection)}) {
            sum = sum * 31 + Number::ConvertNumberToInt(stat);
        }
        sum += k.isMale ? 1 : 0;
        EXPECT_TRUE(hasText(k.name)) << k.name;
    };
    // The stride takes a sample of the ordinary ids; the special knights are few enough to go
    // through one by one.
    for (int id = 0; id < careerCount * knightIdsPerCareer; id += 997) addUp(id);
    for (int i = 0; i < specialKnightCount; ++i) addUp(firstSpecialKnightId + i);
    EXPECT_EQ(sum, -1940005425);
    EXPECT_EQ(world().random().state(), before);
}

TEST_F(KnightRulesTest, RarityWeightsCountInHundredthsRoundedUp) {
    // 0.6 is a little more than 60 hundredths in single precision.
    for (int seed = 0; seed < 300; ++seed) {
        world().random().seed(seed);
        // The weights become 61 and 20, which makes 81 equally likely rolls: 0 to 60 give rarity
        // 1, and 61 to 80 give rarity 3. A second generator with the same seed predicts the roll,
        // so the rule may draw just once before choosing.
        EXPECT_EQ(getRandomRarityByProb(0.6F, 0, 0.2F, 0, 0), Random(seed).range(0, 81) < 61 ? 1 : 3);
    }
}

TEST_F(KnightRulesTest, LevelsBeginSevenPointsEarlyAboveSixtyAndStopAtTheStarCap) {
    // Level 61 is reckoned from 207450 but already begins at 207443. Progress within the level
    // still counts from 207450, so it reads 0 at the early start and 10 ten points past the mark.
    constexpr int level61 = 192450 + 15000;
    EXPECT_EQ(getLevelByExp(0), 1);
    EXPECT_EQ(getLevelByExp(level61 - 8), 60);
    EXPECT_EQ(getLevelByExp(level61 - 7), 61);
    EXPECT_EQ(getCurrentLvExp(level61 - 7), 0);
    EXPECT_EQ(getCurrentLvExp(level61 + 10), 10);

    const Knight knight = addSoldier(1);
    // The map runs through the star counts in rising order, so each round lifts the cap of the
    // same knight. The check before the gain fails if the earlier surplus was kept, as the knight
    // would then already be at the new cap.
    for (const auto& [stars, cap] : std::map<int, int>{{1, 20}, {2, 30}, {5, 60}, {6, 80}, {10, 160}}) {
        knight->starNumUpgradeTimes = stars - 1;
        EXPECT_FALSE(checkKnightsMaxExp(1));
        addKnightExp(1, 100'000'000);
        EXPECT_TRUE(checkKnightsMaxExp(1));
        EXPECT_EQ(getLevelByExp(knight->n_exp.number()), cap);
    }
}

TEST_F(KnightRulesTest, KeysSkipEveryOwnedKnightAndZero) {
    const int key = getKnightUniqHashcode("same second");
    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_EQ(getKnightUniqHashcode("same second"), key + taken);
        // Owning the key just handed out forces the next call for the same text one number
        // further.
        setHeroOwned(1, 1, 0, key + taken, "", 0, 0);
    }
    // A key of 0 would look like an empty team place, so the search moves on to 1.
    EXPECT_EQ(getKnightUniqHashcode("eSN.1"), 1) << "this text hashes to 0";
}

TEST_F(KnightRulesTest, ANewKnightOnAFreedIndexInheritsNothing) {
    addSoldier(1);
    addSoldier(2)->wakeNum = 3;
    addSoldier(3);
    restart();
    addHeroPermanentHp(2, 50);
    equip(2, EquipSlot::Armor, addToBag(EquipType::Armor, tunicId, 1, 2), 9);
    SetHeroTeam(0, 2);
    fireHeroOwned(2);
    EXPECT_TRUE(checkIFHeroTeamEmpty());
    // The armor with refine level 2 went back to the bag when its wearer was dismissed.
    EXPECT_TRUE(hasUnequipped(EquipType::Armor, tunicId, 2));

    // Knight 4 takes over index 2. Wakings, potion boosts or equipment records left there by
    // knight 2 would now show up as its own.
    addSoldier(4);
    restart();
    const Knight heir = GetHeroOwnedByHashcode(4);
    EXPECT_EQ(heir->index, 2);
    EXPECT_EQ(heir->wakeNum, 0);
    EXPECT_EQ(heir->n_hpPotionAdd, "0");
    EXPECT_EQ(heir->equipedArmor->equipUpLv, 0);
    // Three knights with five slots each: the dismissed knight left no records behind.
    EXPECT_EQ(player().equipments.size(), 15);
}

TEST_F(KnightRulesTest, ARebornKnightKeepsItsFiveBoostsInOrder) {
    setHeroRebornOwned(1, 1, 0, 7, "10|20|30|40|50", "", 0, 0);
    const Knight knight = GetHeroOwnedByHashcode(7);
    EXPECT_EQ(knight->n_hpPotionAdd, "10");
    EXPECT_EQ(knight->n_mpPotionAdd, "40");
    EXPECT_EQ(knight->n_mgDamagePotionAdd, "50");
    // Two figures instead of five are refused before the knight joins, so the roster still counts
    // one.
    EXPECT_THROW(setHeroRebornOwned(1, 1, 0, 8, "10|20", "", 0, 0), std::invalid_argument);
    EXPECT_EQ(getCurrentHireNum(), 1);
}

TEST_F(KnightRulesTest, TheRosterKeepsItsPlacesAndTheBoardItsCandidates) {
    // A request above 60 is cut to 60, and a later lower value is accepted.
    setMaxKnightHireNum(75);
    EXPECT_EQ(getMaxKnightHireNum(), 60);
    setMaxKnightHireNum(12);
    for (int key = 1; key <= 3; ++key) addSoldier(key);
    EXPECT_TRUE(checkIfCanHireKnight());
    EXPECT_FALSE(checkIfCanHireTenKnight()) << "12 - 3 leaves room for nine";

    for (int place = 0; place < SDConstants::maxHireNumPerTime; ++place) setEmployerHired(place);
    EXPECT_TRUE(checkIfEmployersIsEmpty());
    // A single candidate is enough for the board to count as filled.
    setEmployer(8, knightIdOf(0, 1, 5), 1, 0, false);
    EXPECT_FALSE(checkIfEmployersIsEmpty());

    SetHeroTeam(0, 2);
    const int gems = GetGem();
    fireAllKnights();
    EXPECT_EQ(getCurrentHireNum(), 0);
    EXPECT_TRUE(checkIFHeroTeamEmpty());
    EXPECT_EQ(GetGem(), gems + 2000);
}

TEST_F(KnightRulesTest, TheExchangeSortFixesTheOrderOfEqualKnights) {
    int key = 0;
    for (const int stars : {3, 5, 3, 5}) addSoldier(++key, stars);
    // Traced by hand: 2 changes places with 1, then 4 with 1, which gives 2, 4, 3, 1. The equal
    // pair 1 and 3 ends up reversed, where a stable sort would keep 1 before 3.
    EXPECT_THAT(keysOf(GetHeroOwnedByLevel()), ElementsAre(2, 4, 3, 1));
}

TEST_F(KnightRulesTest, AutoFillSeatsTheStrongestButLeavesMinersAndFreesTheDisplaced) {
    // Cubed wakings make strength rise steeply with the key, so the expected ranking is 5, 4, 3,
    // 2, 1.
    for (int key = 1; key <= 5; ++key) addSoldier(key)->wakeNum = key * key * key;
    // Together with the first seat this makes three of the six usable.
    settings().seatUnlocked[1] = settings().seatUnlocked[2] = 1;
    gameManager().currentMineType = SDConstants::MineType::StoneMine;
    addToDispatchTeam(2, 4);
    addToEmployeeTeam(0, 3);
    SetHeroTeam(1, 1);

    autoChooseKnightToBattle();
    // Knight 4 is the second strongest but stays in the mine. Knight 3 is taken from the
    // employees, whose place is cleared, and knight 1 loses its seat to a stronger one and becomes
    // idle.
    EXPECT_THAT(GetHeroTeam().items(), ElementsAre(5, 3, 2, 0, 0, 0));
    EXPECT_EQ(GetHeroState(1), KnightState::Idle);
    EXPECT_EQ(getEmployeeTeam().employee1Hashcode, 0);
    EXPECT_EQ(stoneTeam().knight3Hashcode, 4);

    removeFromTeam(4);
    // Choosing the miner by hand is allowed. It takes seat 0 from knight 5, which falls idle.
    SetHeroTeam(0, 4);
    EXPECT_EQ(stoneTeam().knight3Hashcode, 0);
    EXPECT_EQ(GetHeroState(5), KnightState::Idle);
}

TEST_F(KnightRulesTest, FightForceCountsEquipmentUnrefinedAndIsReported) {
    EXPECT_EQ(getKnightPower(1000, 100, 40, 20, 2), 248);

    addSoldier(1, 3);
    addKnightExp(1, 500);
    const Number bare = getHeroWithEquipFightForce(1);
    constexpr int cuirassId = 110305;
    equip(1, EquipSlot::Armor, addToBag(EquipType::Armor, cuirassId, 1, 4), 0);
    // The worn copy has refine level 4, but the expected gain is worked out at level 0.
    const BaseStats item = BaseStats::ofItem(equipmentRow(EquipType::Armor, cuirassId), 0);
    const Number dressed = getHeroWithEquipFightForce(1);
    EXPECT_EQ(dressed, bare + getKnightPower(item.hp, item.str, item.mgDamage, item.mp, 1));
    EXPECT_EQ(getAchievementDataByType("ownKnightFightForce"), dressed);
}

TEST_F(KnightRulesTest, BuildingsUnlockEveryCareerAndNothingLowersOne) {
    EXPECT_THAT(getUnlockedCareers(), ElementsAre(0));
    setUnlockedSoldierLv(4);
    checkCareerUnlocked();
    // The buildings would grant less than 4 at this point, and the check must not take the higher
    // level back.
    EXPECT_EQ(getUnlockedSoldierLv(), 4);

    // Raises the buildings in turn, one level each per round, so they climb together instead of
    // one running ahead of the rest.
    for (int i = 0; i < buildingCount * maxCastleLevel; ++i) {
        upgradeDecoLv(static_cast<SDConstants::BuildingType>(i % buildingCount));
    }
    checkCareerUnlocked();
    for (int career = 0; career < careerCount; ++career) EXPECT_EQ(getMaxCareerLv(career), 5) << career;
}

}  // namespace
}  // namespace game
