#pragma once

#include "frame/rules/table.h"
#include "frame/views/panel.h"

namespace game {

class ItemSheet;
class SDSingleEquipItem;

/// A good of the merchant's, close up. Set `equipItem`, then call `show()` and `initStoreItemDetail()`.
class HLStoreItemDetail : public Panel {
public:
    Ref<SDSingleEquipItem> equipItem;

    Ref<ItemSheet> sheet;
    /// For gold and for gems.
    Ref<ui::PushButton> buyBtn;
    Ref<ui::PushButton> buyGemBtn;

    void initStoreItemDetail();
    void initArmorDetail() { initDetail(SDConstants::ForgeType::Armor); }
    void initHandheldDetail() { initDetail(SDConstants::ForgeType::Handheld); }
    void initStoneDetail() { initDetail(SDConstants::ForgeType::Stone); }
    /// Shows equipment that the player has just been given, with nothing to buy.
    void showGift(SDConstants::EquipType kind, const Row& row);
    void buyBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    /// Shows the card's id as an item of that kind.
    void initDetail(SDConstants::ForgeType kind);
    void showItem(SDConstants::ForgeType kind, const Row& row);
    void refreshBtnStates();
    bool costsGold() const;
};

}  // namespace game
