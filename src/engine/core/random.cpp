/*
 * Expands one seed into four state words, then steps that state once for each number drawn, so a
 * result depends on the seed and on every draw before it.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <bit>

namespace engine {

void Random::seed(int value) {
    std::uint64_t counter = static_cast<std::uint32_t>(value);
    for (auto& word : state_) {
        counter += 0x9E3779B97F4A7C15U;
        std::uint64_t mixed = (counter ^ counter >> 30) * 0xBF58476D1CE4E5B9U;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBU;
        word = static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
    }
}

std::uint32_t Random::next() {
    auto& [a, b, c, d] = state_;
    const std::uint32_t result = std::rotl(b * 5, 7) * 9;
    const std::uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
    return result;
}

int Random::range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    // Equal ends return before drawing, which leaves the state unmoved and keeps the modulo below
    // from dividing by zero.
    if (span == 0) return from;
    // The remainder keeps the sign of the unsigned draw, so from 5 to 2 the span is -3, the
    // remainder 0 to 2, and the result 5, 4 or 3.
    return static_cast<int>(from + (span > 0 ? 1 : -1) * (std::int64_t{next()} % span));
}

float Random::range(float from, float to) {
    return std::clamp(from + (to - from) * value(), std::min(from, to), std::max(from, to));
}

float Random::value() {
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(next() >> 8) / largest;
}

}  // namespace engine
