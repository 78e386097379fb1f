#include <gtest/gtest.h>

#include <random>

#include "engine/output/bitmap.h"
#include "engine/output/painter.h"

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

// Read a strip at a time, a picture at any level is what reducing, bleeding and greying it whole make: at its last
// rows, whatever its height past a multiple of three, and where strips meet, in pictures so wide that a strip holds a
// row.
TEST(Bitmap, StripsAreTheWholePictureAtEveryLevel) {
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {4, 5}, {5, 8}, {7, 9}, {3 * 87382 + 2, 8}}) {
        Bitmap source{width, height};
        for (Pixel& pixel : source.pixels) {
            const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
            pixel = {byte(), byte(), byte(), random() % 3 == 0 ? std::uint8_t{0} : byte()};
        }
        for (int level = 0; level <= mostReductions; ++level) {
            Bitmap whole = source;
            for (int i = 0; i < level / 2; ++i) whole = halved(std::move(whole));
            if (level % 2 != 0) whole = twoThirds(whole);
            whole = finished(std::move(whole), level % 3 == 0);
            ASSERT_EQ(whole.width, reducedSide(width, level));
            ASSERT_EQ(whole.height, reducedSide(height, level));
            std::vector<Pixel> given;
            Strips strips(width, level, level % 3 == 0, [&](Bitmap strip, int first) {
                EXPECT_EQ(first * whole.width, std::ssize(given));
                given.insert(given.end(), strip.pixels.begin(), strip.pixels.end());
                return true;
            });
            for (int y = 0; y < height; ++y) strips.add(&source.pixels[static_cast<std::size_t>(y) * width]);
            ASSERT_TRUE(strips.end());
            ASSERT_EQ(given.size(), whole.pixels.size()) << width << "x" << height << " at " << level;
            EXPECT_TRUE(std::ranges::equal(given, whole.pixels, [](Pixel a, Pixel b) { return a == b; }))
                << width << "x" << height << " at " << level;
        }
    }
}

// Filtering a small size reaches further into the picture than its pixels' own width: each halving rounds the size up,
// which stretches where its pixels fall. A part that ends just short of a clear column is not opaque from the smallest.
TEST(Bitmap, APartIsOpaqueOnlyIfWhatItsSmallestSizeBlendsIs) {
    Opacity opacity = opaqueOfSize(169, 169);
    for (int row = 0; row < Opacity::cells; ++row) opacity.opaque.reset(row * Opacity::cells + Opacity::cells - 1);
    EXPECT_TRUE(opacity.within({{0, 0}, {0.5F, 1}}, mostReductions));
    EXPECT_FALSE(opacity.within({{0, 0}, {0.8425F, 1}}, mostReductions));
}

// A picture clear round its middle changes what is under it only where it draws from the middle, or from as near it as
// filtering reaches, which is further from a smaller size; a part clear throughout changes nothing.
TEST(Bitmap, APictureInksOnlyWhereItIsNotClearAndAsFarAsFilteringReaches) {
    // Cells of 10 pixels, the middle four of them across and down not clear, one of them only faintly.
    Bitmap picture{160, 160};
    for (int y = 60; y < 100; ++y) {
        for (int x = 60; x < 100; ++x) picture.at(x, y) = {200, 100, 50, 255};
    }
    picture.at(99, 99).a = 1;
    const Opacity opacity = opacityOf(picture);
    EXPECT_FALSE(opacity.clear[9 * Opacity::cells + 9]);
    EXPECT_TRUE(opacity.clear[10 * Opacity::cells + 9]);
    const auto inked = [&](Rect part, int level) {
        std::vector<Rect> found;
        opacity.inkedWithin(part, level, found);
        return found;
    };
    const float reach = 2.5F / 160;
    const std::vector<Rect> whole = inked({{0, 0}, {1, 1}}, 0);
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_NEAR(whole[0].min.x, 0.375F - reach, 1e-6F);
    EXPECT_NEAR(whole[0].min.y, 0.375F - reach, 1e-6F);
    EXPECT_NEAR(whole[0].max.x, 0.625F + reach, 1e-6F);
    EXPECT_NEAR(whole[0].max.y, 0.625F + reach, 1e-6F);
    // A part short of the middle by more than filtering reaches, and by less.
    EXPECT_TRUE(inked({{0, 0}, {1, 0.35F}}, 0).empty());
    const std::vector<Rect> edge = inked({{0, 0}, {1, 0.37F}}, 0);
    ASSERT_EQ(edge.size(), 1U);
    EXPECT_EQ(edge[0].max.y, 0.37F);
    EXPECT_FALSE(inked({{0, 0}, {1, 0.3F}}, mostReductions).empty());
    // Rows of cells alike make one area, and each run of them its own.
    picture.at(0, 159).a = 255;
    std::vector<Rect> both;
    opacityOf(picture).inkedWithin({{0, 0}, {1, 1}}, 0, both);
    EXPECT_EQ(both.size(), 2U);
}

}  // namespace
}  // namespace engine
