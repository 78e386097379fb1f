#pragma once

#include "frame/rules/table.h"
#include "frame/views/panel.h"

namespace game {

class SDSingleEquipItem;

/// A good of the merchant's, close up. Set `equipItem`, then call `show()` and `initStoreItemDetail()`.
class HLStoreItemDetail : public Panel {
public:
    Ref<SDSingleEquipItem> equipItem;

    Ref<ui::ItemFrame> item;
    Ref<Text> itemName;
    Ref<Text> itemType;
    Ref<Text> levelText;
    Ref<Text> itemDes;
    Ref<Text> suitCareerText;
    Ref<Node> statusPanel;
    Ref<Text> itemHp;
    Ref<Text> itemAtk;
    Ref<Text> itemMp;
    Ref<Text> itemMgDamage;
    /// For gold and for gems.
    Ref<ui::PushButton> buyBtn;
    Ref<ui::PushButton> buyGemBtn;

    void initStoreItemDetail();
    /// Shows equipment that the player has just been given, with nothing to buy.
    void showGift(SDConstants::EquipType kind, const Row& row);
    void buyBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    void initEquipDetail(SDConstants::EquipType kind, const Row& row);
    void initPotionDetail(const Row& row);
    void initMaterialDetail(const Row& row);
    void showHeading(Sprite picture, const Row& row, std::string name, std::string_view kindKey);
    void refreshBtnStates();
    bool costsGold() const;
};

}  // namespace game
