#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Graphic;
class Image;
class Text;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

float eased(Ease ease, float t);

enum class Loop { Restart, Yoyo };

/// A handle on a running tween. Tweens run on game time, ease out-quad and die with their target; they go on while
/// it is inactive. Every call on a tween that has ended does nothing.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    Tween ease(Ease ease) const;
    Tween realTime() const;
    Tween delay(float seconds) const;
    /// A yoyo's way back counts as a loop of its own.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    Tween onComplete(Action action) const;

    bool running() const;
    void kill() const;
    /// Jumps to the end and runs the completion callback.
    void complete() const;

private:
    friend class Tweens;
    struct State;

    State* live() const;

    Ref<State> state_;
};

/// The running tweens of a world.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// `stopped` runs once the tween ends, however it ends, if its target is still there.
    Tween add(const Object& target, float duration, std::function<void(float)> apply, Action stopped = {});
    void killAll(const Object& target);
    void advance(float delta, float realDelta);

private:
    std::vector<std::unique_ptr<Tween::State>> running_;
};

/// Calls `apply` every frame with the eased progress, 0 to 1.
Tween tween(const Object& target, float duration, std::function<void(float)> apply);
void killTweens(const Object& target);

// These start from whatever value the target has on the tween's first frame.
Tween fadeTo(Node& node, float alpha, float duration);
/// Fades the graphic's own colour, leaving its children alone.
Tween fadeTo(Graphic& graphic, float alpha, float duration);
Tween fillTo(Image& image, float amount, float duration);
/// Moves `Node::position`, the offset from the node's place in the layout.
Tween moveTo(Node& node, Vec2 position, float duration);
Tween moveToWorld(Node& node, Vec2 canvasPoint, float duration);
Tween scaleTo(Node& node, Vec2 scale, float duration);
Tween scaleTo(Node& node, float scale, float duration);
Tween rotateTo(Node& node, float degrees, float duration);
/// Jolts the node `vibrato` times a second, ever more gently, and leaves it where it was.
Tween shake(Node& node, float duration, float strength, int vibrato = 10);
/// Sets the text and reveals it evenly, character by character.
Tween typeOut(Text& text, std::string content, float duration);

}  // namespace engine
