#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

enum class Projectile { Fireball, EnergyBlast, Shoot, HeavenSword, Punish };

/// A projectile with its trail, pointing right. It is invisible until its node's alpha is raised.
Node& addProjectile(Node& parent, Projectile kind);

}  // namespace game
