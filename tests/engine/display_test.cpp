#include "engine/output/display.h"

#include "engine/animation/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class DisplayTest : public EngineTest {
protected:
    DisplayTest() { stage.setScreenSize(pixels); }

    Node& add(const char* name, Vec2 size) const {
        Node& node = scene().addChild(name);
        node.setSize(size);
        return node;
    }

    static constexpr Vec2 pixels{360, 640};
    Display& display = offscreen();

private:
    // Kept for the whole run, as the playtest driver keeps its own: the graphics driver leaves memory behind when it is
    // shut down.
    static Display& offscreen() {
        static auto* const display = new Display({.size = pixels, .offscreen = true});
        return *display;
    }
};

// A frame that changes a part of the screen is repainted only there, over the frame before, and one that changes most
// of it is drawn whole; either way the window must show what drawing the whole frame gives, pixel for pixel. Nothing is
// drawn or shown for a frame like the last.
TEST_F(DisplayTest, RepaintingWhatChangedShowsWhatDrawingTheWholeFrameWould) {
    add("backdrop", {720, 1280}).add<Image>(Sprite("Start/background"));
    Node& dimmer = add("dimmer", {720, 1280});
    dimmer.add<Image>(Color{0, 0, 0, 0.5F});
    Node& walker = add("walker", {120, 120});
    walker.add<Image>(Sprite("Icons/knight"));
    add("sparks", {300, 300})
        .add<ParticleSystem>(Emitter{.sprite = "Fx/sparkle",
                                     .burst = 6,
                                     .rate = 20,
                                     .loop = true,
                                     .life = {0.2F, 0.5F},
                                     .area = {300, 300},
                                     .speed = {40, 90},
                                     .size = {10, 26},
                                     .additive = true});
    Text& counter = add("counter", {200, 60}).add<Text>("0");

    step();
    EXPECT_TRUE(display.present(stage));
    EXPECT_FALSE(display.present(stage));
    for (int frame = 1; frame <= 40; ++frame) {
        walker.position = {-300.F + 13.F * static_cast<float>(frame), 200.F - 7.F * static_cast<float>(frame)};
        walker.rotation = 3.F * static_cast<float>(frame);
        if (frame % 5 == 0) counter.setText(std::to_string(frame * 37));
        if (frame == 30) dimmer.setActive(false);
        step();
        ASSERT_TRUE(display.present(stage)) << frame;
        ASSERT_EQ(display.shownPng(), display.capturePng(stage)) << frame;
    }
    EXPECT_FALSE(display.present(stage));
}

}  // namespace
}  // namespace engine
