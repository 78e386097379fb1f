/*
 * Checks that dates are read strictly and that sums follow the calendar.
 */
#include "frame/rules/date_time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DateTimeTest, ReadsOnlyRealDatesOfTheExactShape) {
    EXPECT_EQ(DateTime::parseMoment("20200229235958").format("yyyy-MM-dd HH:mm:ss"), "2020-02-29 23:59:58");
    EXPECT_EQ(DateTime::parseDay(DateTime::neverDay).unixSeconds(), 0);
    // Here 2019 has no 29 February, and month 13 and year 0 do not exist.
    for (const char* text : {"", "20190229", "20191301", "00000101", "2019011", "2019-1-1", "20190101000000"}) {
        EXPECT_FALSE(DateTime::parse(text, DateTime::dayFormat)) << text;
    }
    EXPECT_FALSE(DateTime::parse("20190101240000", DateTime::momentFormat));
}

TEST(DateTimeTest, CountsByTheCalendar) {
    // February has no 31st, so the day falls back to the 28th.
    EXPECT_EQ(DateTime(2018, 12, 31, 9).addMonths(2).momentText(), "20190228090000");
    EXPECT_EQ(DateTime(2019, 1, 6).dayOfWeek(), 0);
    // A day and a half back is cut towards zero, to -1.
    EXPECT_EQ((DateTime(2019, 1, 1, 12) - DateTime(2019, 1, 3)).days(), -1);
}

}  // namespace
}  // namespace game
