#pragma once

#include <vector>

#include "frame/views/panel.h"
#include "home/rules/skill_temples.h"

namespace game {

class HLSingleCareer;
class HLSkillTemple;
class HLTempleDetail;

/// One temple of the selected career's tree.
class HLSingleTemple : public Component {
public:
    HLSingleTemple(HLSkillTemple& owner, int type);

    int templeType;
    int careerType = 0;
    /// The skill that a skill temple serves.
    int skillIndex = 0;
    /// Whether the temples that it hangs on are high enough.
    bool enable = false;
    Ref<Image> iconImg;
    /// The arrows that lead into it, one from each of those temples.
    std::vector<Ref<Image>> arrows;

    void initTemple();
    void BtnTapped();
    int getSkillIndexByCareer(int index) const { return index + careerType * skillsPerCareer; }

    void build(Node& root) override;

private:
    Ref<HLSkillTemple> skillTemple;
    Ref<Node> lockImg;
    Ref<Text> levelText;
};

/// Each career's tree of permanent upgrades.
class HLSkillTemple : public Panel {
public:
    /// By `TempleType`.
    std::vector<Ref<HLSingleTemple>> temples;
    std::vector<Ref<HLSingleCareer>> careerItems;
    Ref<HLTempleDetail> templeDetail;
    int careerType = 0;

    /// Selects a career, redraws its tree and shows its first temple.
    void showCareer(int career);
    void selectCareer(int type);
    void initTemple();

    static void infoBtnTapped();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
    void lateUpdate() override;

private:
    void buildTree(ui::Box tree);

    Ref<ScrollView> careersView;
    Ref<Node> leftArrow;
    Ref<Node> rightArrow;
    Ref<Text> elfStoneNumText;
    Ref<Text> crystalNumText;
};

}  // namespace game
