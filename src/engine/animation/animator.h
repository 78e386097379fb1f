#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace engine {

/// One named state of an `Animator`: curves that drive nodes, and calls at given times.
class AnimationState {
public:
    /// X and Y drive `Node::position`. All values are absolute.
    AnimationState& track(Node& target, Property property, Curve curve);
    AnimationState& event(float time, Action action);
    AnimationState& loop();
    /// The state that follows when this one ends.
    AnimationState& then(std::string state);

private:
    friend class Animator;

    struct Track {
        Ref<Node> target;
        Property property;
        Curve curve;
    };
    struct Event {
        float time;
        Action action;
    };

    float duration_ = 0;
    bool loops_ = false;
    std::string next_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

/// Plays one of several keyframed states at a time, while its node is active.
class Animator : public Component {
public:
    /// Played from its start whenever the node becomes active.
    std::string defaultState;
    float speed = 1;
    bool realTime = false;

    AnimationState& define(const std::string& state, float duration);
    /// Poses the state's first frame at once. Throws for an unknown state.
    void play(std::string_view state);
    void stop();
    bool playing() const { return current_ != nullptr; }
    /// The state played last.
    const std::string& stateName() const { return stateName_; }

    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void pose() const;
    /// Sizes the pictures of the nodes that the state scales for the largest scale it takes them to, as a scale tween
    /// does for its larger end.
    void size(const AnimationState& state);
    /// Leaves the pictures of the nodes it sized to their own scale again.
    void unsize();

    std::map<std::string, AnimationState, std::less<>> states_;
    const AnimationState* current_ = nullptr;
    std::string stateName_;
    float time_ = 0;
    /// Events up to this time have been called.
    float calledUntil_ = -1;
    struct Sized {
        Ref<Node> node;
        Vec2 sizing;
        /// Whether the state takes the node to that scale, rather than from it.
        bool grows;
    };
    /// The nodes sized, and the sizing each was given.
    std::vector<Sized> sized_;
};

}  // namespace engine
