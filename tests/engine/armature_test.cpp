#include "support/engine_test.h"

#include "engine/output/painter.h"

namespace engine {
namespace {

class Figures : public EngineTest {
protected:
    /// A knight as the models dress one, shown at `scale`: the head in a container of no size of its own, with the hair
    /// hung on the face.
    Armature& knight(float scale, Node* in = nullptr) const {
        Node& root = (in ? *in : scene()).addChild("knight");
        root.setScale(scale);
        Armature& figure = root.add<Armature>("Rigs/knight");
        for (const auto& [bone, sprite] : {std::pair{"body", "Sprites/AnimationImage/body/b4"},
                                           std::pair{"rightEquip", "Sprites/AnimationImage/body/b4"}}) {
            Node& picture = figure.slot(bone)->node().addChild("picture");
            picture.add<Image>(Sprite(sprite)).hangBySpritePivot();
            figure.slot(bone)->setDisplay(picture);
        }
        Node& head = figure.slot("head")->node().addChild("head");
        figure.slot("head")->setDisplay(head);
        Node& face = head.addChild("face");
        face.add<Image>(Sprite("Sprites/AnimationImage/femaleHead/a34")).hangBySpritePivot();
        face.position = {0, 60};
        Node& hair = face.addChild("hair");
        hair.add<Image>(Sprite("Sprites/AnimationImage/femaleHead/a34")).hangBySpritePivot();
        hair.position = {0, 70};
        return figure;
    }

    /// The corners of the figure's pictures on the screen, and their opacity.
    static std::vector<float> shown(const Armature& figure) {
        std::vector<float> seen;
        for (const Image* image : figure.node().getAllInChildren<Image>()) {
            const Node& node = image->node();
            const Transform toScreen = node.worldTransform();
            const Rect rect = node.rect();
            for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
                const Vec2 pixel = toScreen(corner) * world().pixelsPerUnit();
                seen.insert(seen.end(), {pixel.x, pixel.y});
            }
            float alpha = 1;
            for (const Node* above = &node; above; above = above->parent()) alpha *= above->alpha;
            seen.push_back(alpha * 255);
        }
        return seen;
    }

    /// The corners of the figure's pictures within the figure.
    static std::vector<float> pose(const Armature& figure) {
        std::vector<float> corners;
        const Transform toFigure = figure.node().worldTransform().inverse();
        for (const Image* image : figure.node().getAllInChildren<Image>()) {
            const Transform within = toFigure * image->node().worldTransform();
            const Rect rect = image->node().rect();
            for (const Vec2 corner : {rect.min, rect.max}) {
                const Vec2 point = within(corner);
                corners.insert(corners.end(), {point.x, point.y});
            }
        }
        return corners;
    }

    static float farthest(const std::vector<float>& one, const std::vector<float>& other) {
        float most = 0;
        for (std::size_t i = 0; i < one.size(); ++i) most = std::max(most, std::abs(one[i] - other[i]));
        return most;
    }
};

TEST_F(Figures, AFigureThatBarelyStirsKeepsItsPoseUntilTheChangeShows) {
    constexpr int cycle = 84;
    struct Case {
        float scale;
        /// Endless, or as many times as it plays: the two cycles watched.
        int times;
        float within;
        int fewestRedrawn;
        int mostRedrawn;
    };
    // In a small card the breath moves the pictures by less than a pixel a frame: idling in a loop, the figure moves by
    // whole pixels; playing an action that ends, by half pixels, about twice as often. A large figure moves in nearly
    // every frame, and keeps still only where its breath turns.
    for (const auto [scale, times, within, fewestRedrawn, mostRedrawn] :
         {Case{0.4F, Armature::endless, 1, 14, 36}, Case{0.4F, 2, 0.5F, 42, cycle},
          Case{4, Armature::endless, 1, cycle * 3 / 2, 2 * cycle}, Case{4, 2, 0.5F, cycle * 9 / 5, 2 * cycle}}) {
        Armature& figure = knight(scale);
        Armature& exact = knight(scale);
        figure.play("idle", times);
        int redrawn = 0;
        std::vector<float> before = shown(figure);
        for (int frame = 1; frame <= 2 * cycle; ++frame) {
            step();
            exact.stopAt("idle", frame == 2 * cycle ? 1.F : std::fmod(static_cast<float>(frame) / cycle, 1.F));
            const std::vector<float> now = shown(figure);
            EXPECT_LT(farthest(now, shown(exact)), within)
                << "scale " << scale << ", times " << times << ", frame " << frame;
            redrawn += now != before ? 1 : 0;
            before = now;
        }
        EXPECT_GE(redrawn, fewestRedrawn) << "scale " << scale << ", times " << times;
        EXPECT_LE(redrawn, mostRedrawn) << "scale " << scale << ", times " << times;
        figure.node().destroy();
        exact.node().destroy();
    }
}

TEST_F(Figures, AnAnimationStoppedOrPlayedToItsEndHoldsItsExactPose) {
    Armature& figure = knight(0.4F);
    Armature& exact = knight(0.4F);
    figure.play("idle");
    step(21);
    figure.stop();
    exact.stopAt("idle", 0.25F);
    EXPECT_LT(farthest(shown(figure), shown(exact)), 1e-3F);

    figure.play("idle", 1);
    exact.stopAt("idle", 1);
    step(120);
    EXPECT_FALSE(figure.playing());
    EXPECT_EQ(shown(figure), shown(exact));
}

// A figure in a row scrolled out of a list's view is left out of the frames drawn, and its endless loop waits there: it
// comes back in the very pose that it showed, however far the list jumps at once, and goes on from there. An
// animation that ends plays on out of sight, and leaves it in its last pose.
TEST_F(Figures, AFigureOutOfSightOfItsListComesBackInThePoseItShowed) {
    Node& view = scene().addChild("view");
    view.setSize({400, 400});
    view.clipsChildren = true;
    Node& row = view.addChild("row");
    row.setSize({300, 300});
    Armature& figure = knight(1, &row);
    Armature& exact = knight(1);
    const auto draw = [&] {
        DrawList list;
        list.record(stage);
    };
    const auto frames = [&](int count) {
        for (; count > 0; --count) step(), draw();
    };
    figure.play("walk");
    frames(2);
    std::vector<float> before = pose(figure);
    frames(3);
    EXPECT_NE(pose(figure), before);

    row.position = {0, -3000};
    frames(2);
    before = pose(figure);
    frames(37);
    EXPECT_EQ(pose(figure), before);
    // Scrolled back within a frame, after the figures have been stepped.
    step();
    row.position = {};
    draw();
    EXPECT_LT(farthest(pose(figure), before), 1e-3F);
    frames(2);
    EXPECT_GT(farthest(pose(figure), before), 1);

    figure.play("attack01", 1);
    exact.play("attack01", 1);
    row.position = {0, -3000};
    frames(240);
    EXPECT_FALSE(figure.playing());
    EXPECT_EQ(pose(figure), pose(exact));
}

}  // namespace
}  // namespace engine
