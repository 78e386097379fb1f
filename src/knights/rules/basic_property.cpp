/*
 * Builds the fighting values of a knight, or of anything that brings ready-made ones, in a
 * StatBlock. An owned knight's id, experience and potions become a career, a level and boosted
 * base stats; the career picks an init method, and all of those end in initCareerData, which works
 * on the block step by step. Note the two scales: LEVEL holds the star number, while `grade` is
 * the level reached by experience. initData overwrites the values, so relic percentages and the
 * stats of other blocks have to be applied after it.
 */
#include "knights/rules/basic_property.h"

#include <array>

#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"
#include "home/rules/progress.h"
#include "home/rules/skill_temples.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"

// Each product with a big number is rounded, so the order of the steps below is part of the balance.
namespace game {
namespace {

using SDConstants::CareerType;

/// What a career gains with each level.
struct Growth {
    // Fractions of a point per level above the first. addGrowth rounds the product for all levels
    // at once, so small gains are not lost level by level.
    float hp = 0;
    float str = 0;
    float mgDamage = 0;
    float mp = 0;
    float hpRegen = 0;
    float dodge = 0;
};

// Indexed by the value of CareerType, so the rows must keep the order of that enum. A gain that a
// row leaves out stays 0.
constexpr std::array<Growth, SDDataManager::careerCount> careerGrowth = {{
    {.hp = 1.6F, .str = 0.4F, .mp = 0.2F},                    // Soldier
    {.hp = 0.6F, .str = 0.2F, .mgDamage = 1.1F, .mp = 0.6F},  // Mage
    {.hp = 0.8F, .str = 0.3F, .mgDamage = 1.5F, .mp = 0.4F},  // Priest
    {.hp = 0.8F, .str = 0.7F, .mp = 0.2F},                    // Archer
    {.hp = 1.4F, .str = 0.8F, .mp = 0.7F, .hpRegen = 0.3F},   // Paladin
    {.hp = 1.0F, .str = 0.8F, .mp = 0.2F, .dodge = 0.05F},    // Thief
    {.hp = 1.5F, .str = 0.2F, .mgDamage = 0.2F, .mp = 0.2F},  // Tramp
    {.hp = 2.0F, .str = 1.3F, .mgDamage = 0.5F, .mp = 0.4F},  // Elf
    {.hp = 1.4F, .str = 1.2F, .mgDamage = 0.4F, .mp = 0.4F},  // Angel
}};

// Turns a bonus into a factor: 25 gives 1.25, and 0 gives 1, which changes nothing.
float percentFactor(int percent) {
    return static_cast<float>(percent) / 100.0F + 1.0F;
}

}  // namespace

// Potions are added to the base before any multiplier runs, so each potion point is later scaled
// by level, stars, wake and temples like the knight's own points.
ROHeroData boostedBaseStats(const QVRHeroData& knight) {
    ROHeroData base = SDDataManager::GetHeroDataByID(knight.id, knight.starNumUpgradeTimes);
    base.hp += knight.n_hpPotionAdd.number();
    base.str += knight.n_strPotionAdd.number();
    base.mgDamage += knight.n_mgDamagePotionAdd.number();
    base.mp += knight.n_mpPotionAdd.number();
    return base;
}

// Replaces everything but upLevelGap, so a block can be filled again without leftovers. `level`
// ends up in LEVEL, which AddGradeMultiplier reads later.
void StatBlock::initData(int level, const BaseStats& stats, int id, std::string_view name) {
    LEVEL = level;
    HP = stats.hp;
    STR = stats.str;
    DEF = stats.def;
    SPEED = stats.speed;
    CRI = stats.cri;
    CRIDmg = stats.criDmg;
    DODGE = stats.dodge;
    DmgReduction = stats.dmgReduction;
    DmgReflection = stats.dmgReflection;
    GoldRate = stats.goldRate;
    MGDamage = stats.mgDamage;
    MGRate = stats.mgRate;
    MP = stats.mp;
    HPRegenPerTurn = stats.hpRegenPerTurn;
    ID = id;
    Name = name;
}

// Not the same as a fresh block: LEVEL becomes 0 instead of 1 and ID becomes 0 instead of 1000.
void StatBlock::initDataEmpty() {
    initData(0, {}, 0, "");
}

void StatBlock::initHeroData(CareerType type, int grade, const ROHeroData& base, int wakeNum) {
    using Body = void (StatBlock::*)(int, const ROHeroData&, int);
    // Indexed by the value of CareerType, so the order must match the enum, as in careerGrowth.
    constexpr std::array<Body, SDDataManager::careerCount> bodies = {
        &StatBlock::initSoldierData, &StatBlock::initMageData,    &StatBlock::initPriestData,
        &StatBlock::initArcherData,  &StatBlock::initPaladinData, &StatBlock::initThiefData,
        &StatBlock::initTrampData,   &StatBlock::initElfData,     &StatBlock::initAngelData};
    // For a type outside the careers no body runs: the block keeps the values it had, and just the
    // name changes.
    if (type >= CareerType::Soldier && type < CareerType::NONE) {
        (this->*bodies.at(static_cast<int>(type)))(grade, base, wakeNum);
    }
    // Has to follow the body, because initData stores the untranslated key in Name.
    Name = T(base.name);
}

// The careers differ only in their growth, which the table above holds.
void StatBlock::initSoldierData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Soldier, grade, base, wakeNum);
}

void StatBlock::initMageData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Mage, grade, base, wakeNum);
}

void StatBlock::initPriestData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Priest, grade, base, wakeNum);
}

void StatBlock::initArcherData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Archer, grade, base, wakeNum);
}

void StatBlock::initPaladinData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Paladin, grade, base, wakeNum);
}

void StatBlock::initThiefData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Thief, grade, base, wakeNum);
}

void StatBlock::initTrampData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Tramp, grade, base, wakeNum);
}

void StatBlock::initElfData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Elf, grade, base, wakeNum);
}

void StatBlock::initAngelData(int grade, const ROHeroData& base, int wakeNum) {
    initCareerData(CareerType::Angel, grade, base, wakeNum);
}

// The order matters: initData overwrites the block, growth is added while the numbers are still
// small so that the multipliers scale it too, and AddGradeMultiplier needs the star number that
// initData put into LEVEL.
void StatBlock::initCareerData(CareerType type, int grade, const ROHeroData& base, int wakeNum) {
    initData(base.starNum, base, base.heroid, base.name);
    addGrowth(type, grade);
    AddGradeMultiplier(grade);
    AddWakeMultiplier(wakeNum);
    AddStarNumMultiplier(base.starNum);
    AddSkillTempleMultiplier(type);
}

// Career and level are derived here, from the id and the experience, so the result is a snapshot:
// after a change of experience, potions, wake or stars it has to be built again.
void StatBlock::initHeroData(const QVRHeroData& knight) {
    initHeroData(careerOf(knight.id), SDDataManager::getLevelByExp(knight.n_exp.number()), boostedBaseStats(knight),
                 knight.wakeNum);
}

// Multiplies in place, so a second call compounds: 10 percent applied twice gives 1.21 times the
// value, not 1.2. Call it once after each init.
void StatBlock::addRelicEffect() {
    HP *= percentFactor(SDDataManager::getHpPerc());
    STR *= percentFactor(SDDataManager::getStrPerc());
    MP *= percentFactor(SDDataManager::getMpPerc());
    MGDamage *= percentFactor(SDDataManager::getMgDmgPerc());
}

// LEVEL, ID, Name and upLevelGap remain those of this block.
void StatBlock::addStats(const StatBlock& other) {
    HP += other.HP;
    STR += other.STR;
    DEF += other.DEF;
    SPEED += other.SPEED;
    CRI += other.CRI;
    CRIDmg += other.CRIDmg;
    DODGE += other.DODGE;
    DmgReduction += other.DmgReduction;
    DmgReflection += other.DmgReflection;
    GoldRate += other.GoldRate;
    MGDamage += other.MGDamage;
    MGRate += other.MGRate;
    MP += other.MP;
    HPRegenPerTurn += other.HPRegenPerTurn;
}

// Level 1 gains nothing. A Soldier of level 11 has gained 10 levels: 16 HP, 4 STR and 2 MP.
void StatBlock::addGrowth(CareerType type, int grade) {
    const Growth& growth = careerGrowth.at(static_cast<int>(type));
    const auto levelsGained = static_cast<float>(grade - 1);
    HP += roundToInt(levelsGained * growth.hp);
    STR += roundToInt(levelsGained * growth.str);
    MGDamage += roundToInt(levelsGained * growth.mgDamage);
    MP += roundToInt(levelsGained * growth.mp);
    HPRegenPerTurn += roundToInt(levelsGained * growth.hpRegen);
    DODGE = roundToInt(levelsGained * growth.dodge + static_cast<float>(DODGE));
}

// Two passes, each with a factor and a flat addend. HP uses the fractional step count and so grows
// with every level; the other stats move their factor once per upLevelGap levels. At level 15 with
// one star and a gap of 3, HP 100 becomes 100 × 2 + 30 = 230, then 230 × 1.5 + 30 = 375.
void StatBlock::AddGradeMultiplier(int grade) {
    const int wholeSteps = grade / upLevelGap;
    const auto steps = static_cast<float>(wholeSteps);
    const float hpSteps = static_cast<float>(grade) / static_cast<float>(upLevelGap);

    HP = HP * (hpSteps * 0.2F + 1) + 2 * grade;
    STR = STR * (steps * 0.1F + 1) + grade;
    MP *= steps * 0.1F + 1;
    // The test keeps a knight without magic damage at 0; the flat addend would otherwise give it
    // some.
    if (MGDamage > 0) MGDamage = MGDamage * (steps * 0.1F + 1) + toInt(static_cast<float>(grade) * 0.8F);

    // Stars count between the passes: three stars give a factor of 1.4. MP is left out.
    if (LEVEL > 1) {
        const float starFactor = static_cast<float>(LEVEL - 1) * 0.2F + 1;
        HP *= starFactor;
        STR *= starFactor;
        MGDamage *= starFactor;
    }

    // Scales the result of the first pass, flat addends and star factor included, so the two
    // passes cannot be merged into one factor.
    HP = HP * (hpSteps * 0.1F + 1) + 2 * grade;
    STR = STR * (steps * 0.05F + 1) + grade;
    MP *= steps * 0.1F + 1;
    if (MGDamage > 0) MGDamage = MGDamage * (steps * 0.05F + 1) + grade;
}

// A wake number of 0 leaves the stats as they are; 2 triples them.
void StatBlock::AddWakeMultiplier(int wakeNum) {
    scaleMainStats(static_cast<float>(wakeNum + 1));
}

// Works only above maxPlainStars, and steeply: the first promotion multiplies by 5, the second by
// 20, the third by 45.
void StatBlock::AddStarNumMultiplier(int starNum) {
    const int promotions = starNum - maxPlainStars;
    if (promotions > 0) scaleMainStats(static_cast<float>(5 * promotions * promotions));
}

// Dodge and the two critical values gain flat points per temple level, the others percentages. An
// HP temple of level 2 gives 60 percent, so 100 HP become 160. MP has no temple here.
void StatBlock::AddSkillTempleMultiplier(CareerType careerType) {
    const auto bonus = [careerType](TempleType temple, int perLevel) {
        return SDDataManager::getTempleLevelByType(static_cast<int>(careerType), static_cast<int>(temple)) * perLevel;
    };
    const auto raise = [](Number& stat, int percent) { stat = stat * static_cast<float>(100 + percent) / 100.0F; };
    DODGE += bonus(TempleType::Dodge, 1);
    CRIDmg += bonus(TempleType::CriDmg, 10);
    CRI += bonus(TempleType::Cri, 2);
    raise(HP, bonus(TempleType::Hp, 30));
    raise(STR, bonus(TempleType::Str, 20));
    raise(MGDamage, bonus(TempleType::MgDmg, 20));
}

// Defence, speed, critical values and the rest are not scaled by wake or promotions.
void StatBlock::scaleMainStats(float factor) {
    HP *= factor;
    MP *= factor;
    STR *= factor;
    MGDamage *= factor;
}

}  // namespace game
