#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Of a career skill or of the basic attack. The icons have their own frame.
Sprite skillIcon(int skillId);
/// By skill id.
std::vector<Sprite> careerSkillIcons();
/// The special knights' version of an icon.
Sprite rareSkillIcon(Sprite icon);

}  // namespace game
