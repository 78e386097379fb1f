#pragma once

#include "quests/views/badges/red_dot.h"

namespace game {

/// Lit while the bag holds something for one of a knight's empty slots.
class HLRedDotAutoEquip : public HLBasicRedDotController {
public:
    int hashcode = 0;

    void CheckRedDot() override;
};

}  // namespace game
