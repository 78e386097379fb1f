#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLSingleCharge;
class HLSingleConsumeGem;

/// Rewards for the money and for the gems spent. A home button calls `rebateBtnTapped`.
class HLRebatePanel : public Panel {
public:
    int chargeNum = 0;
    int consumeNum = 0;
    /// Seconds for which spent gems still count.
    double remainT = -1;

    std::vector<Ref<HLSingleCharge>> chargeItems;
    std::vector<Ref<HLSingleConsumeGem>> consumeItems;
    Ref<ui::Tabs> tabs;
    Ref<Node> chargePanel;
    Ref<Node> consumePanel;
    Ref<Text> chargeNumText;
    Ref<Text> consumeNumText;
    Ref<Text> cdTimeText;

    void rebateBtnTapped();
    void initRebatePanel();
    void initChargePanel();
    void initConsumePanel();
    void chargeBtnTapped() { showTab(false); }
    void consumeBtnTapped() { showTab(true); }
    void closeBtnTapped();

    /// Checks the scene's rebate badge again.
    static void refreshBadge();

    void build(Node& root) override;
    void update() override;

private:
    void showTab(bool gems);
};

}  // namespace game
