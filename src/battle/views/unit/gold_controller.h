#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace engine {
class Text;
}

namespace game {

/// Credits gold to the player, and shows the amount over a burst of coins.
class SDGoldController : public Component {
public:
    void showGold(const Number& goldNum);
    void hideGold();

    void build(Node& root) override;

private:
    Routine creatGold(int count);
    Routine IEHop(Ref<Node> coin);

    Ref<Text> goldText;
    Ref<Node> goldParent;
};

}  // namespace game
