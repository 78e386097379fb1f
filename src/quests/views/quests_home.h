#pragma once

namespace game {

class SDHomeScene;

/// Gives the built home scene its main target bar and its tutorial director.
void addQuestsToHome(SDHomeScene& home);

}  // namespace game
