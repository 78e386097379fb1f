#pragma once

#include "frame/views/panel.h"

namespace game {

/// How to fight. Shown over the first battle of a game.
class BattleHelpPanel : public Panel {
public:
    void build(Node& root) override;
};

}  // namespace game
