#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/output/painter.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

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

class Sizing : public EngineTest {
protected:
    struct Drawn {
        /// The size that the picture is drawn from; -1 when it is not drawn.
        int reduction = -1;
        /// The places on their pages of the glyph images that the text is drawn with.
        std::set<std::pair<float, float>> glyphs;

        bool operator==(const Drawn&) const = default;
    };

    Node& addPanel(const char* name) const {
        Node& node = scene().addChild(name);
        node.setSize({400, 400});
        node.add<Image>(Sprite(&picture));
        node.addChild("title").add<Text>("Quillmarch");
        return node;
    }

    /// How the node is drawn, alone.
    Drawn drawn(Node& node) {
        for (Node* other : {&panel, &still}) other->setActive(other == &node);
        DrawList list;
        list.record(stage);
        Drawn drawn;
        for (const DrawList::Batch& batch : list.batches) {
            if (batch.texture.sprite == &picture) drawn.reduction = batch.texture.reduction;
            if (batch.texture.glyphPage < 0) continue;
            for (int vertex = batch.firstVertex; vertex < batch.firstVertex + batch.vertexCount; ++vertex)
                drawn.glyphs.insert({list.vertices[vertex].uv.x, list.vertices[vertex].uv.y});
        }
        panel.setActive(true);
        return drawn;
    }

    /// How a node that stands still at that scale is drawn.
    Drawn drawnStill(float scale) {
        still.setScale(scale);
        return drawn(still);
    }

    /// Plays an animation that grows the node from a third of its size, as the tap marker does.
    static void ripple(Node& node) {
        auto* animator = node.get<Animator>();
        if (!animator) {
            animator = &node.add<Animator>();
            animator->define("ripple", 0.35F).track(node, Property::Scale, {{0, 0.3F}, {0.35F, 1}});
        }
        animator->play("ripple");
    }

    /// Plays an animation that shrinks the node away.
    static void vanish(Node& node) {
        auto* animator = node.get<Animator>();
        if (!animator) animator = &node.add<Animator>();
        animator->define("vanish", 0.3F).track(node, Property::Scale, {{0, 1}, {0.3F, 0}});
        animator->play("vanish");
    }

    const SpriteInfo picture{.path = "picture", .size = {400, 400}};
    Node& panel = addPanel("panel");
    Node& still = addPanel("still");
};

// A node on its way to or from a scale is drawn from the pictures and glyph images of the end that shows it larger, up
// to twice the size it is shown at, and one pressed smaller as if it were not: a panel popping in is read and
// rasterised in a size or two rather than in every size it passes through, and keeps what it has as it shrinks away.
// Once the tween has ended, however it ended, what is drawn follows the scale.
TEST_F(Sizing, PicturesAndGlyphsAreChosenForTheLargerEndOfAScaleTween) {
    step();
    const Drawn atRest = drawn(panel);
    ASSERT_GE(atRest.reduction, 0);
    ASSERT_FALSE(atRest.glyphs.empty());
    ASSERT_NE(drawnStill(0.2F), atRest);

    struct Case {
        const char* motion;
        Action start;
    };
    for (const auto& [motion, start] : {
             Case{"popping in", [&] { panel.setScale(0), scaleTo(panel, 1, 0.3F).ease(Ease::OutBack); }},
             Case{"shrinking away", [&] { scaleTo(panel, 0, 0.3F).ease(Ease::InBack); }},
             Case{"flipping in", [&] { panel.scale = {0, 1.15F}, scaleTo(panel, 1, 0.4F).ease(Ease::OutBack); }},
             Case{"pressed", [&] { panel.pressScale = 0.5F; }},
             Case{"rippling", [&] { ripple(panel); }},
         }) {
        panel.setScale(1);
        start();
        for (int frame = 0; frame < 30; ++frame) {
            step();
            const float shown = std::sqrt(std::abs(panel.scale.x * panel.scale.y)) * panel.pressScale;
            const Drawn moving = drawn(panel);
            if (moving.reduction >= 0)
                EXPECT_EQ(moving, drawnStill(std::min(1.F, 2 * shown))) << motion << ", frame " << frame;
        }
        panel.pressScale = 1;
    }

    // Stopped halfway, or ended at a smaller scale, it is drawn as it is shown.
    panel.setScale(0.2F);
    const Tween growing = scaleTo(panel, 1, 1);
    step();
    EXPECT_EQ(drawn(panel), drawnStill(std::min(1.F, 2 * panel.scale.x)));
    growing.kill();
    EXPECT_EQ(drawn(panel), drawnStill(panel.scale.x));
    panel.setScale(1);
    scaleTo(panel, 0.2F, 0.1F);
    step(10);
    EXPECT_EQ(panel.scale.x, 0.2F);
    EXPECT_EQ(drawn(panel), drawnStill(0.2F));
}

// While a node on its way to a larger scale is drawn from smaller pictures than those it comes to rest with, it asks
// for those ahead, from before it starts to grow, as a card waits to be dealt: they are ready when it gets there, and
// stand in for the smaller ones as these are read. Drawn from them, or at rest, it asks for nothing besides.
TEST_F(Sizing, ANodeOnItsWayToALargerScaleAsksAheadForThePicturesItComesToRestWith) {
    still.setActive(false);
    step();
    // The size that a picture is drawn from in a frame, -1 if it is not drawn, and how often it is asked for ahead.
    const auto recordOf = [&](const SpriteInfo& sprite) {
        DrawList list;
        list.record(stage);
        const auto drawn =
            std::ranges::find(list.batches, &sprite, [](const auto& batch) { return batch.texture.sprite; });
        const int reduction = drawn == list.batches.end() ? -1 : drawn->texture.reduction;
        const auto asked =
            std::ranges::count_if(list.ahead, [&](const TextureKey& key) { return key.sprite == &sprite; });
        return std::pair{reduction, asked};
    };
    const auto record = [&] { return recordOf(picture); };
    const int atRest = record().first;
    ASSERT_GE(atRest, 0);
    struct Case {
        const char* motion;
        Action start;
    };
    for (const auto& [motion, start] : {
             Case{"popping in", [&] { panel.setScale(0), scaleTo(panel, 1, 0.3F).ease(Ease::OutBack); }},
             Case{"dealt", [&] { panel.scale = {0, 1.15F}, scaleTo(panel, 1, 0.4F).delay(0.2F).ease(Ease::OutBack); }},
             Case{"rippling", [&] { ripple(panel); }},
         }) {
        start();
        bool waited = false;
        for (int frame = 0; frame < 50; ++frame) {
            const auto [reduction, asked] = record();
            waited = waited || reduction < 0;
            EXPECT_EQ(asked, reduction == atRest ? 0 : 1)
                << motion << ", frame " << frame << ", drawn from " << reduction;
            step();
        }
        EXPECT_EQ(record(), std::pair(atRest, std::ptrdiff_t{0})) << motion;
        EXPECT_EQ(waited, std::string_view(motion) != "rippling") << motion;
    }

    // On its way from a larger scale, as a panel that closes shrinks away, it asks for nothing ahead: the pictures that
    // it had at rest are not coming back, and make room for those of what comes next.
    Node& inner = panel.addChild("inner");
    inner.setSize({400, 400});
    inner.add<Image>(Sprite(&picture));
    panel.get<Image>()->setEnabled(false);
    step();
    for (const auto& [motion, start] : {
             Case{"shrinking away", [&] { scaleTo(panel, 0, 0.3F).ease(Ease::InBack); }},
             Case{"vanishing", [&] { vanish(panel); }},
             Case{"within a panel shrinking away", [&] { scaleTo(panel, 0, 0.3F), scaleTo(inner, 1.2F, 0.3F); }},
         }) {
        panel.setScale(1);
        start();
        bool shrunk = false;
        for (int frame = 0; frame < 25; ++frame) {
            step();
            const auto [reduction, asked] = record();
            shrunk = shrunk || (reduction >= 0 && reduction != atRest);
            EXPECT_EQ(asked, 0) << motion << ", frame " << frame << ", drawn from " << reduction;
        }
        EXPECT_TRUE(shrunk) << motion;
    }
    panel.setScale(1);

    // So does a picture in a corner of a clipping node that pops in, though where it comes to rest lies outside the
    // clip as it is while the node is small.
    const SpriteInfo badge{.path = "badge", .size = {100, 100}};
    panel.clipsChildren = true;
    Node& corner = panel.addChild("corner");
    corner.setSize({100, 100});
    corner.position = {140, 140};
    corner.add<Image>(Sprite(&badge));
    step();
    const auto cornerRecorded = [&] { return recordOf(badge); };
    const int cornerAtRest = cornerRecorded().first;
    ASSERT_GE(cornerAtRest, 0);
    panel.setScale(0);
    scaleTo(panel, 1, 0.3F).ease(Ease::OutBack);
    for (int frame = 0; frame < 20; ++frame) {
        step();
        const auto [reduction, asked] = cornerRecorded();
        if (reduction >= 0) EXPECT_EQ(asked, reduction == cornerAtRest ? 0 : 1) << "in a corner, frame " << frame;
    }
}

// A particle is drawn from the pictures of the largest size that the system's particles take, up to twice its own, and
// while it is drawn from smaller ones, those of the largest size are asked for ahead: as a puff of smoke grows, or a
// spark shrinks, it is not read again in each size that it passes through.
TEST_F(Sizing, AParticleIsDrawnFromThePicturesOfTheLargestParticle) {
    still.setSize({120, 120});
    const int largest = drawnStill(1).reduction;
    panel.setActive(false);
    still.setActive(false);
    Node& sparks = scene().addChild("sparks");
    sparks.add<ParticleSystem>(
        Emitter{.sprite = Sprite(&picture), .burst = 40, .life = {1}, .size = {20, 60}, .endScale = 2});
    std::set<int> drawnFrom;
    for (int frame = 0; frame < 55; ++frame) {
        step();
        DrawList list;
        list.record(stage);
        const bool asked = std::ranges::any_of(
            list.ahead, [&](const TextureKey& key) { return key.sprite == &picture && key.reduction == largest; });
        for (const DrawList::Batch& batch : list.batches) {
            if (batch.texture.sprite != &picture) continue;
            drawnFrom.insert(batch.texture.reduction);
            EXPECT_GE(batch.texture.reduction, largest) << "frame " << frame;
            if (batch.texture.reduction > largest) EXPECT_TRUE(asked) << "frame " << frame;
        }
    }
    EXPECT_GT(drawnFrom.size(), 1U);
    EXPECT_TRUE(drawnFrom.contains(largest));
}

// A node being prepared, while invisible by its alpha, draws nothing and asks ahead for the pictures that it would draw
// at rest, those of the nodes beneath it too. Once it can be seen it draws them; invisible and not prepared, it neither
// draws nor asks.
TEST_F(Sizing, AnInvisibleNodeBeingPreparedAsksAheadForWhatItWouldDraw) {
    step();
    const Drawn atRest = drawn(panel);
    Node& inner = panel.addChild("inner");
    inner.setSize({100, 100});
    const SpriteInfo small{.path = "small", .size = {100, 100}};
    inner.add<Image>(Sprite(&small));
    step();
    struct Case {
        float alpha;
        bool prepares;
        bool drawn;
        bool asked;
    };
    for (const auto& [alpha, prepares, isDrawn, asked] :
         {Case{0, true, false, true}, Case{1, true, true, false}, Case{0, false, false, false}}) {
        panel.alpha = alpha;
        panel.preparesPictures = prepares;
        still.setActive(false);
        DrawList list;
        list.record(stage);
        const auto draws = [&](const SpriteInfo& info) {
            return std::ranges::any_of(list.batches, [&](const auto& batch) { return batch.texture.sprite == &info; });
        };
        const auto asks = [&](const SpriteInfo& info, int reduction) {
            return std::ranges::any_of(
                list.ahead, [&](const TextureKey& key) { return key.sprite == &info && key.reduction == reduction; });
        };
        EXPECT_EQ(draws(picture), isDrawn) << alpha << prepares;
        EXPECT_EQ(draws(small), isDrawn) << alpha << prepares;
        EXPECT_EQ(list.batches.empty(), !isDrawn) << "glyphs too, " << alpha << prepares;
        EXPECT_EQ(asks(picture, atRest.reduction), asked) << alpha << prepares;
        EXPECT_EQ(std::ranges::any_of(list.ahead, [&](const TextureKey& key) { return key.sprite == &small; }), asked)
            << alpha << prepares;
    }
}

class Culling : public EngineTest {};

// The stage that a frame is drawn from leaves out what a clipping node cuts off wholly, grown by its own size, with all
// beneath it: the rows of a long list out of its view. One for taps and searches keeps every active node.
TEST_F(Culling, TheStageDrawnFromLeavesOutWhatAClipCutsOffWholly) {
    Node& view = scene().addChild("view");
    view.setSize({400, 400});
    view.clipsChildren = true;
    Node& plain = scene().addChild("plain");
    plain.setSize({400, 400});
    struct Case {
        Node& parent;
        Vec2 size;
        float below;
        bool drawn;
    };
    for (const auto& [parent, size, below, drawn] : {
             Case{view, {100, 100}, 0, true},
             Case{view, {100, 100}, 280, true},
             Case{view, {100, 100}, 400, false},
             Case{view, {100, 10}, 400, false},
             Case{plain, {100, 100}, 400, true},
             Case{view, {0, 0}, 400, true},
         }) {
        Node& row = parent.addChild("row");
        row.setSize(size);
        row.position = {0, -below};
        Node& inner = row.addChild("inner");
        step();
        const auto has = [](const Stage& stage, const Node& node) {
            return std::ranges::any_of(stage.nodes(), [&](const StagedNode& staged) { return staged.node == &node; });
        };
        const Stage culled(scene(), true);
        const Stage whole(scene());
        EXPECT_EQ(has(culled, row), drawn) << parent.name << " " << size.y << " below " << below;
        EXPECT_EQ(has(culled, inner), drawn) << parent.name << " " << size.y << " below " << below;
        EXPECT_TRUE(has(whole, row) && has(whole, inner));
        row.destroy();
        step();
    }
}

}  // namespace
}  // namespace engine
