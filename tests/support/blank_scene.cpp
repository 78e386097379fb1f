#include "engine/scene/scenes.h"

namespace {

/// For tests that put their own things on the screen.
const engine::SceneRegistration blank("Blank", [](engine::Node& /*root*/) {});

}  // namespace
