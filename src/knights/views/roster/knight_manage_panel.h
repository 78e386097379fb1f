#pragma once

#include "frame/views/panel.h"

namespace game {

class HLDecorationPanel;
class HLHirePanel;
class KeepTip;
class SDHeroDetail;
class SDPageController;

/// The roster. Open it with `show()`, `knightsInit(true)` and `resetScollViewPosition()`.
class HLKnightManagePanel : public Panel {
public:
    Ref<SDPageController> pageController;
    /// The last cell, which invites raising the capacity.
    Ref<Node> itemUnlock;
    Ref<Text> knightNumText;
    Ref<Text> clickKnightHintText;
    Link<SDHeroDetail> heroDetail;
    Link<HLHirePanel> hirePanel;
    Link<HLDecorationPanel> decorationPanel;
    /// The grid's rows: its cards are shorter than those of the selection lists.
    int singleKnightHeight = 180;

    void knightsInit(bool showEmptyDetail);
    void showEmptyHeroDetail();
    void ShowCrossInfoTip();
    void resetScollViewPosition();
    /// A cell was tapped.
    void showKnight(int hashcode);

    void sortKnightByLevel();
    void sortKnightByFightForce();
    void gotoHireBtnTapped();
    void gotoDecorationPanelBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    void buildUnlockCell();

    Ref<KeepTip> keepTip_;
    Ref<ui::Tabs> sortTabs_;
};

}  // namespace game
