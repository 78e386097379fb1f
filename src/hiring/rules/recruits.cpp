/*
 * Draws recruits, works out their stats and price, and enters them in the player's roster. The
 * draw functions build plain Recruit values and take all their chance from the game's generator,
 * so changing the number or order of draws changes what a given seed yields. Storing is separate:
 * enlist records the knight and countHire the statistics. enlistTen does both for each recruit;
 * whoever calls enlist directly has to see to the counting.
 */
#include "hiring/rules/recruits.h"

#include <array>
#include <numeric>

#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "knights/rules/careers.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "quests/rules/achievements.h"
#include "quests/rules/quest_records.h"

namespace game::hiring {
namespace {

constexpr int dailyHire = 3;

int drawDailyRarity() {
    return SDDataManager::getRandomRarityByProb(0, 0.95F, 0.025F, 0.005F, 0.01F);
}

int drawRareRarity() {
    return SDDataManager::getRandomRarityByProb(0, 0, 0.25F, 0.5F, 0.25F);
}

// Experience follows the career's hire level and not the rarity, so a five-star recruit can still
// be a beginner.
Recruit drawRecruit(int career, int rarity) {
    return {.id = drawKnightId(career, rarity),
            .rarity = rarity,
            .exp = getRandomExpByLevel(SDDataManager::getMaxCareerLv(career))};
}

/// The fight force that a ten-pull stores: its stats are those of the level that equals the rarity.
Number tenPullFightForce(const Recruit& recruit, ROHeroData base) {
    // base is a copy, so the extra stars do not reach the caller's data.
    base.starNum += recruit.extraStars;
    StatBlock stats;
    stats.initHeroData(careerOf(recruit.id), recruit.rarity, base, 0);
    stats.addRelicEffect();
    return SDDataManager::getKnightPower(stats.HP, stats.STR, stats.MGDamage, stats.MP,
                                         SDDataManager::getLevelByExp(recruit.exp));
}

}  // namespace

std::vector<int> hireableCareers() {
    if (!gameManager().DEBUG_UNLOCK_ALL_CAREER) return SDDataManager::getUnlockedCareers();
    std::vector<int> all(SDDataManager::careerCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

int drawCareer() {
    const std::vector<int> careers = hireableCareers();
    // The upper bound is excluded, so the index stays inside the list, which must not be empty.
    return careers.at(world().random().range(0, static_cast<int>(careers.size())));
}

int drawKnightId(int career, int rarity) {
    return knightIdOf(career, rarity, world().random().range(0, knightIdsPerRarity));
}

Number getRandomExpByLevel(int maxUnlockLv) {
    constexpr std::array<std::pair<int, int>, maxPlainStars> spans{
        {{0, 100}, {71, 325}, {596, 675}, {676, 3050}, {3051, 5950}}};
    // A level outside the table, such as the 0 of a career that cannot be hired yet, gives no
    // experience. The ranges leave out their upper end: level 3 draws from 596 to 674.
    if (maxUnlockLv < 1 || maxUnlockLv > maxPlainStars) return 0;
    const auto [from, to] = spans.at(maxUnlockLv - 1);
    return world().random().range(from, to);
}

// The argument picks a way of drawing rather than a result: maxPlainStars gives exactly that
// rarity, dailyHire draws with the daily odds, and any other value with the rare odds.
Recruit drawRareKnight(int rarity) {
    const int career = drawCareer();
    if (rarity == maxPlainStars) return drawRecruit(career, rarity);
    return drawRecruit(career, rarity == dailyHire ? drawDailyRarity() : drawRareRarity());
}

std::vector<Recruit> drawTenRareKnights() {
    const int lucky = world().random().range(0, tenPullSize);
    std::vector<Recruit> recruits;
    for (int i = 0; i < tenPullSize; ++i) {
        const int career = drawCareer();
        // Drawn for the lucky place too and then dropped, so that one place is sure to have five
        // stars while the others may still get them by chance.
        const int rarity = drawRareRarity();
        recruits.push_back(drawRecruit(career, i == lucky ? maxPlainStars : rarity));
    }
    return recruits;
}

std::vector<Recruit> drawTenStar5Knights() {
    // Thirty values for ten places: one pull in three holds a knight with an extra star, and no
    // pull holds two.
    const int lucky = world().random().range(0, 3 * tenPullSize);
    std::vector<Recruit> recruits;
    for (int i = 0; i < tenPullSize; ++i) {
        recruits.push_back(drawRareKnight(maxPlainStars));
        recruits.back().extraStars = i == lucky ? 1 : 0;
    }
    return recruits;
}

StatBlock recruitStats(const Recruit& recruit, int wakeNum, const PotionBoosts& boosts) {
    ROHeroData base = SDDataManager::GetHeroDataByID(recruit.id, 0);
    // Potions raise the base values before initHeroData runs, so the boosts go through its
    // calculation as well.
    base.hp += boosts.hp;
    base.mp += boosts.mp;
    base.str += boosts.str;
    base.mgDamage += boosts.mgDamage;
    StatBlock stats;
    stats.initHeroData(careerOf(recruit.id), SDDataManager::getLevelByExp(recruit.exp), base, wakeNum);
    return stats;
}

// Up to level 5 stats and rate do not count: level 5 with 3 stars costs 100 + 40,000. Beyond that
// they do: hp 100, mp 20, atk 40 and mgDamage 10 at rate 2 make 480, level 10 adds 500 and 2 stars
// add 10,000, together 10,980. A star number outside the table adds nothing.
Number getBuyPriceGold(const Number& hp, const Number& mp, const Number& atk, const Number& mgDamage, int rate, int lv,
                       int star) {
    constexpr int lastNoviceLevel = 5;
    constexpr int firstVeteranLevel = 25;
    constexpr std::array<int, maxPlainStars> starPrices{0, 10'000, 40'000, 100'000, 1'000'000};

    const int forStars = star >= 1 && star <= maxPlainStars ? starPrices.at(star - 1) : 0;
    if (lv <= lastNoviceLevel) return 20 * lv + forStars;
    const Number forStats = (hp + mp * 1.5F + atk * 2.5F + mgDamage) * static_cast<float>(rate);
    return forStats + (lv < firstVeteranLevel ? 50 : 100) * lv + forStars;
}

int enlist(const Recruit& recruit, const std::string& name, const Number& fightForce) {
    const int hashcode = SDDataManager::getKnightUniqHashcode(cat(nowText(), recruit.id));
    SDDataManager::setHeroOwned(recruit.id, recruit.rarity, recruit.exp, hashcode, name, fightForce,
                                recruit.extraStars);
    return hashcode;
}

void countHire(const Recruit& recruit) {
    constexpr int lowestRareRarity = 3;
    SDDataManager::addTargetHireNum();
    SDDataManager::addCareerHireNum(SDDataManager::getCareerHireType(SDDataManager::getHeroCareerById(recruit.id)));
    // Judged by rarity alone; extra stars make no difference.
    if (recruit.rarity >= lowestRareRarity) SDDataManager::addRarity3HireNum();
    SDDataManager::addAchievementDataByType("ownKnight", 1);
}

// The hash codes come back in the order of the recruits.
std::vector<int> enlistTen(const std::vector<Recruit>& recruits) {
    std::vector<int> hashcodes;
    for (const Recruit& recruit : recruits) {
        const ROHeroData base = SDDataManager::GetHeroDataByID(recruit.id, 0);
        hashcodes.push_back(enlist(recruit, base.name, tenPullFightForce(recruit, base)));
        countHire(recruit);
    }
    return hashcodes;
}

}  // namespace game::hiring
