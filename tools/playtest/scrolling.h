#pragma once

#include "playtest/screen.h"

namespace playtest {

/// Aims at the first match that can be reached, and scrolls lists to bring one into sight if need be.
Aim aimScrolling(engine::World& world, const Target& target, Aim (Screen::*aimer)(const engine::Node&) const);

}  // namespace playtest
