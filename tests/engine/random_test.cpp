/*
 * Pins the numbers drawn from given seeds, and checks that neighbouring seeds are independent,
 * that a saved state can be resumed and that ranges keep to their bounds.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

// If this fails, every knight of every existing save has changed.
TEST(Random, TheSequenceIsPinned) {
    const std::pair<int, std::array<int, 3>> cases[] = {
        {0, {401460, 664042, 349804}},
        {1, {24837, 257962, 730019}},
        {-1, {2626, 858296, 23412}},
        {10000005, {951410, 752280, 559242}},
    };
    for (const auto& [seed, draws] : cases) {
        Random random(seed);
        for (const int draw : draws) EXPECT_EQ(random.range(0, 1000000), draw) << "seed " << seed;
    }
}

TEST(Random, NeighbouringSeedsGiveUnrelatedFirstDraws) {
    std::array<int, 16> pairs{};
    // The first draws of two neighbouring seeds, each 0 to 3, form an index: 2 and 3 give 2 * 4 +
    // 3 = 11. Spread evenly, 16000 pairs put about 1000 in each of the 16 counters.
    for (int seed = 0; seed < 16000; ++seed) ++pairs.at(Random(seed).range(0, 4) * 4 + Random(seed + 1).range(0, 4));
    for (const int count : pairs) EXPECT_NEAR(count, 1000, 120);
}

TEST(Random, ARestoredStateRepeatsAndRangesHoldAtTheirLimits) {
    Random random(7);
    const Random::State saved = random.state();
    const float first = random.range(-2.F, 3.F);
    random.seed(99);
    random.setState(saved);
    EXPECT_EQ(random.range(-2.F, 3.F), first);

    // The upper bound is excluded, and an empty or reversed range gives its lower bound. The width
    // of the widest range does not fit in an int.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.range(5, 6), 5);
        EXPECT_EQ(random.range(5, 5), 5);
        EXPECT_EQ(random.range(5, 4), 5);
        EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    }
}

}  // namespace
}  // namespace engine
