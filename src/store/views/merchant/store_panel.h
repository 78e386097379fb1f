#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLStoreItemDetail;
class SDSingleEquipItem;

/// The merchant: fourteen goods, rolled anew each day. Open it with `show()` and `initStorePanel()`.
class HLStorePanel : public Panel {
public:
    static constexpr int refreshGemPrice = 10;

    /// Today's roll is due, and waits for the clock to be confirmed.
    bool refreshFlag = false;

    std::vector<Ref<SDSingleEquipItem>> storeItems;
    Link<HLStoreItemDetail> storeItemDetail;
    Ref<Text> cdTimeText;
    Ref<Node> getRandomEquipBtn;
    Ref<ScrollView> scrollRect;

    void initStorePanel();
    /// Rolls the goods without counting it as today's roll.
    void refreshGoods();
    void refreshGoodsSuccess();
    void refreshByGemBtnTapped();
    /// Fills the cards from the records.
    void updateGoods();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
