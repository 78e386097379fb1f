#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The home scene's gate to the boss that guards the next infinite chapter. Its node's pivot is the gate's foot.
class HLDimensionBoss : public Component {
public:
    void showEndDia();
    void BossBtnTapped();
    void showDiaBoss(int bossIndex);
    void enterGame();

    void build(Node& root) override;
    void start() override;

private:
    void challenge(int bossIndex);
};

/// Gives the image on its node the portrait of the coming dimension boss.
class RandomBoss : public Component {
public:
    void randomBoss();

    void awake() override { randomBoss(); }
};

}  // namespace game
