#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

/// One pack of the daily sale.
class HLSingleSale : public Component {
public:
    int saleIndex = 0;
    int reqGemNum = 0;
    /// Of each of the materials.
    int rewardMateriallNum = 0;
    std::vector<int> rewardIDs;
    int buyTimes = 0;

    Ref<Image> iconImg;
    Ref<Text> rewardText;
    Ref<Text> buyTimeText;
    Ref<ui::PushButton> buyBtn;

    void initSale();
    void buyBtnTapped();
    /// For developers: the goods, free and uncounted.
    void DebugBuyBtnTapped() const { giveMaterials(); }

    void build(Node& root) override;

private:
    void giveMaterials() const;
};

/// Ten packs of materials for gems, each with a daily limit. A home button calls `saleBtnTapped`.
class HLSalePanel : public Panel {
public:
    /// Seconds to midnight.
    double remainT = -1;

    std::vector<Ref<HLSingleSale>> saleItems;
    Ref<Text> cdTimeText;

    void saleBtnTapped();
    void initSalePanel();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
