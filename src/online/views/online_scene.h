#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Gives a scene the receiver of the host's login answers and wakes the back key. Every scene of the game calls it.
void addOnlineServices(Node& scene);

/// Adds what runs while a kingdom is being played: autosave, play time, reminders and the partner's role report.
/// The home and battle scenes call it too.
void addPlayServices(Node& scene);

}  // namespace game
