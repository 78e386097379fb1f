#pragma once

#include "data/rules/constants.h"
#include "frame/views/panel.h"

namespace game {

class HLForgePanel;
class HLPageController;

/// The player's unequipped items, one kind at a time.
class HLBagPanel : public Panel {
public:
    using BagItemsType = SDConstants::BagItemsType;

    BagItemsType itemType = BagItemsType::Handheld;

    /// Shows the bag at the top of its weapons.
    void open();
    /// Fills the page again for `itemType`.
    void initBagPanel();
    /// Leaves quick-sell mode.
    void initQuickSellBtn();
    void resetScollViewPosition();

    void typeBtnTapped(BagItemsType type);
    void quickSellBtnTapped();
    void gotoForgeBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    void showCapacity(int stacks, int capacity);
    void setTypeBtnActived(int index);
    void refeshEmptyEquipPanel(bool state);

    Link<HLForgePanel> forgePanel;
    Ref<ui::Tabs> typeBtns;
    Ref<HLPageController> pageController;
    Ref<Text> numText;
    Ref<Node> quickSellSign;
    Ref<Node> emptyEquipPanel;
};

}  // namespace game
