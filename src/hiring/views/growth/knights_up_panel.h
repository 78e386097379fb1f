#pragma once

#include <array>

#include "frame/views/panel.h"

namespace game {

class GrowthEffect;
class HLPromote;
class HLPromoteResult;
class HLStarUpPanel;
class HLTrainPanel;
class HLWakePanel;
class KnightSlotPage;

/// The window of the four ways in which a knight grows. Open it with `show()` and the operation of the wanted tab.
/// Its pages exist only inside it: reach them through its fields, or with `findPanel`.
class HLKnightsUpPanel : public Panel {
public:
    /// Named "trainTab", "starUpTab", "wakeTab" and "promoteTab".
    Ref<ui::Tabs> tabs;
    // Each page's node bears the field's name.
    Ref<HLTrainPanel> trainPanel;
    Ref<HLStarUpPanel> starUpPanel;
    Ref<HLWakePanel> wakePanel;
    Ref<HLPromote> promotePanel;
    // The pages share these.
    Ref<Node> blockImg;
    Ref<GrowthEffect> awakeAnim;
    Ref<HLPromoteResult> promoteResult;

    void tap1BtnTapped();
    void tap2BtnTapped();
    void tap3BtnTapped();
    void tap4BtnTapped();
    void refreshBtns(int index);
    void closeBtnTapped();

    void build(Node& root) override;

private:
    void tabTapped(int index);

    std::array<Ref<KnightSlotPage>, 4> tabPanels;
    int shownTab_ = 0;
};

}  // namespace game
