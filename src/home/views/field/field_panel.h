#pragma once

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLKnightsUpPanel;
class HutDoor;
class MountainDoor;

/// The map of the lands beyond the castle: two side dungeons, the altar, and four places that are not open yet.
class HLFieldPanel : public Panel {
public:
    /// It opens at (500, 500), where the three open places are in view.
    Ref<ScrollView> scrollRect;
    Link<HLKnightsUpPanel> knightsUpPanel;
    Link<HutDoor> hutPanel;
    Link<MountainDoor> moutainPanel;
    /// The altar's badge.
    Ref<HLBasicRedDotController> redDotController;

    // Each place's node bears the field's name.
    Ref<Node> hutBtn;
    Ref<Node> mountainBtn;
    Ref<Node> altarBtn;

    void resetScollViewPosition();

    void smallHouseBtnTapped();
    void MountainBtnTapped();
    void altarBtnTapped();
    static void GoldMineBtnTapped() { popWillOpenMsg(); }
    static void TreasureHouseBtnTapped() { popWillOpenMsg(); }
    static void PortBtnTapped() { popWillOpenMsg(); }
    static void FutureBtn1Tapped() { popWillOpenMsg(); }
    static void popWillOpenMsg();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
};

}  // namespace game
