#pragma once

#include <string>

#include "data/rules/constants.h"
#include "frame/rules/number.h"

// A knight is little more than an id: career × 100000 + (rarity − 1) × 20000 + a random part. Its stats, sex and name
// are drawn from that id whenever they are needed.
namespace game {

class Row;

/// Fighting values as tables and ids give them, before levels and bonuses.
struct BaseStats {
    Number hp;
    Number str;
    int def = 0;
    int speed = 0;
    int cri = 0;
    int criDmg = 0;
    int dodge = 0;
    int dmgReduction = 0;
    int dmgReflection = 0;
    Number goldRate;
    Number mgDamage;
    int mgRate = 0;
    Number mp;
    Number hpRegenPerTurn;

    /// The stat columns of an equipment row, with HP, strength, magic damage and MP raised by the refine level.
    static BaseStats ofItem(const Row& row, int upLv);
};

struct ROHeroData : BaseStats {
    int starNum = 1;
    /// Stays 0 for the special knights.
    int heroid = 0;
    /// A text key.
    std::string name = "NoMan";
    bool canEquipTwoStones = false;
    bool isMale = false;
};

inline constexpr int knightIdsPerCareer = 100000;
inline constexpr int knightIdsPerRarity = 20000;
inline constexpr int firstSpecialKnightId = 10000001;
inline constexpr int specialKnightCount = 5;
/// The material that summons the first special knight; the others' stones follow it.
inline constexpr int firstSummonStoneId = 10068;

constexpr bool isSpecialKnight(int id) {
    return id >= firstSpecialKnightId && id < firstSpecialKnightId + specialKnightCount;
}

/// `rarity` is 1 to 5 and `randomPart` below `knightIdsPerRarity`.
constexpr int knightIdOf(int career, int rarity, int randomPart) {
    return career * knightIdsPerCareer + (rarity - 1) * knightIdsPerRarity + randomPart;
}

/// The text key of a special knight's name.
std::string specialKnightNameKey(int id);

namespace SDDataManager {

using game::ROHeroData;

/// The first draw of the seed `id + key`, in [a, b). The game's own sequence is not disturbed.
int Rand(int a, int b, int id, int key);
/// The same in [a, b].
float Rand(float a, float b, int id, int key);

ROHeroData GetHeroDataByID(int id, int starNumUpgradeTimes);
int getHeroCareerById(int id);

/// A rarity from 1 to 5. Each weight counts in whole hundredths, rounded up; one at least must be positive.
int getRandomRarityByProb(float prob1, float prob2, float prob3, float prob4, float prob5);

}  // namespace SDDataManager

inline SDConstants::CareerType careerOf(int knightId) {
    return static_cast<SDConstants::CareerType>(SDDataManager::getHeroCareerById(knightId));
}

}  // namespace game
