#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// A way to make a node. Two templates of one name are the same template.
struct NodeTemplate {
    std::string name;
    std::function<void(Node&)> build;
};

struct SLPoolingObject {
    NodeTemplate obj;
    int poolingNumber = 3;
    std::vector<Ref<Node>> poolList = {};
    /// Oldest first.
    std::vector<Ref<Node>> usingList = {};
};

/// Ready-made copies of effects, handed out in turn and then reused. It never hides a copy: that is up to the effect.
/// A scene gets one with `scene.addChild("pool").add<SLGameObjectPool>()`.
class SLGameObjectPool : public Component {
public:
    /// The pool made last; absent once its scene has gone.
    static Ref<SLGameObjectPool> Instance();

    std::deque<SLPoolingObject> poolingObjects;

    /// A template that is already registered keeps its size.
    void RegisterPoolingObject(const NodeTemplate& obj, int number);
    SLPoolingObject* FindPoolingObject(const NodeTemplate& tf);
    void UpdatePoolingObject(SLPoolingObject& entry);
    /// Restarts a copy at a point of the canvas. The first request for an unregistered template registers it, with one
    /// copy, and gives null.
    Node* Instantiate(const NodeTemplate& tf, Vec2 position, float rotation = 0);

    void build(Node& root) override;
};

}  // namespace game
