#pragma once

#include "hiring/views/growth/growth_page.h"

namespace game {

class CostRow;

/// Waking: awake stones and elf stones strengthen a knight at its level cap, any number of times.
class HLWakePanel : public GrowthPage {
public:
    HLWakePanel() : GrowthPage(SDConstants::KnightSelectType::Wake) {}

    // Awake stones, then elf stones. What is owned is as it was when the cost was last shown.
    int badgeId = 0;
    int badgeReqNum = 0;
    int badgeOwnNum = 0;
    Number badgeReqNum2;
    Number badgeOwnNum2;

    Ref<CostRow> badge;
    Ref<CostRow> badge2;
    Ref<Text> wakeNum1;
    Ref<Text> wakeNum2;

    void initStarUpPanel() { reset(); }
    void setupBadgeByCurrWakeNum(int wakeNum);
    void setupPropChange(int wakeNum) const;
    bool checkIfKnightUpToMaxLv(const Number& exp) const;
    static void wakeInfoBtnTapped();
    void createBadgeMaterialDropHint() const;
    void startTrainBtnTapped() override;

    void build(Node& root) override;

private:
    void showGrowth(const QVRHeroData& knight) override;
    StatBlock grownStats(const QVRHeroData& knight) const override;
    void fillResult(HLPromoteResult& result) override;
    bool affordable() const { return badgeOwnNum >= badgeReqNum && badgeOwnNum2 >= badgeReqNum2; }
};

}  // namespace game
