/*
 * Shows one career as a cell and passes its tap to the panel around it. A tap doesn't mark the
 * cell by itself: in the replacement panel, `selectCareer` goes through all the cells, marking the
 * chosen one and unmarking the rest.
 */
#include "hiring/views/growth/single_career.h"

#include "hiring/views/growth/replace_knight.h"
#include "home/views/temples/skill_temple.h"
#include "knights/rules/careers.h"

namespace game {

void HLSingleCareer::build(Node& root) {
    const auto cell = ui::Box(root).asColumn(0).on(Surface::Card).padding({6, 8}).height(112).minWidth(100);
    // The holder is looked up at each tap; without a skill temple above it, the cell must sit
    // inside an `HLReplaceKnight`.
    selectBtn = cell.tappable(
        [this] { node().getInParents<HLSkillTemple>() ? selectSkillTempleBtnTapped() : selectBtnTapped(); });
    icon = cell.image("icon").size(54, 70).hug();
    careerText = cell.text("name", Style::Value).fontSize(21).grow();
    const auto ring = cell.selection().into(selectAnim);
    ring.box().icon("Icons/check", 36).at(Anchor::TopRight, {-8, -8});
    initCareer();
}

void HLSingleCareer::initCareer() const {
    icon->setSprite(cat("Hiring/career/", static_cast<int>(career)));
    careerText->setText(SDDataManager::getCareerStr(static_cast<int>(career)));
}

void HLSingleCareer::selectBtnTapped() {
    node().getInParents<HLReplaceKnight>()->selectCareer(static_cast<int>(career));
}

void HLSingleCareer::selectSkillTempleBtnTapped() {
    node().getInParents<HLSkillTemple>()->showCareer(static_cast<int>(career));
}

void HLSingleCareer::initSelectState() const {
    selectAnim->setActive(true);
    // Slightly faded while marked; `initUnSelectState` restores it.
    node().alpha = 0.8F;
}

void HLSingleCareer::initUnSelectState() const {
    selectAnim->setActive(false);
    node().alpha = 1;
}

}  // namespace game
