#pragma once

#include "forge/rules/items.h"
#include "quests/views/badges/red_dot.h"

namespace game {

/// Lit while the materials of a recipe at the forge's level are all in the bag.
class HLReddotForge : public HLBasicRedDotController {
public:
    /// The type that lit it.
    ForgeType forgeType = ForgeType::Handheld;

    void CheckRedDot() override;
};

}  // namespace game
