#pragma once

#include "forge/rules/items.h"
#include "frame/views/panel.h"

namespace game {

class HLBagItemDetail;
class HLEquipUpTimes;
class HLPotionDetail;

/// One stack in the bag, in the battle's potion list or among a run's drops.
class HLSingleBagItem : public Component {
public:
    using BagItemsType = SDConstants::BagItemsType;

    explicit HLSingleBagItem(float side) : side_(side) {}

    BagItemsType type = BagItemsType::Equip;
    /// 0 for an empty cell.
    int itemId = 0;
    // The page sets these before an init. Potions and materials take their level from the table.
    int itemNum = 0;
    int itemLevel = 0;
    int itemUpLv = 0;

    ForgeType kind() const { return kindOfBag(type); }

    void InitArmor(int id) { init(BagItemsType::Armor, id); }
    void InitHandheld(int id) { init(BagItemsType::Handheld, id); }
    void InitSword(int id) { init(BagItemsType::Sword, id); }
    void InitShield(int id) { init(BagItemsType::Shield, id); }
    void InitStone(int id) { init(BagItemsType::Stone, id); }
    void InitMaterial(int id) { init(BagItemsType::Material, id); }
    void InitProps(int id) { init(BagItemsType::Prop, id); }
    void InitDropMaterial(int id, int num);
    /// Keys have no picture.
    void InitKey(int /*id*/) {}
    void InitEmpty();

    void BtnTapped();
    void quickSellBtnTapped();
    Number getSellPrice() const { return quickSellPrice(kind(), itemId, itemNum); }

    void build(Node& root) override;

private:
    void init(BagItemsType shownType, int id);
    void setNumText() const;
    void refreshQuickSellPanel() const;
    HLBagItemDetail& aimedDetail();

    float side_;
    Link<HLBagItemDetail> bagItemDetail;
    Link<HLPotionDetail> potionDetail;
    Ref<Button> button;
    Ref<ui::ItemFrame> frame;
    Ref<HLEquipUpTimes> itemUpTimes;
    Ref<Text> itemName;
    Ref<ui::PushButton> quickSellPanel;
};

}  // namespace game
