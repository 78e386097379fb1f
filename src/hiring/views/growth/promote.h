#pragma once

#include "hiring/views/growth/growth_page.h"

namespace game {

class HLTrainPageController;

/// Promotion: gold and knights of the same rank give a knight of five or more stars, at its level cap, another star.
class HLPromote : public GrowthPage {
public:
    HLPromote() : GrowthPage(SDConstants::KnightSelectType::Promote) {}

    int trainKnightStarNum = 0;
    int trainKnightLevel = 0;
    Number trainPrice;

    Ref<HLTrainPageController> pageController;
    Ref<Text> maxLvNum1;
    Ref<Text> maxLvNum2;

    void initPromote() { reset(); }
    void initTrainPriceAndExp();
    int reqPromoteKnightsNum() const;
    void refreshTrainNumAndExp();
    void addKnightToTrain(int hashcode);
    void setupPropChange(int starNum) const;
    bool checkIfKnightUpToMaxLv(int currLv) const;
    bool checkConsumedKnightsInBattle() const;
    static void createMaxLvInfoPopout();
    void startTrainBtnTapped() override;

    void build(Node& root) override;

private:
    void reset() override;
    void showGrowth(const QVRHeroData& knight) override;
    StatBlock grownStats(const QVRHeroData& knight) const override;
    void fillResult(HLPromoteResult& result) override;
    void promote();
};

}  // namespace game
