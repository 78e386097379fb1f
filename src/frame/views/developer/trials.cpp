/*
 * Two engine trials: a timer on a particle system and a looping bounce.
 */
#include "frame/views/developer/trials.h"

#include "engine/engine.h"

namespace game {

void stopParticle::update() {
    constexpr float patience = 6;
    // A single frame without playing resets the count, so only an unbroken run reaches the limit.
    played_ = Ref(node().get<ParticleSystem>())->playing() ? played_ + world().time().delta : 0;
    if (played_ >= patience) logDebug("hei");
}

void test::build(Node& root) {
    // The keys are absolute heights: from 600 the node reaches 100 at half a second.
    const float top = root.position.y;
    auto& animator = root.add<Animator>();
    animator.define("bounce", 1)
        .track(root, Property::Y, {{0, top}, {0.4F, top - 450}, {0.5F, top - 500}, {0.6F, top - 450}, {1, top}})
        .track(root, Property::ScaleX, {{0.4F, 1}, {0.5F, 2}, {0.6F, 1}})
        .track(root, Property::ScaleY, {{0.4F, 1}, {0.5F, 0.5F}, {0.6F, 1}})
        .loop();
    animator.defaultState = "bounce";
}

}  // namespace game
