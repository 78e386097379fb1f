/*
 * Implements a calendar time stored as a single count of ticks since midnight on 1 January of year
 * 1. Dates are worked out from that count through the chrono calendar, and clock readings and Unix
 * seconds are shifted onto it by a fixed offset. Parsing and formatting walk a pattern with the
 * same placeholder table, so a text written with a pattern can be read back with it while the year
 * has at most four digits.
 */
#include "frame/rules/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "frame/rules/device.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
// A default sys_days is 1 January 1970, so this is 719162 days in ticks.
constexpr std::int64_t unixEpochTicks = (chrono::sys_days() - firstDay).count() * TimeSpan::ticksPerDay;
// The order must match the value arrays in parse and format, which are indexed by the position
// found here. Case matters: MM is the month, mm the minute.
constexpr std::array<std::string_view, 6> placeholders = {"yyyy", "MM", "dd", "HH", "mm", "ss"};

chrono::year_month_day calendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day calendarDay(const DateTime& time) {
    // The division drops the time of day: one and a half days of ticks give 1, which is 2 January
    // of year 1.
    return firstDay + chrono::days(time.ticks() / TimeSpan::ticksPerDay);
}

DateTime midnightOf(chrono::sys_days day) {
    return DateTime::fromTicks((day - firstDay).count() * TimeSpan::ticksPerDay);
}

DateTime fromUnixTime(chrono::duration<double> sinceEpoch) {
    return DateTime::fromUnixSeconds(sinceEpoch.count());
}

/// Which placeholder the pattern begins with; `placeholders.size()` for a literal character.
std::size_t leadingPlaceholder(std::string_view pattern) {
    const auto found = std::ranges::find_if(placeholders, [&](auto name) { return pattern.starts_with(name); });
    return found - placeholders.begin();
}

}  // namespace

// The time parts are summed as seconds, 3723 for 1:02:03, and are not checked, so hour 24 lands on
// the next midnight. The date itself must be valid; parse tests it beforehand.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(midnightOf(calendarDay(year, month, day)).addSeconds(hour * 3'600 + minute * 60 + second)) {}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = ticks;
    return time;
}

DateTime DateTime::fromUnixSeconds(double seconds) {
    return fromTicks(unixEpochTicks).addSeconds(seconds);
}

// Local and UTC times are both plain ticks with no mark of their zone, so they should not be
// compared with each other.
DateTime DateTime::now() {
    return fromUnixTime(device().clock.localNow().time_since_epoch());
}

DateTime DateTime::utcNow() {
    return fromUnixTime(device().clock.utcNow().time_since_epoch());
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
    // Works because a placeholder is as wide as the digits it stands for. It also keeps the reads
    // from text below within bounds.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern lacks keep these values: "08:30" read with "HH:mm" is 8:30 on 1
    // January of year 1.
    std::array<int, placeholders.size()> values = {1, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t field = leadingPlaceholder(pattern.substr(at));
        if (field == placeholders.size()) {
            if (text[at] != pattern[at]) return std::nullopt;
            ++at;
            continue;
        }
        // Clears the default first; starting from 1, the digits 05 would give 105.
        values[field] = 0;
        for (const char digit : text.substr(at, placeholders[field].size())) {
            if (digit < '0' || digit > '9') return std::nullopt;
            values[field] = values[field] * 10 + (digit - '0');
        }
        at += placeholders[field].size();
    }
    const auto [year, month, day, hour, minute, second] = values;
    // The calendar check turns down days such as 30 February.
    if (year < 1 || !calendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::format(std::string_view pattern) const {
    const std::array values = {year(), month(), day(), hour(), minute(), second()};
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t field = leadingPlaceholder(pattern.substr(at));
        if (field == placeholders.size()) {
            text += pattern[at++];
            continue;
        }
        const std::size_t width = placeholders[field].size();
        const std::string digits = std::to_string(values[field]);
        // Pads with zeros on the left, so month 7 gives 07. The min keeps the unsigned subtraction
        // from wrapping when a number is wider than its placeholder.
        text += std::string(width - std::min(width, digits.size()), '0') + digits;
        at += width;
    }
    return text;
}

int DateTime::year() const {
    return static_cast<int>(calendarDay(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDay(*this).day()));
}

// Fractions of a second are dropped. The result is a true Unix time only when the ticks are in
// UTC.
std::int64_t DateTime::unixSeconds() const {
    return (ticks_ - unixEpochTicks) / TimeSpan::ticksPerSecond;
}

DateTime DateTime::addSeconds(double seconds) const {
    // Rounds to whole milliseconds before turning them into ticks, so 1.2346 seconds adds 1235
    // milliseconds. Negative seconds go back in time.
    return fromTicks(ticks_ + std::llround(seconds * 1'000) * (TimeSpan::ticksPerSecond / 1'000));
}

DateTime DateTime::addMonths(int months) const {
    chrono::year_month_day moved = calendarDay(*this) + chrono::months(months);
    // Adding months keeps the day number, which may not exist in the new month: 31 January plus
    // one month would be 31 February and becomes the last day of February.
    if (!moved.ok()) moved = moved.year() / moved.month() / chrono::last;
    // The calendar step works on whole days, so the time of day is added back here.
    return fromTicks(midnightOf(moved).ticks_ + timeOfDay().ticks);
}

// This and nowText read the local clock, not UTC.
std::string todayText() {
    return DateTime::now().dayText();
}

std::string nowText() {
    return DateTime::now().momentText();
}

}  // namespace game
