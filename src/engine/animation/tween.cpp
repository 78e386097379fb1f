/*
 * Runs timed animations. The free functions here wrap what they change in a callback taking eased
 * progress, and the world's Tweens keeps it in a State beside the target's id. Each advance of the
 * Tweens moves the live states on in time, calls their callbacks and then drops the states that
 * are over. A Tween is only a handle: its setters change the State in place and return a copy, so
 * calls can be chained. A state is over once it has ended or its target is gone, and no callback
 * runs after that.
 */
#include "engine/animation/tween.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

constexpr float backOvershoot = 1.70158F;

// Four parabolas that meet at 1. The factor is 2.75 squared, so at t = 1 / 2.75 the first arc
// gives 1, and the second gives 0.25 + 0.75 = 1 as well.
float bounce(float t) {
    const auto arc = [t](float centre, float floor) {
        const float x = t - centre / 2.75F;
        return 7.5625F * x * x + floor;
    };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
    return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

template <class Value, class Get, class Set>
Tween tweenValue(const Object& target, Value to, float duration, Get get, Set set) {
    return tween(target, duration, [to, get, set, from = std::optional<Value>()](float t) mutable {
        // The start is read on the first call, not at creation, so a delayed tween sets out from
        // the value found when the delay is over.
        if (!from) from = get();
        set(mix(*from, to, t));
    });
}

template <class Value>
Tween tweenField(const Object& target, Value& field, Value to, float duration) {
    // The field is held by reference, so `target` must be the object that owns it: the tween then
    // stops once the owner is gone.
    return tweenValue(target, to, duration, [&field] { return field; }, [&field](Value value) { field = value; });
}

}  // namespace

float eased(Ease ease, float t) {
    // The ends are exact for every curve, whatever rounding the formulas below would bring.
    if (t <= 0 || t >= 1) return clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        // An out curve is its in curve turned half a circle: at t = 0.5 this gives 1 - 0.125 =
        // 0.875.
        case Ease::OutCubic: return 1 - eased(Ease::InCubic, 1 - t);
        case Ease::InOutSine: return (1 - Vec2::polar(180 * t).x) / 2;
        // Dips below 0 before it rises: about -0.088 at t = 0.5. Callbacks must therefore bear
        // progress outside 0 to 1.
        case Ease::InBack: return t * t * ((backOvershoot + 1) * t - backOvershoot);
        case Ease::OutBack: return 1 - eased(Ease::InBack, 1 - t);
        case Ease::OutBounce: return bounce(t);
        // Starts at 1 + sin(-90) = 0, first reaches 1 at t = 0.075, then swings around it ever
        // less.
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * Vec2::polar(1200 * t - 90).y;
    }
    return t;
}

struct Tween::State final : Object {
    ObjectId target;
    float duration = 0;
    std::function<void(float)> apply;
    Action stopped;
    Action completion;
    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    bool realTime = false;
    bool ended = false;
    /// Negative during the delay.
    double elapsed = 0;

    // With the target gone the state is simply dropped. Neither `stopped` nor `completion` runs,
    // as both may refer to it.
    bool over() const { return ended || !target.alive(); }

    void advance(float delta) {
        elapsed += delta;
        if (elapsed < 0) return;
        // Without a duration the passes count as a huge even number, so a finite tween finishes at
        // once and an endless one stays at progress 0.
        const double passes = duration > 0 ? elapsed / duration : 1e9;
        // `forever` is -1 and must be ruled out first, or any progress would pass the test. The
        // tolerance spares a tween an extra frame when the summed deltas fall just short of the
        // end.
        if (loops != forever && passes >= loops - 1e-4) return finish();
        const auto t = static_cast<float>(std::fmod(passes, 1));
        // Odd passes of a yoyo run backwards: at 1.25 passes t is 0.25 and the curve is read at
        // 0.75.
        const bool returning = loopKind == Loop::Yoyo && std::fmod(passes, 2) >= 1;
        apply(eased(ease, returning ? 1 - t : t));
    }

    void finish() {
        // Marked first, so that a callback that kills or completes this same tween does nothing.
        ended = true;
        // An even number of yoyo passes ends back at the start. An endless yoyo completed by hand
        // counts as -1, which is not even, and lands on 1.
        apply(loopKind == Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
        if (stopped) stopped();
        // Comes after `stopped`, so a completion that starts a new tween of the same value is not
        // undone by this one's tidying.
        if (completion) completion();
    }

    void stop() {
        ended = true;
        if (stopped) stopped();
    }
};

Tween::State* Tween::live() const {
    return state_ && !state_->over() ? state_.get() : nullptr;
}

Tween Tween::ease(Ease ease) const {
    if (State* state = live()) state->ease = ease;
    return *this;
}

Tween Tween::realTime() const {
    if (State* state = live()) state->realTime = true;
    return *this;
}

Tween Tween::delay(float seconds) const {
    // Replaces the time already run, so it also sends a started tween back to wait. The start
    // value it has read stays.
    if (State* state = live()) state->elapsed = -seconds;
    return *this;
}

Tween Tween::loops(int count, Loop kind) const {
    if (State* state = live()) {
        state->loops = count;
        state->loopKind = kind;
    }
    return *this;
}

Tween Tween::onComplete(Action action) const {
    if (State* state = live()) state->completion = std::move(action);
    return *this;
}

bool Tween::running() const {
    return live() != nullptr;
}

void Tween::kill() const {
    if (State* state = live()) state->stop();
}

void Tween::complete() const {
    if (State* state = live()) state->finish();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::add(const Object& target, float duration, std::function<void(float)> apply, Action stopped) {
    // Each state has its own allocation, so its address holds when a callback adds tweens and the
    // vector grows.
    Tween::State& state = *running_.emplace_back(std::make_unique<Tween::State>());
    state.target = target.objectId();
    state.duration = duration;
    state.apply = std::move(apply);
    state.stopped = std::move(stopped);
    Tween handle;
    handle.state_ = state;
    return handle;
}

void Tweens::killAll(const Object& target) {
    for (const auto& state : running_) {
        if (!state->over() && state->target == target.objectId()) state->stop();
    }
}

void Tweens::advance(float delta, float realDelta) {
    // Callbacks may add tweens, hence the index and the count taken beforehand: newcomers wait for
    // the next frame. Nothing is erased until the loop is done.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Tween::State& state = *running_[i];
        // An exception is reported and the other tweens still advance.
        if (!state.over()) guarded("tween", [&] { state.advance(state.realTime ? realDelta : delta); });
    }
    std::erase_if(running_, [](const auto& state) { return state->over(); });
}

Tween tween(const Object& target, float duration, std::function<void(float)> apply) {
    return world().tweens().add(target, duration, std::move(apply));
}

void killTweens(const Object& target) {
    world().tweens().killAll(target);
}

Tween fadeTo(Node& node, float alpha, float duration) {
    return tweenField(node, node.alpha, alpha, duration);
}

Tween fadeTo(Graphic& graphic, float alpha, float duration) {
    return tweenField(graphic, graphic.color.a, alpha, duration);
}

Tween fillTo(Image& image, float amount, float duration) {
    return tweenField(image, image.fillAmount, clamp01(amount), duration);
}

Tween moveTo(Node& node, Vec2 position, float duration) {
    return tweenField(node, node.position, position, duration);
}

Tween moveToWorld(Node& node, Vec2 canvasPoint, float duration) {
    return tweenValue(
        node, canvasPoint, duration, [&node] { return node.worldPosition(); },
        [&node](Vec2 point) { node.setWorldPosition(point); });
}

Tween scaleTo(Node& node, Vec2 scale, float duration) {
    const auto area = [](Vec2 size) { return std::abs(size.x * size.y); };
    // Set at once, so that a node that waits to grow, as a card waits to be dealt, has its pictures asked for where it
    // comes to rest.
    const auto sizing = std::make_shared<Vec2>(area(scale) >= area(node.scale) ? scale : node.scale);
    node.sizingScale = *sizing;
    // Growing from 0.5 to 1 sizes for 1 and sets this; shrinking from 1 to 0.5 keeps sizing for 1
    // and clears it.
    node.growsToSizing = *sizing == scale;
    const auto grow = [&node, to = scale, from = std::optional<Vec2>(), sizing, area](float t) mutable {
        if (!from) {
            // The scale may have changed during a delay, so the larger of the two is chosen anew.
            from = node.scale;
            *sizing = area(to) >= area(*from) ? to : *from;
        }
        node.scale = mix(*from, to, t);
        node.sizingScale = *sizing;
        node.growsToSizing = *sizing == to;
    };
    // Another tween of the scale may have set its own since.
    const auto ended = [&node, sizing] {
        if (node.sizingScale != *sizing) return;
        node.sizingScale = {};
        node.growsToSizing = false;
    };
    return world().tweens().add(node, duration, grow, ended);
}

Tween scaleTo(Node& node, float scale, float duration) {
    return scaleTo(node, {scale, scale}, duration);
}

Tween rotateTo(Node& node, float degrees, float duration) {
    return tweenField(node, node.rotation, degrees, duration);
}

Tween shake(Node& node, float duration, float strength, int vibrato) {
    const int jolts = std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
    // The first and last offsets stay zero, so the shake starts and ends at rest. Half a second at
    // 10 a second gives 5 jolts and 7 offsets, with strengths falling from 5/5 to 1/5.
    std::vector<Vec2> offsets(jolts + 2);
    float direction = world().cosmeticRandom().range(0.F, 360.F);
    for (int i = 0; i < jolts; ++i) {
        // Turns by 90 to 270 degrees, so each jolt heads away from the last one.
        direction += 180 + world().cosmeticRandom().range(-90.F, 90.F);
        offsets[i + 1] =
            Vec2::polar(direction) * (strength * static_cast<float>(jolts - i) / static_cast<float>(jolts));
    }
    // Only the change is applied, so that overlapping shakes and moves add up and the node never drifts.
    const auto jolt = [&node, offsets, applied = Vec2{}](float t) mutable {
        const float place = t * static_cast<float>(offsets.size() - 1);
        // Held to the last pair, so that t = 1 blends fully into the closing zero instead of
        // reading past the end.
        const auto index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const Vec2 offset = mix(offsets[index], offsets[index + 1], place - static_cast<float>(index));
        node.position += offset - std::exchange(applied, offset);
    };
    return tween(node, duration, jolt).ease(Ease::Linear);
}

Tween typeOut(Text& text, std::string content, float duration) {
    text.setText(std::move(content));
    // Set at once, or the whole text would show until the tween's first frame.
    text.revealed = 0;
    return tweenField(text, text.revealed, 1.F, duration).ease(Ease::Linear);
}

}  // namespace engine
