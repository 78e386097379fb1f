#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The signed distance between two moments.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;

    std::int64_t ticks = 0;

    [[nodiscard]] double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    [[nodiscard]] double totalMinutes() const { return totalSeconds() / 60; }
    [[nodiscard]] double totalHours() const { return totalSeconds() / 3'600; }

    // The span as a clock shows it; each truncates toward zero.
    [[nodiscard]] int days() const { return static_cast<int>(ticks / ticksPerDay); }
    [[nodiscard]] int hours() const { return static_cast<int>(ticks / ticksPerSecond / 3'600 % 24); }
    [[nodiscard]] int minutes() const { return static_cast<int>(ticks / ticksPerSecond / 60 % 60); }
    [[nodiscard]] int seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a wall clock, without a time zone. The default is the earliest date, 1 January of the year 1.
class DateTime {
public:
    static constexpr std::string_view dayFormat = "yyyyMMdd";
    static constexpr std::string_view momentFormat = "yyyyMMddHHmmss";
    static constexpr std::string_view neverDay = "19700101";
    static constexpr std::string_view neverMoment = "19700101000000";

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// A tick is 100 ns, counted from the earliest date.
    static DateTime fromTicks(std::int64_t ticks);
    static DateTime fromUnixSeconds(double seconds);

    /// The device clock.
    static DateTime now();
    static DateTime utcNow();

    /// Reads a text of exactly the pattern's shape. Patterns hold yyyy, MM, dd, HH, mm, ss and literal characters.
    static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);
    /// Read a stored date; one that is empty or unreadable is the earliest date.
    static DateTime parseDay(std::string_view text) { return parse(text, dayFormat).value_or(DateTime()); }
    static DateTime parseMoment(std::string_view text) { return parse(text, momentFormat).value_or(DateTime()); }

    [[nodiscard]] std::string format(std::string_view pattern) const;
    [[nodiscard]] std::string dayText() const { return format(dayFormat); }
    [[nodiscard]] std::string momentText() const { return format(momentFormat); }

    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    [[nodiscard]] int hour() const { return timeOfDay().hours(); }
    [[nodiscard]] int minute() const { return timeOfDay().minutes(); }
    [[nodiscard]] int second() const { return timeOfDay().seconds(); }
    [[nodiscard]] int millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1'000); }
    /// 0 is Sunday.
    [[nodiscard]] int dayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::ticksPerDay + 1) % 7); }
    [[nodiscard]] TimeSpan timeOfDay() const { return {ticks_ % TimeSpan::ticksPerDay}; }
    /// Midnight of this day.
    [[nodiscard]] DateTime date() const { return fromTicks(ticks_ - timeOfDay().ticks); }
    [[nodiscard]] std::int64_t ticks() const { return ticks_; }
    [[nodiscard]] std::int64_t unixSeconds() const;

    [[nodiscard]] DateTime addSeconds(double seconds) const;
    [[nodiscard]] DateTime addHours(double hours) const { return addSeconds(hours * 3'600); }
    [[nodiscard]] DateTime addDays(double days) const { return addSeconds(days * 86'400); }
    /// A day that the new month lacks becomes its last day.
    [[nodiscard]] DateTime addMonths(int months) const;

    TimeSpan operator-(const DateTime& earlier) const { return {ticks_ - earlier.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

/// The device clock as the records store it: "yyyyMMdd" and "yyyyMMddHHmmss".
std::string todayText();
std::string nowText();

}  // namespace game
