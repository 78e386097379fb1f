#pragma once

#include <array>
#include <vector>

#include "skills/rules/skill_catalogue.h"

namespace game {

/// A career's nine temples, in the order of its list of levels.
enum class TempleType { Dodge, CriDmg, Cri, Hp, Str, MgDmg, Skill1, Skill2, Skill3, NONE };

namespace SDDataManager {

// Each skill's strength in hundredths, and what a temple level adds to it.
inline constexpr std::array<int, careerSkillCount> skillOriginBuffs{60,  30,  150, 100, 75,  250, 100, 80, 80,
                                                                    50,  200, 100, 180, 30,  50,  150, 60, 100,
                                                                    100, 300, 40,  40,  150, 60,  200, 50, 50};
inline constexpr std::array<int, careerSkillCount> skillBuffs{-5, 5,  20, 10, 10, 15, 10, 5, 10, 10, 20, 15, 10, 3,
                                                              5,  10, 3,  10, 10, 20, 5,  2, 10, 3,  20, 5,  5};

/// An index that is no career gives the Tramp's list.
std::vector<int>& getTempleByCareer(int careerType);
int getTempleLevelByType(int careerType, int templeType);
/// The caller keeps to the highest level.
void addTempleLevelByType(int careerType, int templeType);

/// The level of the temple that serves a skill.
int getSkillTempleLevel(int skill);
/// A skill's multiplier or chance, such as 1.5 or 0.6.
float getSkillTempleValByType(int skill);

}  // namespace SDDataManager
}  // namespace game
