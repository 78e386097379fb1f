#include <gtest/gtest.h>

#include "engine/output/bitmap.h"

namespace engine {
namespace {

bool operator==(Pixel a, Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Every three pixels make two: the first is the whole of the first pixel and half of the second, the other the rest,
// across and down, each weighed by how opaque it is, so that a clear pixel lends no colour.
TEST(Bitmap, AtTwoThirdsEachPixelAveragesWhatItCovers) {
    Bitmap source{3, 3};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) source.at(x, y) = {static_cast<std::uint8_t>(90 * x), 0, 0, 255};
    }
    source.at(2, 2) = {0, 0, 255, 0};
    Bitmap made = twoThirds(source);
    ASSERT_EQ(made.width, 2);
    ASSERT_EQ(made.height, 2);
    EXPECT_TRUE(made.at(0, 0) == (Pixel{30, 0, 0, 255}));   // (2 * 0 + 90) / 3
    EXPECT_TRUE(made.at(1, 0) == (Pixel{150, 0, 0, 255}));  // (90 + 2 * 180) / 3
    // Four ninths of the bottom right pixel is clear.
    EXPECT_TRUE(made.at(1, 1) == (Pixel{126, 0, 0, 141}));
    EXPECT_EQ(reducedSide(3, 1), 2);
    EXPECT_EQ(reducedSide(4, 1), 3);
    EXPECT_EQ(reducedSide(5, 1), 4);
    EXPECT_EQ(reducedSide(675, 3), 226);
}

}  // namespace
}  // namespace engine
