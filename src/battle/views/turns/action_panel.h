#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

class SDBasicSkillController;
class SDBattleManager;

/// One fighter's actions. A knight's panel is the row of skill buttons of its turn; an enemy's is never seen.
class SDActionPanelController : public Component {
public:
    /// From one button to the next, and the scale at which the row is shown.
    static constexpr float slotSpacing = 110;
    static constexpr float rowScale = 1.2F;

    /// The marker of the selected button. It is the buttons' sibling: give it the button's `position`.
    Ref<Node> activeSign;
    /// The basic attack first.
    std::vector<Ref<SDBasicSkillController>> skillGroups;
    Ref<SDBasicSkillController> _currentSkill;
    Ref<SDBasicSkillController> _defalutSkill;
    Ref<SDBattleManager> _battleManager;

    void initActionPanel(const std::vector<std::string>& skills, int heroId);
    void showActionPanel();
    /// Selects the default skill again and marks its targets.
    void refreshSKillsState();
    /// Selects the first skill that is affordable and called for, or else the basic attack.
    void chooseASkillFromSkillGroup();
    void hideActionPanel();
    void hideEnemyActionPanel();
    void DeactiveAllBtn();

    void build(Node& root) override;

private:
    void addSkill(const std::string& skill, Vec2 position, int heroId);
    Routine IEHideActionPanel();

    StepHandle hiding;
};

}  // namespace game
