#pragma once

#include <string>
#include <vector>

#include "hiring/views/growth/growth_page.h"

namespace game {

class CostRow;
class SDSkillPanelController;

/// The altar: star badges raise a knight of one to four stars by one.
class HLStarUpPanel : public GrowthPage {
public:
    HLStarUpPanel() : GrowthPage(SDConstants::KnightSelectType::StarUp) {}

    int badgeId = 0;
    int badgeReqNum = 0;
    /// As it was when the cost was last shown.
    int badgeOwnNum = 0;
    /// After the star-up.
    std::vector<std::string> skills;

    Ref<SDSkillPanelController> skillPanelController;
    Ref<Node> newSkill2;
    Ref<Node> newSkill3;
    Ref<CostRow> badge;

    void initStarUpPanel() { reset(); }
    void addSkillByCareerType(int careerType, int level);
    void setupBadgeByCurrStarNum(int starNum);
    void createBadgeMaterialDropHint() const;
    void startTrainBtnTapped() override;
    void closeBtnTapped() override;

    void build(Node& root) override;

private:
    void showGrowth(const QVRHeroData& knight) override;
    StatBlock grownStats(const QVRHeroData& knight) const override;
    void fillResult(HLPromoteResult& result) override;
};

}  // namespace game
