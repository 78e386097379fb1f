#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// xoshiro128**, seeded through splitmix64. Every knight's stats are drawn from it: changing one bit of it changes
/// the knights of every existing save.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(int seedValue = 0) { seed(seedValue); }

    void seed(int value);
    State state() const { return state_; }
    void setState(const State& state) { state_ = state; }

    /// An integer in [from, to); `from` when the two are equal, and in (to, from] when they are reversed.
    int range(int from, int to);
    /// A real number in [from, to].
    float range(float from, float to);
    /// A real number in [0, 1].
    float value();

private:
    std::uint32_t next();

    State state_{};
};

}  // namespace engine
