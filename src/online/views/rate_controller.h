#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Asks for a rating after certain numbers of won battles, until the player has answered once.
class HLRateController : public Component {
public:
    static bool checkRateState();
    /// The result panel calls this after it has counted the battle.
    static void checkIfShowRate();
    static void goToRate();
    static void goToSendFeedBack();
};

}  // namespace game
