#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBagPanel;
class HLBasicRedDotController;
class HLCongressPanel;
class HLDecorationPanel;
class HLHirePanel;
class HLKnightManagePanel;
class HLKnightsUpPanel;

/// The guild hall: six ways into the panels that manage knights and castle. It stays open beneath them.
class HLLeague : public Panel {
public:
    Link<HLHirePanel> hirePanel;
    Link<HLKnightManagePanel> knightManagePanel;
    Link<HLDecorationPanel> decorationPanel;
    Link<HLCongressPanel> congressPanel;
    Link<HLBagPanel> bagPanel;
    Link<HLKnightsUpPanel> trainPanel;

    // Each entry's node bears the field's name.
    Ref<Node> hireBtn;
    Ref<Node> upgradeBtn;
    Ref<Node> congressBtn;
    Ref<Node> knightBtn;
    Ref<Node> bagBtn;
    Ref<Node> trainBtn;
    Ref<Node> closeBtn;

    Ref<HLBasicRedDotController> redDotCongress;
    Ref<HLBasicRedDotController> redDotDeco;
    Ref<HLBasicRedDotController> redDotTrain;

    /// The button appears after half a second.
    void showCloseBtn() { startRoutine(IEshowCloseBtn()); }
    /// Brings the badges up to date.
    void showEmployers();
    /// Shows a beginner one of three hints.
    void checkShowHint();

    void hireBtnTapped();
    void upgradeBtnTapped();
    void congressBtnTapped();
    void knightBtnTapped();
    void bagBtnTapped();
    void trainBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    Routine IEshowCloseBtn();

    Ref<Node> HintParent;
    Ref<Text> hintText;
};

}  // namespace game
