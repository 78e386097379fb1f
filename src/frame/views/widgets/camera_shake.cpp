#include "frame/views/widgets/camera_shake.h"

#include "engine/scene/world.h"

namespace game {
namespace {

/// One unit of offset, as a fraction of the screen.
constexpr float shakeDelta = 0.005F;
/// More than one interval, so that the first jolt comes at once.
constexpr float firstFrameTime = 0.03F;

}  // namespace

void CameraShake::shake() {
    if (isshakeCamera) return;
    isshakeCamera = true;
    shakeTime_ = setShakeTime;
    frameTime_ = firstFrameTime;
}

void CameraShake::update() {
    if (!isshakeCamera) return;
    const float delta = world().time().delta;
    shakeTime_ -= delta;
    if (shakeTime_ <= 0) {
        node().position = {};
        isshakeCamera = false;
        return;
    }
    frameTime_ += delta;
    if (frameTime_ <= 1 / shakeFps) return;
    frameTime_ = 0;
    const auto edge = [this] { return shakeDelta * (shakeLevel * world().cosmeticRandom().value() - 1); };
    // Only the view's left and bottom edges move, so its middle goes half as far.
    node().position = Vec2{edge(), edge()} * world().canvasSize() / 2;
}

}  // namespace game
