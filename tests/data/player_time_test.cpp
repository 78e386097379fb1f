/*
 * Sets the game's clock, records or version by hand, calls the time rules and checks the values
 * they leave in the records or return. One test goes further: it serves canned time pages, runs a
 * step and looks for an alert in the world. Most of the cases sit right on either side of a limit.
 */
#include "data/rules/player_time.h"

#include <gtest/gtest.h>

#include <climits>

#include "frame/views/popouts/popout_controller.h"
#include "support/canned_server.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace SDDataManager;

using PlayerTimeTest = GameTest;

// The hour of purchase does not count: thirty times 24 hours from 15:00 would end on 31 January at
// 15:00, yet 23:59 that day is still covered.
TEST_F(PlayerTimeTest, ASubscriptionLastsThirtyWholeDays) {
    setClock({2019, 1, 1, 15});
    SetSubscibeState(true);
    saveSubscribeBuyTime();
    setClock({2019, 1, 31, 23, 59});
    resumeSubscirbe();
    EXPECT_TRUE(GetSubscibeState());
    setClock({2019, 2, 1});
    resumeSubscirbe();
    EXPECT_FALSE(GetSubscibeState());
    EXPECT_FALSE(settings().isSpeed3ModeEnabled);
}

// At noon on the 10th, the 3rd is 7.5 days back and gives 7; the 12th is 1.5 days ahead and gives
// -1. Unreadable text counts from the first day of year 1.
TEST_F(PlayerTimeTest, DayCountsTruncateTowardZero) {
    setClock({2019, 1, 10, 12});
    const std::pair<const char*, int> cases[] = {
        {"20190103", 7}, {"20190111", 0}, {"20190112", -1}, {"", 0}, {"junk", 737'068}};
    for (const auto& [day, days] : cases) {
        settings().lastSubscribedWeeklyRewardTime = day;
        EXPECT_EQ(GetDaysSinceLastWeeklyReward(), days) << day;
    }
    // Asking uses up the day's answer, so the same question at the same time then gets false.
    EXPECT_TRUE(GetDaysSinceLastDailyReward());
    EXPECT_FALSE(GetDaysSinceLastDailyReward());
}

// INT_MAX - 100 plus 101 would pass the limit by one. Today's count goes up by one a call, not by
// the amount.
TEST_F(PlayerTimeTest, OnlineTimeNeverOverflows) {
    player().onlineTime = INT_MAX - 100;
    ChangePlayerOnlineTime(101);
    ChangePlayerOnlineTime(100);
    EXPECT_EQ(GetPlayerOnlineTime(), INT_MAX);
    EXPECT_EQ(settings().onlineTimeToday, 2);
}

// As text, 1.9.5 would come after 1.10.3. A part too large for an int does not make a version
// newer.
TEST_F(PlayerTimeTest, VersionsCompareAsNumbers) {
    device().settings.version = "1.10.3";
    for (const char* newer : {"1.10.4", "1.11.0", "2", "2.x"}) EXPECT_TRUE(checkVersionGreaterThanCurr(newer)) << newer;
    for (const char* other : {"1.10.3", "1.9.5", "1.10", "", "..", "99999999999.0.0"}) {
        EXPECT_FALSE(checkVersionGreaterThanCurr(other)) << other;
    }
}

// Against noon, 11:50:01 is 9:59 off and passes, while 11:50:00 is exactly ten minutes off and
// alerts.
TEST_F(PlayerTimeTest, AClockTenMinutesOffTheNetworksGetsAnAlert) {
    const struct {
        std::string page;
        bool alerts;
        int status = 200;
    } cases[] = {
        {R"({"time":"2019-06-03 11:50:01"})", false},
        {R"({"time":"2019-06-03 12:09:59"})", false},
        {R"({"time":"2019-06-03 11:50:00"})", true},
        {R"({"time":"2019-06-03 12:10:01"})", true},
        // The time page as it answers, and nothing else.
        {"2019-06-03 11:50:00", false},
        {R"({"time":"2019-06-03"})", false},
        {R"({"time":"2019-06-03 11:50:00")", false},
        {R"({"time":"2019-06-03 11:50:00"})", false, 503},
    };
    CannedServer server;
    launchSettings.addresses.timePage = server.address();
    for (const auto& [networkTime, alerts, status] : cases) {
        restart();
        setClock({2019, 6, 3, 12});
        server.answer({.body = networkTime, .status = status});
        CompareGameTime();
        step();
        EXPECT_EQ(world().find<SLPopoutController>() != nullptr, alerts) << networkTime;
    }
}

}  // namespace
}  // namespace game
