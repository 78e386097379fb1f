#pragma once

#include "quests/views/badges/red_dot.h"

namespace game {

/// Lit while a battle seat is free and a knight could fill it.
class HLRedDotAutoEquipKnight : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

}  // namespace game
