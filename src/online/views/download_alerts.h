#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Tells the player that the cloud save needs a newer game. OK opens the store page and then runs `afterwards`.
void refuseNewerSave(const std::string& versionCloud, engine::Action afterwards);

/// The scene still shows the old kingdom, so the only way on is to start the game again.
void announceDownloadAndQuit();

}  // namespace game
