#pragma once

#include <string>
#include <vector>

#include "frame/rules/number.h"
#include "frame/views/panel.h"

namespace game {

struct StatBlock;

/// Describes skills with their current values.
class SDSkillDetailController : public Panel {
public:
    enum class Form {
        /// A window with a row for each of a knight's skills.
        Window,
        /// One row that lets taps through, for the battle. Its owner places it.
        Banner,
    };

    explicit SDSkillDetailController(Form form = Form::Window);

    std::vector<Ref<Image>> skillImgs;
    std::vector<Ref<Text>> skillNameTexts;
    std::vector<Ref<Text>> skillMpConsumeTexts;
    std::vector<Ref<Text>> skillTexts;
    std::vector<Sprite> allSkillsSprites;

    /// A negative id leaves its row empty. Outside a battle every cost reads 0.
    void initSkillDetailPanel(const std::vector<int>& ids, const std::vector<std::string>& names, const StatBlock& hero,
                              int heroId);
    void addSkill(int row, int skillId, const std::string& name, int mpConsume, const StatBlock& hero, int heroId);
    void showSkillDetailPanel() const { show(); }
    void closeBtnTapped() const { hide(); }

    /// The word for magic or physical that follows a skill's name.
    static std::string getSkilltypeDes(int skillId);
    /// What the skill would deal or heal, or "" for a skill that does neither.
    static std::string getExtraSkillDesVal(int skillId, const StatBlock& hero);
    static std::string getValDes(const Number& value);

    void build(Node& root) override;

private:
    void addRow(const ui::Box& row, float iconSide);

    Form form_;
    std::vector<Ref<Node>> rows_;
};

}  // namespace game
