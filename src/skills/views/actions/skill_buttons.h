#pragma once

#include "data/rules/constants.h"
#include "skills/views/actions/skill_action.h"

namespace game {

/// The first button of every action panel, named "attackBtn". An enemy's is never seen and has no picture.
SDBasicSkillController& addBasicAttackButton(Node& panel, SDConstants::CharacterType side);
/// The button of a career skill, named after it: "FireballBtn".
SDBasicSkillController& addSkillButton(Node& panel, int skillId);
/// What a boss may do instead of its basic attack, in the order in which it considers them.
void addBossActions(Node& panel);

}  // namespace game
