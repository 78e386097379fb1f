#pragma once

#include <string>
#include <vector>

#include "frame/views/panel.h"
#include "knights/rules/basic_property.h"

namespace game {

class SDSkillDetailController;

/// A row with the icons of a knight's skills. A tap on it describes them.
class SDSkillPanelController : public Component {
public:
    explicit SDSkillPanelController(float iconSide = 76);

    std::vector<Ref<Image>> skillImgs;
    /// "" and -1 in an empty slot.
    std::vector<std::string> skillNames;
    std::vector<int> skillIds;
    std::vector<Sprite> allSkillsSprites;
    Link<SDSkillDetailController> skillDetailController;
    StatBlock _hero;
    int currheroId = 0;

    void initSkillPanel(const std::vector<std::string>& skills, const StatBlock& hero, int heroId);
    void showSkillsDetailPanel();
    void showSkillsDetail(const std::vector<int>& ids, const std::vector<std::string>& names, const StatBlock& hero,
                          int heroId);

    void build(Node& root) override;

private:
    void addSkill(int slot, const std::string& skill, int heroId);

    float iconSide_;
};

}  // namespace game
