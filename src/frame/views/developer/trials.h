#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

// Components for trying the engine out. No scene of the game carries one.
namespace game {

/// Logs every frame once the particle system of its node has played for six seconds.
class stopParticle : public Component {
public:
    void update() override;

private:
    float played_ = 0;
};

/// Bounces its node like a ball, for ever.
class test : public Component {
public:
    void build(Node& root) override;
};

/// The hooks of a sliding window, for a screen that has none.
class PPCode : public Component {
public:
    static void SlideInWindow(Node& /*window*/) {}
    static void SlideOutWindow(Node& /*window*/) {}
};

}  // namespace game
