/*
 * Finds a career's list of temple levels on the player and turns a skill's temple level into the
 * strength of that skill.
 */
#include "home/rules/skill_temples.h"

#include "data/rules/data_manager.h"

namespace game::SDDataManager {

std::vector<int>& getTempleByCareer(int careerType) {
    using enum SDConstants::CareerType;
    switch (static_cast<SDConstants::CareerType>(careerType)) {
        case Soldier: return player().templeSoldier.items();
        case Mage: return player().templeMage.items();
        case Priest: return player().templePriest.items();
        case Archer: return player().templeArcher.items();
        case Paladin: return player().templePaladin.items();
        case Thief: return player().templeThief.items();
        case Elf: return player().templeElf.items();
        case Angel: return player().templeAngel.items();
        default: return player().templeTramp.items();
    }
}

int getTempleLevelByType(int careerType, int templeType) {
    return getTempleByCareer(careerType).at(templeType);
}

void addTempleLevelByType(int careerType, int templeType) {
    ++getTempleByCareer(careerType).at(templeType);
}

// Skills are numbered career by career. With three to a career, skill 10 belongs to career 3 and
// is its second, so it reads the Skill2 level.
int getSkillTempleLevel(int skill) {
    return getTempleLevelByType(skill / skillsPerCareer,
                                static_cast<int>(TempleType::Skill1) + skill % skillsPerCareer);
}

float getSkillTempleValByType(int skill) {
    // Skill 2 at temple level 4 gives 150 + 4 * 20 = 230, so 2.3. A negative step lowers the
    // value: skill 0 at level 4 gives 40, so 0.4.
    return static_cast<float>(skillOriginBuffs.at(skill) + getSkillTempleLevel(skill) * skillBuffs.at(skill)) / 100;
}

}  // namespace game::SDDataManager
