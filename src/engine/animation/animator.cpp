/*
 * Plays keyframed states on nodes. Starting a state sizes the nodes it scales and poses its first
 * frame; each update then moves the clock, writes the sampled curves into the nodes, calls the
 * events just passed and, at the end, loops, stops or starts the next state. The current state is
 * a pointer into the map of states, which stays valid while others are defined.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void assign(Node& node, Property property, float value) {
    switch (property) {
        case Property::X: node.position.x = value; break;
        case Property::Y: node.position.y = value; break;
        case Property::Rotation: node.rotation = value; break;
        case Property::Scale: node.setScale(value); break;
        case Property::ScaleX: node.scale.x = value; break;
        case Property::ScaleY: node.scale.y = value; break;
        case Property::Alpha: node.alpha = value; break;
    }
}

}  // namespace

AnimationState& AnimationState::track(Node& target, Property property, Curve curve) {
    tracks_.push_back({target, property, std::move(curve)});
    return *this;
}

AnimationState& AnimationState::event(float time, Action action) {
    events_.push_back({time, std::move(action)});
    return *this;
}

AnimationState& AnimationState::loop() {
    loops_ = true;
    return *this;
}

AnimationState& AnimationState::then(std::string state) {
    next_ = std::move(state);
    return *this;
}

// Defining a name again keeps its tracks, events and successor and changes only the duration.
AnimationState& Animator::define(const std::string& state, float duration) {
    AnimationState& defined = states_[state];
    defined.duration_ = duration;
    return defined;
}

void Animator::play(std::string_view state) {
    const auto found = states_.find(state);
    if (found == states_.end()) throw std::invalid_argument(cat("no animator state \"", state, '"'));
    current_ = &found->second;
    stateName_ = found->first;
    time_ = 0;
    // Below zero, so that an event at time 0 is still called by the first update.
    calledUntil_ = -1;
    // Comes before the pose, since it reads the scales that the pose may overwrite.
    size(*current_);
    pose();
}

void Animator::stop() {
    current_ = nullptr;
    unsize();
}

void Animator::onDestroy() {
    unsize();
}

void Animator::size(const AnimationState& state) {
    unsize();
    for (const auto& track : state.tracks_) {
        const bool alongX = track.property == Property::Scale || track.property == Property::ScaleX;
        const bool alongY = track.property == Property::Scale || track.property == Property::ScaleY;
        // An empty curve has no largest key to look for below.
        if (!track.target || !(alongX || alongY) || track.curve.empty()) continue;
        Node& node = *track.target;
        // Tracks for ScaleX and ScaleY of one node share an entry; an axis without a track keeps
        // the node's present scale.
        auto found = std::ranges::find_if(sized_, [&node](const auto& sized) { return sized.node.get() == &node; });
        if (found == sized_.end()) found = sized_.insert(sized_.end(), {node, node.scale, false});
        const float largest =
            std::abs(std::ranges::max(track.curve, {}, [](Keyframe key) { return std::abs(key.value); }).value);
        // The sign is the node's own, so a mirrored picture stays mirrored: keys 0, 1.2 and 1 on a
        // node with scale.x -1 give -1.2, and it grows, as 0 is less than 1.2.
        if (alongX) found->sizing.x = std::copysign(largest, node.scale.x);
        if (alongY) found->sizing.y = std::copysign(largest, node.scale.y);
        // A ripple grows to its largest; what starts there, as a marker that shrinks away, is on its way from it.
        found->grows = found->grows || std::abs(track.curve.front().value) < largest;
    }
    for (const auto& [node, sizing, grows] : sized_) {
        node->sizingScale = sizing;
        node->growsToSizing = grows;
    }
}

void Animator::unsize() {
    for (const auto& [node, sizing, grows] : sized_) {
        // Another animation of the scale may have sized it since.
        if (!node || node->sizingScale != sizing) continue;
        node->sizingScale = {};
        node->growsToSizing = false;
    }
    sized_.clear();
}

void Animator::onEnable() {
    if (!defaultState.empty()) play(defaultState);
}

void Animator::update() {
    if (!current_) return;
    const AnimationState& state = *current_;
    time_ += speed * (realTime ? world().time().realDelta : world().time().delta);
    pose();

    // Moved on before the calls, so that an event that plays a state does not have its reset
    // overwritten. A step from 0.48 to 0.52 calls an event at 0.5 once.
    const float from = std::exchange(calledUntil_, time_);
    const float to = time_;
    for (const auto& event : state.events_) {
        if (event.time > from && event.time <= to) event.action();
    }
    // An event may have started another state.
    if (current_ != &state || time_ < state.duration_) return;
    if (state.loops_) {
        // Keeps the overshoot, so the loop holds its beat: 1.05 in a state of 1 second becomes
        // 0.05. The next update calls events from the start up to its own time, including one at
        // 0.03.
        time_ = std::fmod(time_, state.duration_);
        calledUntil_ = -1;
    } else if (state.next_.empty()) {
        stop();
    } else {
        // Starts at 0, without the overshoot that a loop keeps.
        play(state.next_);
    }
}

void Animator::pose() const {
    // Where two tracks drive the same property of a node, the later one wins.
    for (const auto& track : current_->tracks_) {
        if (track.target) assign(*track.target, track.property, sample(track.curve, time_));
    }
}

}  // namespace engine
