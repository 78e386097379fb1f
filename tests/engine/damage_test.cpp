#include "engine/output/damage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Rect screen{{0, 0}, {720, 1280}};

struct Fill {
    Rect area;
    Color color = Color{0.5F, 0.2F, 0.1F, 0.5F};
    Rect clip = screen;
};

DrawList frameOf(std::initializer_list<Fill> fills, std::array<std::uint8_t, 4> background = {0, 0, 0, 255}) {
    DrawList list;
    list.screen = screen;
    list.background = background;
    for (const Fill& fill : fills) Painter(list, Transform{}, fill.clip, {}, 1, false).fill(fill.area, fill.color);
    return list;
}

Damage between(const DrawList& before, const DrawList& after, TextureVersions beforeVersions = {},
               TextureVersions afterVersions = {}) {
    return damageBetween(before, beforeVersions, after, afterVersions);
}

bool touches(const Damage& damage, Vec2 pixel) {
    return std::ranges::any_of(damage.areas,
                               [&](Rect rect) { return !rect.intersect({pixel, pixel + Vec2{1, 1}}).empty(); });
}

/// Every pixel of the area is in one of the damaged areas.
bool covers(const Damage& damage, Rect area) {
    for (float y = area.min.y; y < area.max.y; ++y) {
        for (float x = area.min.x; x < area.max.x; ++x) {
            if (!touches(damage, {x, y})) return false;
        }
    }
    return true;
}

float repainted(const Damage& damage) {
    float pixels = 0;
    for (const Rect rect : damage.areas) pixels += rect.width() * rect.height();
    return pixels;
}

const Rect still{{400, 600}, {700, 1200}};
const Rect here{{10.5F, 20.25F}, {60, 80}};
const Rect there{{30, 40}, {90.5F, 100}};

TEST(Damage, AFrameLikeTheLastChangesNothing) {
    EXPECT_TRUE(between(frameOf({{still}, {here}}), frameOf({{still}, {here}})).none());
    EXPECT_TRUE(between(frameOf({}), frameOf({})).none());
}

// A quad that moves, comes, goes or changes its colour, clip or texture damages where it was and where it is, in whole
// pixels, and nothing far from it.
TEST(Damage, WhatChangesDamagesItsOldAndNewBoundsOnly) {
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        std::vector<Rect> damaged;
    };
    const Rect herePixels{{10, 20}, {60, 80}};
    const Rect therePixels{{30, 40}, {91, 100}};
    for (const auto& [what, before, after, damaged] : {
             Case{"moves", frameOf({{still}, {here}}), frameOf({{still}, {there}}), {herePixels, therePixels}},
             Case{"comes", frameOf({{still}}), frameOf({{still}, {here}}), {herePixels}},
             Case{"goes", frameOf({{here}, {still}}), frameOf({{still}}), {herePixels}},
             Case{"recolours", frameOf({{here}, {still}}), frameOf({{here, Color::black()}, {still}}), {herePixels}},
             Case{"is clipped",
                  frameOf({{still}, {here}}),
                  frameOf({{still}, {here, {}, {{0, 0}, {30, 50}}}}),
                  {herePixels}},
         }) {
        const Damage damage = between(before, after);
        for (const Rect rect : damaged) EXPECT_TRUE(covers(damage, rect)) << what;
        EXPECT_FALSE(touches(damage, {500, 900})) << what;
        EXPECT_FALSE(touches(damage, {100, 110})) << what;
    }
}

TEST(Damage, ANewTextureVersionRepaintsItsQuads) {
    const SpriteInfo picture{.path = "picture", .size = {100, 100}};
    DrawList list = frameOf({{still}});
    Painter(list, Transform{}, screen, {}, 1, false).sprite(Sprite(&picture), here, {});
    ASSERT_EQ(list.batches.size(), 2U);
    EXPECT_TRUE(between(list, list, {0, 1}, {0, 1}).none());
    const Damage loaded = between(list, list, {0, 0}, {0, 1});
    EXPECT_TRUE(covers(loaded, {{10, 20}, {60, 80}}));
    EXPECT_FALSE(touches(loaded, {500, 900}));
}

// Where two quads overlap, their order decides the pixels; a new background shows wherever nothing covers it.
TEST(Damage, ANewOrderOrBackgroundRepaintsTheWholeScreen) {
    const Damage reordered = between(frameOf({{still}, {here}, {there}}), frameOf({{still}, {there}, {here}}));
    EXPECT_EQ(reordered.areas, std::vector{screen});
    const Damage background = between(frameOf({{here}}), frameOf({{here}}, {10, 20, 30, 255}));
    EXPECT_EQ(background.areas, std::vector{screen});
}

TEST(Damage, ScatteredChangesRepaintLittleMoreThanThemselves) {
    std::vector<Rect> sparks;
    for (int i = 0; i < 40; ++i) sparks.push_back(Rect::around({40.F + 15 * i, 100.F + 27 * (i % 7) * 5}, {12, 12}));
    DrawList before = frameOf({{still}});
    DrawList after = frameOf({{still}});
    for (const Rect spark : sparks) Painter(after, Transform{}, screen, {}, 1, false).fill(spark, Color::black());
    const Damage damage = between(before, after);
    EXPECT_LE(damage.areas.size(), 64U);
    // Forty sparks of 12 pixels, each within four squares of the grid; one area around them all would be a third of
    // the screen.
    EXPECT_LE(repainted(damage), 40 * 32 * 32);
    for (const Rect spark : sparks)
        EXPECT_TRUE(covers(damage, {{std::floor(spark.min.x), std::floor(spark.min.y)},
                                    {std::ceil(spark.max.x), std::ceil(spark.max.y)}}));
    EXPECT_FALSE(touches(damage, {10, 1270}));
}

// Squares of 64 pixels, 96 apart: two side by side make a rectangle with a quarter more than their own, which joins
// them; counting what was joined as the area's own would go on to join each row, then the rows, into one rectangle of
// twice their pixels.
TEST(Damage, JoiningAreasNeverHeapsWasteOnWaste) {
    DrawList before = frameOf({{still}});
    DrawList after = frameOf({{still}});
    float damaged = 0;
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 8; ++row) {
            const Rect square{{96.F * column, 96.F * row}, {96.F * column + 64, 96.F * row + 64}};
            Painter(after, Transform{}, screen, {}, 1, false).fill(square, Color::black());
            damaged += square.intersect(screen).width() * square.intersect(screen).height();
        }
    }
    const Damage damage = between(before, after);
    EXPECT_LE(repainted(damage), 1.3F * damaged);
    EXPECT_LT(damage.areas.size(), 64U);
}

// Two areas a few rows apart would make a rectangle with a sixth more pixels than they: few by their share, but more
// than a pass over the list costs, so they stay two.
TEST(Damage, LargeAreasAreNotJoinedForManyPixelsBetweenThem) {
    const Rect upper{{0, 0}, {640, 96}};
    const Rect lower{{0, 128}, {640, 224}};
    const Damage damage = between(frameOf({{still}}), frameOf({{still}, {upper}, {lower}}));
    EXPECT_EQ(repainted(damage), 2 * 640 * 96);
    EXPECT_FALSE(touches(damage, {300, 110}));
}

// Where a frame says where each quad can change what is under it, as a picture clear in places does, a quad that comes,
// goes or changes damages only there, and not the rest of its bounds.
TEST(Damage, AQuadThatIsClearInPlacesDamagesOnlyWhereItInks) {
    const Rect picture{{100, 100}, {500, 420}};
    const DrawList before = frameOf({{still}});
    const DrawList after = frameOf({{still}, {picture}});
    const std::vector<Rect> corners{{{100, 100}, {180, 180}}, {{420, 340}, {500, 420}}};
    const Ink ink{.areas = {still, corners[0], corners[1]}, .first = {0, 1, 3}};
    const Damage damage = damageBetween(before, {}, after, {}, nullptr, &ink);
    for (const Rect corner : corners) EXPECT_TRUE(covers(damage, corner));
    EXPECT_FALSE(touches(damage, {300, 260}));
    EXPECT_LE(repainted(damage), 2 * 96 * 96);
    // Gone again, as the frame before it says.
    const Damage gone = damageBetween(after, {}, before, {}, &ink, nullptr);
    EXPECT_EQ(repainted(gone), repainted(damage));
}

// A quad is hidden where an opaque one drawn after it covers all its pixels.
TEST(Damage, WhatAnOpaqueQuadCoversWhollyIsHidden) {
    const Rect cover{{0, 0}, {200, 200}};
    struct Case {
        const char* what;
        DrawList list;
        std::vector<std::uint8_t> opaque;
        std::vector<std::uint8_t> hidden;
    };
    for (const auto& [what, list, opaque, hidden] : {
             Case{"under", frameOf({{here}, {cover}}), {0, 1}, {1, 0}},
             Case{"reaching out", frameOf({{{{150, 150}, {250, 250}}}, {cover}}), {0, 1}, {0, 0}},
             Case{"under a quad that shows through", frameOf({{here}, {cover}}), {0, 0}, {0, 0}},
             Case{"over", frameOf({{cover}, {here}}), {1, 0}, {0, 0}},
             Case{"under a small one", frameOf({{{{10, 10}, {20, 20}}}, {{{0, 0}, {40, 40}}}}), {0, 1}, {0, 0}},
         }) {
        EXPECT_EQ(hiddenQuads(list, opaque), hidden) << what;
    }
}

TEST(Damage, ChangesOverMostOfTheScreenRepaintItAll) {
    const Damage damage = between(frameOf({{still}}), frameOf({{still}, {{{0, 0}, {720, 900}}}}));
    EXPECT_EQ(damage.areas, std::vector{screen});
}

}  // namespace
}  // namespace engine
