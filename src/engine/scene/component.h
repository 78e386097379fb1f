#pragma once

#include <exception>
#include <functional>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class Painter;

using Action = std::function<void()>;

/// A piece of behaviour on a node. Made by `Node::add`.
class Component : public Object {
public:
    ~Component() override;

    Node& node() const { return *node_; }

    /// Shorthands for the component's node.
    void setActive(bool active) const;
    bool activeSelf() const;
    bool activeInHierarchy() const;

    /// A disabled component gets no updates and draws nothing; its timed steps go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, awake and on an active node.
    bool live() const { return live_; }

    /// Runs the routine now, up to its first wait. It ends when the node is deactivated or destroyed, and does not
    /// start at all on an inactive node.
    StepHandle startRoutine(Routine routine);
    void stopAllRoutines();
    /// Calls `action` after some game time, even when the node has been deactivated meanwhile.
    StepHandle callAfter(float delay, Action action);
    StepHandle callRepeating(float delay, float interval, Action action);
    void cancelCalls();

    /// Runs a callback of this component. An exception is reported with the component's name, and gives false.
    template <class Callback>
    bool guard(const char* phase, Callback&& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            report(phase, error);
            return false;
        }
    }

    /// Makes the component's children and wires its fields. Nothing below `root` wakes before it returns.
    virtual void build(Node& root);
    /// Once, when the node first becomes active.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    /// Only for a component that woke.
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// The size that the component asks for when its node has none of its own.
    virtual Vec2 preferredSize(float /*availableWidth*/) const { return {}; }
    /// Draws in the node's own space.
    virtual void paint(Painter& /*painter*/) const {}

private:
    friend class Node;
    friend class World;

    void report(const char* phase, const std::exception& error) const;
    /// Runs the callbacks that bring the component in line with its node's state.
    void reconcile();
    void retire();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool listed_ = false;
    bool hasRunRoutines_ = false;
};

}  // namespace engine
