/*
 * Shows a knight's skill icons in a row and opens the linked detail panel on a tap. initSkillPanel
 * resolves skill names to ids and stores them with the hero's stats, and the tap passes that
 * stored state on. The strip must be built before it is filled, and the link must be set before a
 * tap can open anything.
 */
#include "skills/views/detail/skill_strip.h"

#include "skills/rules/skill_catalogue.h"
#include "skills/views/detail/skill_detail.h"
#include "skills/views/detail/skill_icons.h"

namespace game {
namespace {

// Climbs to the nearest node that sets an order of its own; with none up to the root, the result
// is 0.
int sortingOrderOf(const Node* node) {
    while (node && !node->sortingOrder) node = node->parent();
    return node ? *node->sortingOrder : 0;
}

}  // namespace

SDSkillPanelController::SDSkillPanelController(float iconSide)
    : allSkillsSprites(careerSkillIcons()), iconSide_(iconSide) {}

void SDSkillPanelController::build(Node& root) {
    const auto strip = ui::Box(root).asRow(10).centred().minHeight(iconSide_);
    strip.tappable([this] { showSkillsDetailPanel(); });
    for (int slot = 0; slot < skillsPerCareer; ++slot)
        skillImgs.push_back(strip.image(cat("skill", slot)).size(iconSide_).hidden());
}

void SDSkillPanelController::initSkillPanel(const std::vector<std::string>& skills, const StatBlock& hero, int heroId) {
    // The stats are kept for a later tap, so a change in the hero shows only after another call.
    _hero = hero;
    // Slots left at None become hidden rows in the detail panel.
    skillIds.assign(skillsPerCareer, SkillId::None);
    skillNames.assign(skillsPerCareer, "");
    for (const auto& image : skillImgs) {
        image->setSprite("Sprites/empty");
        image->setActive(false);
    }
    int slot = 0;
    // More names than slots make at throw in addSkill.
    for (const std::string& skill : skills) addSkill(slot++, skill, heroId);
}

void SDSkillPanelController::addSkill(int slot, const std::string& skill, int heroId) {
    skillIds.at(slot) = skillIdByName(skill);
    skillNames.at(slot) = skill;
    currheroId = heroId;
    // Holds the career icons only, so a name that resolves to another id throws here.
    const Sprite icon = allSkillsSprites.at(skillIds.at(slot));
    skillImgs.at(slot)->setSprite(isSpecialKnight(heroId) ? rareSkillIcon(icon) : icon);
    skillImgs.at(slot)->setActive(true);
}

void SDSkillPanelController::showSkillsDetailPanel() {
    // Before the first initSkillPanel the list is empty and a tap does nothing.
    if (!skillIds.empty()) showSkillsDetail(skillIds, skillNames, _hero, currheroId);
}

void SDSkillPanelController::showSkillsDetail(const std::vector<int>& ids, const std::vector<std::string>& names,
                                              const StatBlock& hero, int heroId) {
    // Lifts the detail panel at least to the strip's own order, so that a strip inside a higher
    // window does not open it underneath.
    skillDetailController->node().sortingOrder = std::max(ui::orders::panel, sortingOrderOf(&node()));
    skillDetailController->initSkillDetailPanel(ids, names, hero, heroId);
    skillDetailController->showSkillDetailPanel();
}

}  // namespace game
