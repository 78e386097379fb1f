#pragma once

#include "engine/scene/world.h"
#include "frame/rules/game_namespace.h"
#include "platform/device.h"

namespace game {

/// The phone that the current world runs on. Whoever makes the world lends it with `World::provide`.
inline platform::Device& device() {
    return world().service<platform::Device>();
}

}  // namespace game
