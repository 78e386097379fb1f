/*
 * Runs a fighter's skill buttons, and picks the skill for enemies and for knights in auto battle.
 * initActionPanel must come first, since it creates the buttons and finds the battle manager that
 * the other methods use. showActionPanel then prepares a turn, choosing a skill for an enemy but
 * fading the row in only for a knight. Hiding fades the row and afterwards moves it to a parking
 * place.
 */
#include "battle/views/turns/action_panel.h"

#include "battle/views/battle_orders.h"
#include "battle/views/turns/battle_manager.h"
#include "data/rules/data_manager.h"
#include "knights/rules/base_stats.h"
#include "skills/rules/skill_catalogue.h"
#include "skills/views/actions/skill_action.h"
#include "skills/views/actions/skill_buttons.h"
#include "ui/kit.h"

namespace game {

namespace {
constexpr float showAndHideTime = 0.01F;
}

void SDActionPanelController::initActionPanel(const std::vector<std::string>& skills, int heroId) {
    Vec2 slot;
    for (const std::string& skill : skills) {
        // Advanced before use, so the first button sits at 110 and the panel's own origin stays
        // empty.
        slot.x += slotSpacing;
        addSkill(skill, slot, heroId);
    }
    activeSign->bringToFront();
    const auto buttons = node().getAllInChildren<SDBasicSkillController>(Search::All);
    skillGroups.assign(buttons.begin(), buttons.end());
    _battleManager = node().getInParents<SDBattleManager>();
}

void SDActionPanelController::addSkill(const std::string& skill, Vec2 position, int heroId) {
    SDBasicSkillController& button = addSkillButton(node(), skillIdByName(skill));
    button.node().position = position;
    // Set before initIcon, so that the icon is built with the flag in place.
    button.isRareKnight = isSpecialKnight(heroId);
    button.initIcon();
}

void SDActionPanelController::showActionPanel() {
    // A hide still waiting would otherwise move the panel to its parking place just after it was
    // shown.
    hiding.stop();
    killTweens(node());
    node().setWorldPosition(_battleManager->actionPanelPos->worldPosition());
    node().alpha = 0;
    node().takesInput = false;
    refreshSKillsState();
    // An enemy's panel stops here: its skill has been chosen by now, and the row stays invisible
    // and without input.
    if (_battleManager->currentActionUnitTag != SDConstants::HERO_TAG) return;
    fadeTo(node(), 1, showAndHideTime);
    node().takesInput = true;
    _defalutSkill->BtnTapped();
}

void SDActionPanelController::refreshSKillsState() {
    activeSign->setActive(false);
    if (_battleManager->currentActionUnitTag == SDConstants::ENERMY_TAG) {
        chooseASkillFromSkillGroup();
        // Made the default too, because the line after this block resets the current skill to the
        // default and would lose the choice.
        _defalutSkill = _currentSkill;
    }
    _currentSkill = _defalutSkill;
    _battleManager->showKnightSkillTarget(false);
    for (const auto& skill : skillGroups) skill->refreshBtnState();
}

void SDActionPanelController::chooseASkillFromSkillGroup() {
    // Starts after the basic attack, which is the fallback, and takes the first match in button
    // order. There must be at least one button.
    const auto chosen = std::find_if(skillGroups.begin() + 1, skillGroups.end(), [](const auto& skill) {
        return skill->isSkillAvailable() && skill->isSkillMeetConditionToAutoRelease();
    });
    _currentSkill = chosen == skillGroups.end() ? skillGroups.front() : *chosen;
}

void SDActionPanelController::hideActionPanel() {
    _battleManager->hideSkillDetail();
    node().takesInput = false;
    killTweens(node());
    fadeTo(node(), 0, showAndHideTime);
    // The handle is kept so that showActionPanel can cancel the move, which waits until the fade
    // is over.
    hiding = startRoutine(IEHideActionPanel());
}

Routine SDActionPanelController::IEHideActionPanel() {
    co_await seconds(showAndHideTime);
    node().setWorldPosition(_battleManager->actionPanelHidePos->worldPosition());
}

void SDActionPanelController::hideEnemyActionPanel() {
    node().alpha = 0;
    node().takesInput = false;
    node().setWorldPosition(_battleManager->actionPanelHidePos->worldPosition());
}

void SDActionPanelController::DeactiveAllBtn() {
    for (const auto& skill : skillGroups) skill->DeactiveBtn();
}

void SDActionPanelController::build(Node& root) {
    const ui::Box row = ui::Box(root).size(0).scaled(rowScale).order(battle::orders::actionPanel);
    activeSign = row.image("activeSign", "Kit/selection").size(SDBasicSkillController::buttonSide + 10).hidden();
    root.alpha = 0;
    root.takesInput = false;
}

}  // namespace game
