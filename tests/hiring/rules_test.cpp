/*
 * Pins the prices, odds, guarantees and hint texts of hiring and knight growth. Rules that give
 * one answer are compared with exact numbers, while random ones are sampled, through expectOdds or
 * in a loop, and held to a range. The fixture seeds the world's random, and the tests then prepare
 * the player, the settings or the clock before they call a rule, since several rules read that
 * shared state instead of taking it as arguments.
 */
#include <algorithm>
#include <map>
#include <set>

#include "hiring/rules/board_rolls.h"
#include "hiring/rules/career_hints.h"
#include "hiring/rules/growth_costs.h"
#include "hiring/rules/medal_hires.h"
#include "hiring/rules/recruits.h"
#include "hiring/rules/tinted_text.h"
#include "knights/rules/careers.h"
#include "knights/rules/levels.h"
#include "support/game_test.h"
#include "support/knights.h"

namespace game::hiring {
namespace {

using SDConstants::CareerType;

class HiringRules : public GameTest {
protected:
    HiringRules() { world().random().seed(7); }

    /// Checks how many of a hundred draws give one to five stars, and that a star with no share never comes.
    static void expectOdds(const std::function<int()>& drawStars, const std::array<double, 5>& percent) {
        // Shares left out of percent are zero, so {95, 5} also demands that three to five stars do
        // not come at all. A draw outside one to five makes at() throw.
        constexpr int draws = 20'000;
        std::array<int, 5> counts{};
        for (int i = 0; i < draws; ++i) ++counts.at(drawStars() - 1);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // With 20'000 draws a share of 50 percent has a standard deviation of about 0.35
            // points, so 1.2 leaves room for chance. Shares below ten percent stray less and are
            // held to 0.5.
            const double tolerance = percent[i] == 0 ? 0 : percent[i] < 10 ? 0.5 : 1.2;
            EXPECT_NEAR(counts[i] * 100.0 / draws, percent[i], tolerance) << i + 1 << " stars";
        }
    }

    static std::vector<int> boardIds() {
        std::vector<int> ids;
        for (const auto& employer : player().employers.items()) ids.push_back(employer->employerId);
        return ids;
    }
};

TEST_F(HiringRules, TheGoldPriceFollowsLevelStatsAndStars) {
    // The results fit a sum in which the level's rate grows: 3 * 20 = 60, 5 * 20 plus 10'000 for
    // two stars, 24 * 50 = 1'200, 25 * 100 = 2'500. Six stars add nothing to the last price.
    EXPECT_EQ(getBuyPriceGold(900, 900, 900, 900, 3, 3, 1), 60);
    EXPECT_EQ(getBuyPriceGold(900, 900, 900, 900, 3, 5, 2), 10'100);
    // 100 + 15 + 50 + 5, twice
    EXPECT_EQ(getBuyPriceGold(100, 10, 20, 5, 2, 24, 1), 340 + 1'200);
    EXPECT_EQ(getBuyPriceGold(100, 10, 20, 5, 0, 25, 5), 2'500 + 1'000'000);
    EXPECT_EQ(getBuyPriceGold(0, 0, 0, 0, 0, 1, 6), 20);
}

TEST_F(HiringRules, BoardOddsGrowWithTheCastleAfterTheTutorial) {
    // The castle counts for nothing until tut_start_game is set, so a castle of 30 gives one star
    // here and 80, 15 and 5 percent further down.
    expectOdds([] { return getStarNumByLevel(20, 30); }, {100});
    settings().tut_start_game = 1;
    expectOdds([] { return getStarNumByLevel(20, 2); }, {95, 5});
    expectOdds([] { return getStarNumByLevel(20, 15); }, {87.1, 9.9, 3});
    expectOdds([] { return getStarNumByLevel(20, 30); }, {80, 15, 5});
    expectOdds([] { return getStarNumByLevel(21, 30); }, {0, 95, 5});
}

TEST_F(HiringRules, SingleHiresMatchTheirOddsWhateverTheCareerAllows) {
    expectOdds([] { return drawRareKnight(3).rarity; }, {0, 95, 3, 1, 1});
    expectOdds([] { return drawRareKnight(4).rarity; }, {0, 0, 25, 50, 25});

    SDDataManager::setMaxCareerLv(CareerType::Elf, 3);
    std::map<CareerType, int> careers;
    for (int i = 0; i < 200; ++i) {
        const Recruit recruit = drawRareKnight(5);
        const bool elf = careerOf(recruit.id) == CareerType::Elf;
        ++careers[careerOf(recruit.id)];
        EXPECT_EQ(SDDataManager::GetHeroDataByID(recruit.id, 0).starNum, 5);
        EXPECT_TRUE(elf ? recruit.exp >= 596 && recruit.exp < 675 : recruit.exp < 100);
    }
    EXPECT_EQ(careers.size(), 2U);
}

TEST_F(HiringRules, TenPullsKeepTheirGuarantees) {
    constexpr int pulls = 900;
    int withSixStars = 0;
    for (int i = 0; i < pulls; ++i) {
        const std::vector<Recruit> rare = drawTenRareKnights();
        EXPECT_EQ(std::ranges::max(rare, {}, &Recruit::rarity).rarity, 5);
        EXPECT_GE(std::ranges::min(rare, {}, &Recruit::rarity).rarity, 3);

        const std::vector<Recruit> best = drawTenStar5Knights();
        const auto promoted = std::ranges::count(best, 1, &Recruit::extraStars);
        EXPECT_EQ(std::ranges::count(best, 5, &Recruit::rarity), 10);
        EXPECT_LE(promoted, 1);
        withSixStars += static_cast<int>(promoted);
    }
    // A third of 900 pulls is 300, with a standard deviation of about 14, so 45 is roughly three
    // of them.
    EXPECT_NEAR(withSixStars, pulls / 3.0, 45);
}

TEST_F(HiringRules, TenTwinsHiredInOneSecondAreTenKnights) {
    // The ten recruits are equal and enlisted at one moment, so hashcodes made from the knight's
    // id and the time alone would collide.
    const std::vector<int> hashcodes = enlistTen(std::vector<Recruit>(10, {.id = knightIdOf(0, 3, 1), .rarity = 3}));
    EXPECT_EQ(std::set(hashcodes.begin(), hashcodes.end()).size(), 10U);
    EXPECT_EQ(SDDataManager::GetHeroOwned().size(), 10);
    EXPECT_EQ(player().achievementDatas->ownKnight, 10);
}

TEST_F(HiringRules, TheHalfHourRollFollowsTheClockAndTheWeights) {
    constexpr StarWeights even{1, 1, 1, 0, 0};
    expectOdds([&] { return getKnightRandomLevel(even, 3); }, {33.3, 33.3, 33.3});
    // Weights past the limit of 2 are left out of the total, which gives 3 / (3 + 1) = 75 percent
    // despite the nines.
    expectOdds([&] { return getKnightRandomLevel({3, 1, 9, 9, 9}, 2); }, {75, 25});

    rollHalfHourBoard(even);
    const std::vector<int> first = boardIds();
    rollHalfHourBoard(even);
    EXPECT_EQ(boardIds(), first);
    runFor(1.5);
    rollHalfHourBoard(even);
    EXPECT_NE(boardIds(), first);
}

TEST_F(HiringRules, MedalKnightsFollowTheBestKnight) {
    const Knight best = addSoldier(1, 5);
    for (const auto [stars, single, ten] : {std::array{6, 1, 1}, {12, 3, 5}}) {
        // Stars above five are kept as starNumUpgradeTimes, so 12 stars are 7 promotions: a single
        // hire gets 3 extra stars, a ten-pull 5 and the free knight all 7.
        best->starNumUpgradeTimes = stars - 5;
        EXPECT_EQ(singleHireExtraStars(), single);
        EXPECT_EQ(tenPullExtraStars(), ten);
        EXPECT_EQ(freeKnightExtraStars(), stars - 5);
    }
    EXPECT_EQ(drawMedalKnight(1).exp, SDDataManager::getMaxExpByLv(5));
}

TEST_F(HiringRules, AMissedDayBreaksTheStreakUnlessItIsFull) {
    extendStreak();
    EXPECT_FALSE(mayExtendStreak());
    setClock({2019, 6, 4});
    EXPECT_EQ(settleStreak(), 1);
    EXPECT_TRUE(mayExtendStreak());
    setClock({2019, 6, 5});
    // The streak was extended on the first day only. The fourth of June still follows that day
    // directly, but by the fifth a whole day has gone by without an extension and the count falls
    // to zero.
    EXPECT_EQ(settleStreak(), 0);

    settings().allInputTimes = streakLength;
    EXPECT_EQ(settleStreak(), streakLength);
    EXPECT_FALSE(mayExtendStreak());
}

TEST_F(HiringRules, ConsumedKnightsGiveExperienceByTheirOwnAndTheirStars) {
    EXPECT_EQ(getTrainExp(0, 1), 16);
    EXPECT_EQ(getTrainExp(45, 1), 16);
    EXPECT_EQ(getTrainExp(55, 1), 18);
    EXPECT_EQ(getTrainExp(1'000, 3), 416);
    EXPECT_EQ(getTrainExp(0, 11), 362'797'066);
    // Passes 2'147'483'647, the top of a 32-bit int, so the result has to be a Number.
    EXPECT_EQ(getTrainExp(0, 12), Number("2147483657"));
}

TEST_F(HiringRules, GrowthCostsStepAtTheirThresholds) {
    // Divided by the level, the prices are 15, 180, 180, 300, 480 and 720: the rate jumps between
    // 19 and 20 and again between 30 and 31.
    for (const auto [level, gold] :
         {std::pair{19, 285}, {20, 3'600}, {30, 5'400}, {31, 9'300}, {41, 19'680}, {51, 36'720}})
        EXPECT_EQ(trainingPrice(level, 3), gold) << level;
    for (const auto [stars, knights] : {std::pair{5, 3}, {6, 2}, {15, 2}, {16, 1}})
        EXPECT_EQ(promotionKnightsNeeded(stars), knights) << stars;
    EXPECT_EQ(promotionPrice(0), 0);
    EXPECT_EQ(promotionPrice(5), 10'000'000);
    EXPECT_EQ(promotionPrice(219), Number("2150000000"));
    EXPECT_EQ(awakeStonesNeeded(9), 1'109);
    EXPECT_EQ(elfStonesNeeded(9), 6'950);
}

TEST_F(HiringRules, CareerHintsNameWhatIsMissing) {
    const auto blue = [](std::string_view name) { return getTextColor("blue", name); };
    SDDataManager::setMaxCareerLv(CareerType::Mage, 1);
    SDDataManager::setMaxCareerLv(CareerType::Priest, 5);
    EXPECT_EQ(getUnlockedCareerText(), cat(blue("Soldier"), " ", blue("Mage"), " ", blue("Priest"), " \n\n"));
    EXPECT_TRUE(getNewCareerUnlockText().starts_with(blue("Archer") + ": <color=#68C26CFF>"));
    EXPECT_TRUE(getLockedCareerText().starts_with(blue("Soldier") + " LV.5-10—"));
    EXPECT_EQ(std::ranges::count(getLockedCareerText(), '\n'), 2);

    for (int career = 0; career < SDDataManager::careerCount; ++career)
        SDDataManager::setMaxCareerLv(static_cast<CareerType>(career), 5);
    EXPECT_EQ(std::ranges::count(getUnlockedCareerText(), '\n'), 3);
    EXPECT_EQ(getNewCareerUnlockText(), T("NONE"));
    EXPECT_EQ(getLockedCareerText(), T("NONE"));
}

}  // namespace
}  // namespace game::hiring
