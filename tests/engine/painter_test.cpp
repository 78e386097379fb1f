#include <gtest/gtest.h>

#include "engine/output/painter.h"

namespace engine {
namespace {

// A picture is halved while it would be shown at about half its pixels or fewer, counted by its own density.
TEST(Painter, HalvesAPictureByItsOwnDensity) {
    const SpriteInfo plain{.path = "plain", .size = {100, 100}};
    SpriteInfo dense = plain;
    dense.density = 3;
    struct Case {
        const SpriteInfo& picture;
        float side;
        int reduction;
    };
    for (const auto& [picture, side, reduction] :
         {Case{plain, 100, 0}, Case{plain, 50, 1}, Case{dense, 200, 0}, Case{dense, 100, 1}, Case{dense, 50, 2}}) {
        DrawList list;
        const Painter painter(list, Transform{}, {{0, 0}, {1000, 1000}}, {}, 1, false);
        painter.sprite(Sprite(&picture), {{0, 0}, {side, side}}, {});
        ASSERT_EQ(list.batches.size(), 1U);
        EXPECT_EQ(list.batches[0].texture.reduction, reduction) << picture.density << " at " << side;
    }
}

}  // namespace
}  // namespace engine
