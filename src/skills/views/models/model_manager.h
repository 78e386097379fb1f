#pragma once

#include "data/rules/constants.h"
#include "engine/scene/node.h"

namespace game {

class CharacterModel;

/// The templates of the figures: one for each model type, in a normal and a bottom-aligned variant.
namespace ModelManager {

/// Makes a model under `holder`, with its feet at the middle of the holder or on its bottom edge.
/// Throws for a type out of range.
CharacterModel& instantiate(SDConstants::CharacterModelType type, bool alignBottom, engine::Node& holder);

}  // namespace ModelManager
}  // namespace game
