/*
 * Turns a recipe of pictures and particle emitters into one timed effect that switches itself off.
 * The recipe calls show and emit, which create nodes and stretch duration_ to the latest end, and
 * build then makes a single animation from the collected pictures.
 */
#include "skills/views/effects/battle_effect.h"

#include "engine/core/strings.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

// Spaces the values evenly over the picture's life. Four values with a life of 0.6 and a delay of
// 0.1 fall at 0.1, 0.3, 0.5 and 0.7. The lower bound of 1 avoids dividing by zero for a single
// value.
Curve spread(const std::vector<float>& values, const BattleEffect::Picture& picture) {
    const float step = picture.life / std::max(1.F, static_cast<float>(values.size()) - 1);
    Curve curve;
    for (const float value : values) curve.push_back({picture.delay + step * static_cast<float>(curve.size()), value});
    return curve;
}

}  // namespace

Sprite effectPiece(std::string_view name) {
    return cat("Effects/Pieces/", name);
}

void BattleEffect::show(const Picture& picture) {
    Node& place = node().addChild(std::string(picture.piece));
    place.position = picture.at;
    place.scale = picture.stretch;
    // The picture gets a child node because its curves drive scale and Y, which would otherwise
    // overwrite the stretch and position set on the parent.
    auto& image = place.addChild("picture").add<Image>(effectPiece(picture.piece));
    image.hangBySpritePivot();
    image.color = picture.color;
    pictures_.push_back({image.node(), picture});
    duration_ = std::max(duration_, picture.delay + picture.life);
}

void BattleEffect::emit(Vec2 at, const Emitter& emitter) {
    Node& source = node().addChild("particles");
    source.position = at;
    source.add<ParticleSystem>(emitter);
    // A particle born at the very end may still live the longest life, so that is added too.
    duration_ = std::max(duration_, emitter.delay + emitter.duration + emitter.life.high);
}

void BattleEffect::build(Node& root) {
    root.sortingOrder = effectSortingOrder;
    root.takesInput = false;
    // Must run before the state is defined, since it settles duration_ and fills pictures_.
    recipe_(*this);

    auto& animator = root.add<Animator>();
    animator.defaultState = "play";
    AnimationState& play = animator.define(animator.defaultState, duration_);
    for (const auto& [shown, picture] : std::exchange(pictures_, {})) {
        play.track(*shown, Property::Scale, spread(picture.scale, picture))
            .track(*shown, Property::Rotation, spread(picture.rotation, picture))
            .track(*shown, Property::Y, spread(picture.rise, picture))
            .track(*shown, Property::Alpha, spread(picture.alpha, picture));
    }
    play.event(duration_, [this] { setActive(false); });
}

}  // namespace game
