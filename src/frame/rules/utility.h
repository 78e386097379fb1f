#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "frame/rules/game_namespace.h"

namespace game {

template <class A, class B>
struct Pair {
    A First{};
    B Second{};
};

template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor): a value is a Maybe

    bool HasValue() const { return value_.has_value(); }
    /// Throws when there is none.
    const T& Value() const { return value_.value(); }

private:
    std::optional<T> value_;
};

namespace CoroutineUtil {

inline Wait WaitForRealSeconds(float time) {
    return realSeconds(time);
}

}  // namespace CoroutineUtil

namespace Utility {

/// Throws `std::logic_error` unless the condition holds.
void Assert(bool condition, std::string_view message);
std::vector<int> Range(int startInclusive, int endExclusive);
/// "RRGGBB" or "RRGGBBAA", with or without a "#". A shorter text is white; other digits throw.
Color Colour(std::string_view str);
/// 425 gives "7:05".
std::string TimeFormat(int secs);
std::string Reverse(std::string_view text);

/// Each element followed by a blank.
std::string Stringify(const std::ranges::range auto& sequence) {
    std::string result;
    for (const auto& element : sequence) result += cat(element, ' ');
    return result;
}

auto AnyOf(const std::ranges::random_access_range auto& array) {
    return array.at(world().random().range(0, static_cast<int>(std::ssize(array))));
}

}  // namespace Utility

namespace ListExtensions {

/// Both are lazy.
inline constexpr auto Map = std::views::transform;
inline constexpr auto Filter = std::views::filter;

/// `op` takes the element first and the accumulator second.
template <class Result>
Result FoldL(std::ranges::range auto&& sequence, auto op, Result accumulated) {
    for (const auto& element : sequence) accumulated = op(element, accumulated);
    return accumulated;
}

template <class Result>
Result FoldR(std::ranges::bidirectional_range auto&& sequence, auto op, Result initial) {
    return FoldL(std::views::reverse(sequence), op, std::move(initial));
}

}  // namespace ListExtensions
}  // namespace game
