#pragma once

namespace engine {}

namespace game {
using namespace engine;  // NOLINT(google-build-using-namespace): the game is written in the engine's terms
}
