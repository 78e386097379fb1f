/*
 * Adds idle life to a scene: drifting clouds, smoke, sparkles and a foraging chicken. Clouds move
 * themselves in update, smoke and glimmer are looping emitters that need no further calls, and the
 * chicken runs an endless routine of waiting, walking and pecking.
 */
#include "home/views/scene/ambience.h"

#include <array>
#include <cmath>
#include <optional>

namespace game {
namespace {

class Cloud : public Component {
public:
    explicit Cloud(float speed) : speed_(speed) {}

    void update() override {
        constexpr float edge = 1550;
        // The exact position is kept apart from the node's, starting from where the node was
        // placed. If the rounded one were read back, steps under half a pixel would be lost each
        // frame and the cloud would stand still.
        if (!x_) x_ = node().position.x;
        *x_ += speed_ * world().time().delta;
        // Speeds are positive here, so clouds leave on the right and come back at the same
        // distance on the left.
        if (*x_ > edge) x_ = -edge;
        // A cloud drifts by less than a pixel a frame; it is shown at whole pixels, and so drawn again only when it
        // has moved by one.
        const Node* space = node().parent();
        const float pixels = space ? space->pixelsPerUnit() : 0;
        node().position.x = pixels > 0 ? std::round(*x_ * pixels) / pixels : *x_;
    }

private:
    float speed_;
    std::optional<float> x_;
};

}  // namespace

void addClouds(ui::Box grounds) {
    struct Drift {
        Vec2 start;
        float scale;
    };
    constexpr std::array<Drift, 6> drifts{{{{-1250, 420}, 0.9F},
                                           {{-760, 330}, 0.6F},
                                           {{-230, 300}, 0.8F},
                                           {{190, 400}, 0.55F},
                                           {{700, 350}, 1},
                                           {{1200, 450}, 0.7F}}};
    for (const auto& [start, scale] : drifts) {
        const auto cloud = grounds.image("cloud", "Home/cloud").offset(start).scaled(scale);
        // Smaller clouds drift more slowly and so seem farther away: scale 0.55 moves at 7.7,
        // scale 1 at 14.
        cloud.color(Color::white().withAlpha(0.9F)).node().add<Cloud>(14 * scale);
    }
}

void addSmoke(ui::Box building, Vec2 from) {
    const Emitter puffs{.sprite = "Fx/glow",
                        .rate = 2.5F,
                        .loop = true,
                        .life = {2.4F, 3.2F},
                        .direction = {72, 92},
                        .speed = {26, 38},
                        .size = {24, 32},
                        .endScale = 2.4F,
                        .color = Color::white().withAlpha(0.55F)};
    building.add<ParticleSystem>("smoke", puffs).offset(from);
}

void addGlimmer(ui::Box building, Vec2 around, Color color) {
    const Emitter sparks{.sprite = "Fx/sparkle",
                         .rate = 4,
                         .loop = true,
                         .life = {1.2F, 2},
                         .area = {130, 110},
                         .direction = {90},
                         .speed = {10, 26},
                         .size = {16, 32},
                         .color = color,
                         .additive = true};
    building.add<ParticleSystem>("glimmer", sparks).offset(around);
}

Routine Chicken::IEForage() {
    constexpr float range = 45;
    constexpr float walkingSpeed = 40;
    constexpr float peckTime = 0.14F;
    constexpr int pecks = 2;
    // Draws from cosmeticRandom, not from the random() that decides statue activations.
    Random& dice = world().cosmeticRandom();
    while (true) {
        co_await seconds(dice.range(0.5F, 3.F));
        // Picks a spot within 45 of the starting point and subtracts the present offset, so the
        // steps never add up to a long way off. At 30 with -10 drawn, the step is -40 and takes
        // one second.
        const float step = dice.range(-range, range) - strayed_;
        const float facing = step < 0 ? -1 : 1;
        const float walkTime = std::abs(step) / walkingSpeed;
        strayed_ += step;
        // The size comes from y, which is never mirrored, so repeated turns neither shrink the
        // chicken nor flip it the wrong way.
        node().scale.x = facing * node().scale.y;
        moveTo(node(), node().position + Vec2{step, 0}, walkTime).ease(Ease::Linear);
        // Waits as long as the walk takes, so that pecking starts on arrival.
        co_await seconds(walkTime);
        // Each peck is one swing down and one back; the even number of loops ends at the starting
        // angle, after 4 * 0.14 = 0.56 seconds.
        rotateTo(node(), -35 * facing, peckTime).loops(2 * pecks, Loop::Yoyo);
        co_await seconds(2 * pecks * peckTime);
    }
}

}  // namespace game
