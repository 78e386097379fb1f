#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Effects and projectiles are drawn over the fighters.
inline constexpr int effectSortingOrder = 15;

/// One of the pictures that effects are made of.
Sprite effectPiece(std::string_view name);

/// A short show of pictures and particles. It plays whenever its node becomes active, and then switches itself off.
class BattleEffect : public Component {
public:
    /// Composes an effect about the origin.
    using Recipe = void (*)(BattleEffect&);

    /// A picture that appears, changes and fades away. Each list is spread evenly over its life.
    struct Picture {
        std::string_view piece;
        Vec2 at;
        float delay = 0;
        float life = 1;
        Color color;
        std::vector<float> scale{1};
        std::vector<float> rotation{0};
        std::vector<float> rise{0};
        std::vector<float> alpha{0, 1, 1, 1, 1, 1, 0};
        /// Applied after the rotation, so that a turning circle can lie on the ground.
        Vec2 stretch{1, 1};
    };

    explicit BattleEffect(Recipe recipe) : recipe_(recipe) {}

    void show(const Picture& picture);
    void emit(Vec2 at, const Emitter& emitter);
    /// Seconds until the last picture and the last particle have gone.
    float duration() const { return duration_; }

    void build(Node& root) override;

private:
    struct Shown {
        Ref<Node> node;
        Picture picture;
    };

    Recipe recipe_;
    std::vector<Shown> pictures_;
    float duration_ = 0;
};

}  // namespace game
