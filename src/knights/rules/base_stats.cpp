/*
 * Derives a knight entirely from its id: career, rarity, stats, sex and name come from arithmetic
 * on the id and from random draws seeded with it. GetHeroDataByID picks either a special knight's
 * own stats or career stats scaled by rarity, and the latter may gain bonuses from rollBonuses.
 * Each draw builds a fresh generator from id plus key, so draws do not affect one another and the
 * same id gives the same knight again. The file also reads item stats from table rows and picks a
 * weighted random rarity.
 */
#include "knights/rules/base_stats.h"

#include <array>
#include <vector>

#include "data/rules/tables.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "frame/rules/numeric.h"
#include "inventory/rules/item_stats.h"

// Every owned knight depends on the ranges and keys below, the shared and colliding keys included: never tidy them.
namespace game {
namespace {

using SDConstants::CareerType;

// Indexed by the distance from firstSpecialKnightId, so the order ties ids to careers. The third
// id is a Paladin, and its name key is SPECIAL_KNIGHT_3.
constexpr std::array specialCareers = {CareerType::Soldier, CareerType::Thief, CareerType::Paladin, CareerType::Archer,
                                       CareerType::Mage};
// Indexed by rarity minus 1, so rarity must lie between 1 and 5; at() throws outside that range.
constexpr std::array goldRates = {1, 10, 36, 66, 240};
constexpr std::array mageGoldRates = {1, 12, 40, 70, 240};
// Also decides the dodge bonus in rollBonuses. Both uses draw from 0 to 100 with this key and so
// see the same number: a knight whose roll is above 80 for dodge is above 50 too, and therefore
// male.
constexpr int sexKey = 11;
constexpr int starsForOneStone = 3;

/// The draws of one knight id.
struct Draws {
    int id;

    // The key stands for one particular draw of this knight. Seeds are sums, so id 100 with key 5
    // and id 101 with key 4 start from the same seed.
    int operator()(int from, int to, int key) const { return SDDataManager::Rand(from, to, id, key); }
    // The float parameters select the float overload of Rand even for whole arguments such as 3
    // and 4. Switching to the int overload could change the stats of existing knights.
    [[nodiscard]] int truncated(float from, float to, int key) const {
        return toInt(SDDataManager::Rand(from, to, id, key));
    }
    // Strictly above: a percent of 80 passes a little under one time in five, and 50 a little
    // under half the time.
    [[nodiscard]] bool rollsAbove(int percent, int key) const { return (*this)(0, 100, key) > percent; }
};

// clang-format off
BaseStats specialStats(const Draws& draw) {
    // The ranges are fixed, as special knights have no rarity to scale by. The default row serves
    // the Mage, the one career in specialCareers without a case of its own.
    switch (careerOf(draw.id)) {
    case CareerType::Soldier:
        return {.hp = draw(12, 15, 1) + 100, .str = draw(10, 30, 2), .speed = 46, .cri = draw(1, 2, 4) + 3,
                .criDmg = draw(2, 3, 5) + 30, .dmgReduction = draw(19, 22, 6), .goldRate = 1, .mp = draw(2, 3, 7) + 3};
    case CareerType::Thief:
        return {.hp = draw(5, 8, 1) + 75, .str = draw.truncated(3, 4, 2) + 25, .def = 1, .speed = 91,
                .cri = draw(5, 7, 4) + 2, .criDmg = draw(10, 12, 5) + 30, .dodge = draw(1, 2, 6) + 14, .goldRate = 1,
                .mp = draw(3, 4, 7) + 6};
    case CareerType::Paladin:
        return {.hp = draw(8, 10, 1) + 75, .str = draw.truncated(2, 4.5F, 2) + 20, .def = 1, .speed = 62,
                .criDmg = 100, .dodge = 2, .dmgReflection = draw(20, 21, 4), .goldRate = 1, .mp = draw(1, 7, 5),
                .hpRegenPerTurn = draw(2, 5, 6)};
    case CareerType::Archer:
        return {.hp = draw(6, 8, 1) + 25, .str = draw(4, 9, 2) + 20, .def = 1, .speed = 66, .cri = draw(2, 3, 4) + 10,
                .criDmg = draw(3, 5, 5) + 198, .goldRate = 1, .mp = draw(1, 2, 6) + 6};
    default:
        return {.hp = 80, .str = draw(15, 26, 1), .def = 1, .speed = 71, .criDmg = 100, .goldRate = 1,
                .mgDamage = draw(6, 10, 3) + 40, .mgRate = 180, .mp = draw(4, 5, 4) + 1};
    }
}

// r is the rarity and widens most ranges. A Soldier's hp is drawn from 6 to 8 plus 7 at rarity 1,
// and from 18 to 24 plus 7 at rarity 3. Stats left out of a row keep their BaseStats default,
// which can make them eligible for a bonus in rollBonuses.
BaseStats careerStats(const Draws& draw, int r) {
    const Number gold = goldRates.at(r - 1);
    const auto real = static_cast<float>(r);
    switch (careerOf(draw.id)) {
    case CareerType::Soldier:
        return {.hp = draw(6 * r, 8 * r, 1) + 7, .str = draw(r, 2 * r + 1, 2), .speed = 45,
                .cri = draw(r, 2 * r, 4) + 3, .criDmg = draw(2 * r, 3 * r, 5) + 30,
                .dmgReduction = draw(r - 1, 3 * r, 6), .goldRate = gold, .mp = draw(r, 2 * r, 7) + 3};
    case CareerType::Mage:
        return {.hp = 5 * r + 5, .str = draw(r, 2 * r + 1, 1), .speed = 70, .criDmg = 100,
                .goldRate = mageGoldRates.at(r - 1), .mgDamage = draw(4 * r, 6 * r, 3) + 1,
                .mp = draw(4 * r, 6 * r, 4) + 1};
    case CareerType::Priest:
        return {.hp = draw(4 * r, 6 * r, 1) + 5, .str = draw(r, 2 * r + 1, 2), .speed = 60, .criDmg = 100,
                .goldRate = gold, .mgDamage = draw(r, 2 * r + 1, 4) + 5, .mp = draw(4 * r, 5 * r + 1, 5) + 6};
    case CareerType::Archer:
        return {.hp = draw(4 * r, 6 * r, 1) + 5, .str = draw(2 * r, 5 * r + 1, 2) + 1, .speed = 65,
                .cri = draw(r, 2 * r, 4) + 2, .criDmg = draw(3 * r, 5 * r, 5) + 20, .goldRate = gold,
                .mp = draw(r, 2 * r, 6) + 3};
    case CareerType::Paladin:
        return {.hp = draw(6 * r, 8 * r, 1) + 7, .str = draw(r, 2 * r + 1, 2) + 2, .speed = 62, .criDmg = 100,
                .dmgReflection = draw(r, 2 * r + 1, 4), .goldRate = gold, .mp = draw(r, 2 * r + 1, 5),
                .hpRegenPerTurn = draw(r, 2 * r + 1, 6)};
    case CareerType::Thief:
        return {.hp = draw(3 * r, 5 * r, 1) + 5, .str = draw.truncated(1.5F * real, real + real, 2) + 1, .speed = 90,
                .cri = draw(3 * r, 4 * r, 4) + 2, .criDmg = draw(10 * r, 12 * r, 5) + 20,
                .dodge = draw(r, 2 * r, 6) + 3, .goldRate = gold, .mp = draw(3 * r, 4 * r, 7) + 3};
    case CareerType::Tramp:
        // Rarity 1 has no critical chance at all; from rarity 2 the range starts at 2 and ends at
        // 7.
        return {.hp = draw(8 * r, 12 * r, 1) + 5, .str = draw(r, 2 * r + 1, 3), .speed = 55,
                .cri = r == 1 ? 0 : draw(r, 2 * r + 3, 4), .criDmg = draw(2 * r, 3 * r, 5) + 30, .goldRate = gold,
                .mp = draw(2 * r, 3 * r, 6) + 1};
    case CareerType::Elf:
        return {.hp = draw(8 * r, 12 * r, 1) + 40, .str = draw(r, 2 * r + 1, 2) + 10, .speed = 52,
                .cri = draw(r, 2 * r, 4) + 5, .criDmg = draw(2 * r, 3 * r, 5) + 30,
                .dmgReduction = draw(r - 1, 3 * r, 6), .dmgReflection = draw(r - 1, 3 * r, 7), .goldRate = gold,
                .mgDamage = draw(2 * r, 3 * r + 5, 8), .mp = draw(2 * r, 3 * r, 9) + 8};
    case CareerType::Angel:
        return {.hp = draw(8 * r, 12 * r, 1) + 20, .str = draw(r, 2 * r + 1, 2) + 15, .speed = 50,
                .cri = draw(r, 2 * r, 4) + 1, .criDmg = draw(2 * r, 3 * r, 5) + 30, .goldRate = gold,
                .mgDamage = draw(5 * r, 6 * r + 1, 6) + 10, .mp = draw(3 * r, 5 * r, 7) + 3,
                .hpRegenPerTurn = draw(r, 2 * r, 8) + 1};
    default:
        return {.hp = 1, .str = 1, .speed = 1, .cri = 1, .criDmg = 1, .dodge = 1, .dmgReduction = 1,
                .dmgReflection = 1, .goldRate = 1, .mgDamage = 1, .mgRate = 1, .mp = 1, .hpRegenPerTurn = 1};
    }
}
// clang-format on

void rollBonuses(BaseStats& stats, const Draws& draw, int r) {
    // Each bonus has one key for the chance and another for the amount. The first six also require
    // the career to have left the stat low, so a Thief, whose dodge starts above 2, never gets the
    // dodge bonus. Each line touches only its own stat, so their order does not matter.
    if (stats.dodge <= 2 && draw.rollsAbove(80, sexKey)) stats.dodge += draw(r, 2 * r, 81) + 1;
    if (stats.dmgReduction <= 2 && draw.rollsAbove(80, 12)) stats.dmgReduction += draw(r - 1, 2 * r, 82);
    if (stats.dmgReflection <= 2 && draw.rollsAbove(80, 13)) stats.dmgReflection += draw(r - 1, 3 * r, 83);
    // Uses key 13 like the line above, so both see the same roll: a knight low in both stats gets
    // both bonuses or neither.
    if (stats.mgDamage < 5 && draw.rollsAbove(80, 13)) stats.mgDamage += draw(5 * r, 6 * r + 1, 84) + 3;
    if (stats.mp < 10 && draw.rollsAbove(80, 14)) stats.mp += draw(2 * r, 3 * r + 1, 85) + 3;
    if (stats.hpRegenPerTurn < 4 && draw.rollsAbove(90, 15)) stats.hpRegenPerTurn += draw(r, 2 * r, 86) + 1;
    if (draw.rollsAbove(50, 16)) stats.str += draw(r, 2 * r, 87);
    if (draw.rollsAbove(50, 18)) stats.hp += draw(3 * r, 4 * r, 89);
}

struct NameTables {
    Table maleNamesDatas = SDDataManager::ReadFromCSV("maleNames");
    Table femaleNamesDatas = SDDataManager::ReadFromCSV("femaleNames");
};

std::string drawName(const Draws& draw, bool isMale) {
    const auto& tables = world().state<NameTables>();
    const Table& names = isMale ? tables.maleNamesDatas : tables.femaleNamesDatas;
    // Key 0 picks a row number, not a name, so adding, removing or moving rows in the name tables
    // renames existing knights.
    return names[draw(0, names.size() - 1, 0)]["names"];
}

}  // namespace

// The refine level upLv raises hp, str, mgDamage and mp; the other columns are taken from the
// table unchanged.
BaseStats BaseStats::ofItem(const Row& row, int upLv) {
    return {.hp = SDDataManager::getEquipHpByUpLv(row.number("hp"), upLv),
            .str = SDDataManager::getEquipStrByUpLv(row.number("str"), upLv),
            .def = row.integer("def"),
            .speed = row.integer("speed"),
            .cri = row.integer("cri"),
            .criDmg = row.integer("criDamage"),
            .dodge = row.integer("dodge"),
            .dmgReduction = row.integer("dmgReduction"),
            .dmgReflection = row.integer("dmgReflection"),
            .goldRate = row.number("goldRate"),
            .mgDamage = SDDataManager::getEquipMgDamageByUpLv(row.number("mgDamage"), upLv),
            .mgRate = row.integer("mgRate"),
            .mp = SDDataManager::getEquipMpByUpLv(row.number("mp"), upLv),
            .hpRegenPerTurn = row.number("hpRegenPerTurn")};
}

std::string specialKnightNameKey(int id) {
    return cat("SPECIAL_KNIGHT_", id - firstSpecialKnightId + 1);
}

// Seeds a new generator on each call, so the result depends on the arguments alone and not on
// earlier draws.
int SDDataManager::Rand(int a, int b, int id, int key) {
    return Random(id + key).range(a, b);
}

float SDDataManager::Rand(float a, float b, int id, int key) {
    return Random(id + key).range(a, b);
}

ROHeroData SDDataManager::GetHeroDataByID(int id, int starNumUpgradeTimes) {
    const Draws draw{id};
    ROHeroData knight;
    // Assigning through this base reference replaces just the stats part of the knight and leaves
    // its other fields alone.
    BaseStats& stats = knight;
    if (isSpecialKnight(id)) {
        stats = specialStats(draw);
        knight.starNum = 1 + starNumUpgradeTimes;
        knight.name = specialKnightNameKey(id);
    } else {
        // The remainder drops the career, and the division then gives the rarity step, counted
        // from 0; adding 1 makes it start at 1.
        const int rarity = id % knightIdsPerCareer / knightIdsPerRarity + 1;
        stats = careerStats(draw, rarity);
        rollBonuses(stats, draw, rarity);
        knight.starNum = rarity + starNumUpgradeTimes;
        knight.heroid = id;
        knight.isMale = draw.rollsAbove(50, sexKey);
        knight.name = drawName(draw, knight.isMale);
    }
    // Counts stars gained by upgrades too: rarity 3 with one upgrade has 4 stars and qualifies,
    // while rarity 3 without any does not.
    knight.canEquipTwoStones = knight.starNum > starsForOneStone;
    return knight;
}

int SDDataManager::getHeroCareerById(int id) {
    if (isSpecialKnight(id)) return static_cast<int>(specialCareers.at(id - firstSpecialKnightId));
    return id / knightIdsPerCareer;
}

// Fills a bag with copies of each rarity in proportion to its weight and draws one. A weight of
// 0.5 adds 50 copies, and 0.001 still adds one because of the rounding up, so no positive weight
// is lost. The weights need not add up to 1, but at least one must be positive, or the bag is
// empty.
int SDDataManager::getRandomRarityByProb(float prob1, float prob2, float prob3, float prob4, float prob5) {
    std::vector<int> bag;
    int rarity = 1;
    for (const float weight : {prob1, prob2, prob3, prob4, prob5}) {
        if (weight > 0) bag.insert(bag.end(), ceilToInt(weight * 100.0F), rarity);
        // Advances for skipped weights too, so that each rarity stays matched to its own
        // parameter.
        ++rarity;
    }
    // Relies on range leaving out its upper bound, since at() throws for an index equal to the
    // size.
    return bag.at(world().random().range(0, static_cast<int>(bag.size())));
}

}  // namespace game
