/*
 * Tests the rules of the daily and novice rewards by setting the saved counters and the clock,
 * calling the advance functions and reading back the state. The advance functions both report
 * whether something is open and rewrite the saved counters, so they are called before the day
 * indexes are read.
 */
#include "quests/rules/daily_rewards.h"

#include "data/rules/data_manager.h"
#include "frame/rules/countdown_text.h"
#include "knights/rules/careers.h"
#include "quests/rules/reward_draws.h"
#include "support/game_test.h"

namespace game {
namespace {

using DailyRewardsTest = GameTest;

TEST_F(DailyRewardsTest, TheNoviceWeekGoesOnOnlyFromDayToDay) {
    // The first two fields are the saved state and the rest is what advancing must make of it. Day
    // indexes count from zero.
    struct Case {
        const char* firstDay;
        int claims;
        bool due;
        int dayAfter;
        int claimsAfter;
    };
    // The rows fit a clock at 3 June 2019: from 1 June, two claims make the third day due, whereas
    // from 31 May two claims mean that one day was missed and the week starts again.
    const Case cases[] = {
        {"", 0, true, 0, 0},           // never claimed
        {"20190601", 2, true, 2, 2},   // the third day
        {"20190601", 3, false, 2, 3},  // and once it is claimed
        {"20190531", 2, true, 0, 0},   // a day missed
        {"20190528", 8, false, 0, 0},  // just after the knight
        {"20190527", 7, true, 0, 0},   // past the week
        {"20190610", 1, false, 0, 0},  // the clock set back
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(cat(each.firstDay, " ", each.claims));
        settings().firstDaySignUpTime = each.firstDay;
        settings().signUpTimes = each.claims;
        EXPECT_EQ(rewards::advanceCalendars(), each.due);
        EXPECT_EQ(rewards::noviceDayIndex(), each.dayAfter);
        EXPECT_EQ(settings().signUpTimes, each.claimsAfter);
    }
}

TEST_F(DailyRewardsTest, TheSevenDaysStartAgainOnTheDayAfterTheLast) {
    settings().allSignUpTimes = 7;
    settings().lastSignUpTime = todayText();
    rewards::advanceCalendars();
    // With the seventh claim made today, the calendar stays on its last day until the date
    // changes.
    EXPECT_EQ(rewards::sevenDayIndex(), 6);
    setClock({2019, 6, 9});
    rewards::advanceCalendars();
    EXPECT_EQ(rewards::sevenDayIndex(), 0);
}

TEST_F(DailyRewardsTest, NoviceGiftsOpenOneAtATimeForADayEach) {
    player().newBestLevel = 14;
    EXPECT_FALSE(rewards::advanceNoviceGifts());
    player().newBestLevel = 50;
    setClock({2019, 6, 3, 12});
    EXPECT_TRUE(rewards::advanceNoviceGifts());
    // One second short of a full day after the first gift opened, so the second must not have been
    // shown.
    setClock({2019, 6, 4, 11, 59, 59});
    EXPECT_TRUE(rewards::advanceNoviceGifts());
    EXPECT_EQ(settings().NoviceGift2Showed, 0);

    // Exactly 24 hours after the opening the first gift ends, and the call still returns true
    // because the next one takes over.
    setClock({2019, 6, 4, 12});
    EXPECT_TRUE(rewards::advanceNoviceGifts());
    EXPECT_EQ(settings().NoviceGift1Finish, 1);
    // Marking the second gift as finished makes the next call open the third at once, with its own
    // day counted from now.
    settings().NoviceGift2Finish = 1;
    EXPECT_TRUE(rewards::advanceNoviceGifts());
    EXPECT_EQ(settings().NoviceGift3StartTTime.get(), nowText());
    setClock({2019, 6, 5, 12});
    EXPECT_FALSE(rewards::advanceNoviceGifts());
}

TEST_F(DailyRewardsTest, TheFirstClearBarFillsTheSegmentOfTheNextMilestone) {
    player().newBestLevel = 75;
    EXPECT_EQ(rewards::firstClearProgress(1), 1);
    // One half is exact in binary, so it can be compared without a tolerance.
    EXPECT_EQ(rewards::firstClearProgress(2), 0.5F);
    EXPECT_EQ(rewards::firstClearProgress(3), 0);
}

TEST_F(DailyRewardsTest, DrawsFollowTheirOdds) {
    constexpr int draws = 5000;
    // Lets the weekly draw give career 3 besides career 0.
    SDDataManager::setUnlockedArcherLv(1);
    std::array<int, wheelOdds.size()> wins{};
    int fiveStars = 0;
    for (int draw = 0; draw < draws; ++draw) {
        // at() throws if the wheel gives an index outside the odds table.
        ++wins.at(SDDataManager::getLuckyWheelProb(wheelOdds));
        const Recruit knight = rewards::getRandomWeeklyKnight(false);
        const int career = knight.id / knightIdsPerCareer;
        ASSERT_TRUE(career == 0 || career == 3);
        // An id is made of career, then rarity, then the rest: the remainder within the career,
        // divided by the ids per rarity, counts rarities from zero.
        ASSERT_EQ(knight.id % knightIdsPerCareer / knightIdsPerRarity + 1, knight.rarity);
        ASSERT_EQ(knight.exp >= Number(3051), knight.rarity == 5);
        // Adds 1 for five stars and 0 for four, which holds only because no other rarity is drawn.
        fiveStars += knight.rarity - 4;
    }
    // 1000 expected, give or take 100, which is about three and a half standard deviations.
    EXPECT_NEAR(fiveStars, 0.2 * draws, 0.02 * draws);
    for (std::size_t prize = 0; prize < wins.size(); ++prize)
        EXPECT_NEAR(wins[prize], wheelOdds[prize] * draws, 0.02 * draws);
}

TEST_F(DailyRewardsTest, TheTimeLeftShowsDaysFromTwentyFiveHoursOn) {
    // 89,999 seconds are 24 hours, 59 minutes and 59 seconds; one more makes 25 hours, and the
    // text changes to days.
    EXPECT_EQ(timeLeftText(89'999), "24:59:59");
    EXPECT_EQ(timeLeftText(90'000), "1d 01:00:00");
}

}  // namespace
}  // namespace game
