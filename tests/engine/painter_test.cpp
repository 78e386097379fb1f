#include <gtest/gtest.h>

#include "engine/output/painter.h"

namespace engine {
namespace {

// A picture is drawn from the smallest of its sizes, each two thirds or three quarters of the one before, that is about
// as large as it is shown, counted by its own density: on a screen 720 pixels wide, at two thirds of its pixels.
TEST(Painter, DrawsAPictureFromASizeNearTheOneItIsShownAt) {
    const SpriteInfo plain{.path = "plain", .size = {100, 100}};
    SpriteInfo dense = plain;
    dense.density = 3;
    struct Case {
        const SpriteInfo& picture;
        float side;
        int reduction;
    };
    for (const auto& [picture, side, reduction] :
         {Case{plain, 150, 0}, Case{plain, 140, 0}, Case{plain, 100, 1}, Case{plain, 75, 2}, Case{plain, 50, 3},
          Case{dense, 300, 0}, Case{dense, 200, 1}, Case{dense, 100, 3}, Case{dense, 50, 5},
          Case{dense, 10, mostReductions}}) {
        DrawList list;
        const Painter painter(list, Transform{}, {{0, 0}, {1000, 1000}}, {}, 1, false);
        painter.sprite(Sprite(&picture), {{0, 0}, {side, side}}, {});
        ASSERT_EQ(list.batches.size(), 1U);
        EXPECT_EQ(list.batches[0].texture.reduction, reduction) << picture.density << " at " << side;
    }
}

// What lies under an opaque fill of the whole screen is never seen, so it is neither drawn nor kept as a texture, and
// the fill itself becomes the colour the frame is cleared to.
TEST(Painter, AnOpaqueFillOverTheWholeScreenDropsWhatLiesUnderIt) {
    const SpriteInfo picture{.path = "picture", .size = {100, 100}};
    const Rect screen{{0, 0}, {720, 1280}};
    struct Case {
        Rect cover;
        Color color;
        float alpha;
        bool hides;
    };
    for (const auto& [cover, color, alpha, hides] : {
             Case{screen, Color::black(), 1, true},
             Case{{{-10, -10}, {730, 1290}}, Color::black(), 1, true},
             Case{screen, Color::black().withAlpha(0.99F), 1, false},
             Case{screen, Color::black(), 0.5F, false},
             Case{{{0, 0}, {720, 1200}}, Color::black(), 1, false},
         }) {
        DrawList list;
        list.screen = screen;
        const Painter under(list, Transform{}, screen, {}, 1, false);
        under.sprite(Sprite(&picture), {{0, 0}, {100, 100}}, {});
        const Painter over(list, Transform{}, screen, {}, alpha, false);
        over.fill(cover, Color{0.2F, 0.4F, 0.6F, color.a});
        EXPECT_EQ(list.batches.size(), hides ? 0U : 2U) << color.a << " at " << alpha;
        using Bytes = std::array<std::uint8_t, 4>;
        EXPECT_EQ(list.background, (hides ? Bytes{51, 102, 153, 255} : Bytes{0, 0, 0, 255}));
    }
}

}  // namespace
}  // namespace engine
