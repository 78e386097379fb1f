#pragma once

#include <array>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLDispatchExchange;
class HLDispatchMission;

/// The three mines. Open it with `show()` and `initDispatchPanel()`, which also credits the time away.
class HLDispatchPanel : public Panel {
public:
    /// By `SDConstants::MineType`; their nodes are "woodMission", "stoneMission" and "copperMission".
    std::array<Ref<HLDispatchMission>, 3> missions;
    Link<HLDispatchExchange> exchangePanel;
    Ref<Node> exchangeBtn;

    void initDispatchPanel();
    void updateMaterialNum();
    void refreshMaterialNum();
    void refreshMaterialSpeed();
    void checkTut();
    void resetScollViewPosition();

    void exchangeBtnTapped();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    std::array<Ref<Text>, 3> numTexts;
    std::array<Ref<Text>, 3> speedTexts;
    Ref<ScrollView> scrollRect;
    Ref<HLBasicRedDotController> redDotExchangeController;
};

}  // namespace game
