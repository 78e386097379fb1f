/*
 * Builds sprite paths for skill icons from the skill id, with a suffix for the special version.
 */
#include "skills/views/detail/skill_icons.h"

#include "engine/core/strings.h"
#include "skills/rules/skill_catalogue.h"

namespace game {
namespace {

constexpr std::string_view folder = "Sprites/HLSkillIcon_assets/";
// The length of a name such as skill_0007. The padding keeps ids 0 to 99 at this length, which
// rareSkillIcon relies on when it cuts the path.
constexpr std::size_t nameLength = 10;

}  // namespace

Sprite skillIcon(int skillId) {
    return cat(folder, skillId < 10 ? "skill_000" : "skill_00", skillId);
}

std::vector<Sprite> careerSkillIcons() {
    std::vector<Sprite> icons;
    for (int id = 0; id < careerSkillCount; ++id) icons.push_back(skillIcon(id));
    return icons;
}

Sprite rareSkillIcon(Sprite icon) {
    return cat(icon.path().substr(0, folder.size() + nameLength), "_2");
}

}  // namespace game
