#pragma once

#include "quests/views/badges/red_dot.h"

namespace game {

/// The badge of the training entry. It shows on every second check.
class HLReddotTrain : public HLBasicRedDotController {
public:
    void CheckRedDot() override;
};

}  // namespace game
