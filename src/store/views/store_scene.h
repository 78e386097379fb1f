#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Gives a scene what must run while the store is closed: the receivers of purchases and ads, and the ads controller.
/// The home and battle scenes call it. The store's panels are built when they are first opened.
void addStore(Node& scene);

}  // namespace game
