#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The scene "new", played on the first start and after every reincarnation: the sword is drawn from the stone.
namespace game {

/// The pull. It sits on the sword, begins at the first touch and then runs by itself through six stages.
class bajian : public Component {
public:
    /// Seconds of pull so far.
    float timm = 0;
    /// The pull has begun; its last stage has begun.
    bool down = false;
    bool end = false;
    Ref<Animator> anima;
    Ref<Image> jian;
    /// The hint.
    Ref<Animator> tex2;
    /// The cleft of the stone, where the dirt comes from.
    Ref<Node> qj;
    Ref<Node> light;
    Ref<Node> black;
    /// The energy glow and the trickle of dirt, while they last.
    Ref<Node> enerr;
    Ref<Node> liDirr;

    void start() override;
    void update() override;

private:
    void enterStage(int stage);
    void spawnDirt() const;
    void spawnEnergy();
    Routine IEBlackOut();
};

/// Holds the pull back until the hint has appeared.
class jianbunengdong : public Component {
public:
    Ref<game::bajian> bajian;
    /// The hint has been started; the pull has been enabled.
    bool tex = false;
    bool act = false;

    void start() override;
    void update() override;
};

/// The close: two pictures, and then the way home.
class jianChuXian : public Component {
public:
    Ref<Node> p4;
    Ref<Node> p5;

    void build(Node& root) override;
    void onEnable() override { startRoutine(IEClose()); }

private:
    Routine IEClose();
};

}  // namespace game
