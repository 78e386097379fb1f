#pragma once

#include <array>

#include "forge/rules/items.h"
#include "frame/views/panel.h"

namespace game {

class HLCommonAdsBtn;
class HLForgeMaterial;
class ItemSheet;
class SDSingleEquipItem;

/// One freshly forged item, with the offer to upgrade it. It is also the detail of a card of the ten-forge.
class HLForgeSuccess : public Panel {
public:
    ForgeType forgeType = ForgeType::Handheld;
    /// The recipe's level, at which items go into the bag.
    int forgeLevel = 1;
    int forgeItemId = 0;
    int nextUpgradeId = 0;
    /// The ten-forge's card that an upgrade also changes.
    Ref<SDSingleEquipItem> singleEquipItem;

    /// Forges one item of `forgeType` and `forgeLevel`, and shows it.
    void initForgeSuccessPanel();
    void initArmorPanel(int id) { showItem(ForgeType::Armor, id); }
    void initHandheldPanel(int id) { showItem(ForgeType::Handheld, id); }
    void initStonePanel(int id) { showItem(ForgeType::Stone, id); }
    void initPotionPanel(int id) { showItem(ForgeType::Potion, id); }
    void initMaterialPanel(int id) { showItem(ForgeType::Material, id); }
    void showItem(ForgeType kind, int id);
    void showRepeatForgeBtn(bool state, int num);

    void repeatForgeBtnTapped();
    /// Tries the upgrade, which has been paid for.
    void upgradeBtnTapped();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void refreshUpgradeBtnState(bool state, int itemRarity);

    Link<HLForgeMaterial> forgeMaterial;
    Ref<ItemSheet> sheet;
    Ref<Node> upgradeBox;
    Ref<HLCommonAdsBtn> upgradeBtn;
    Ref<ui::PushButton> repeatForgeBtn;
};

/// The ten items of a ten-forge.
class HLForgeTenSuccess : public Panel {
public:
    ForgeType forgeType = ForgeType::Handheld;
    int forgeLevel = 1;
    Link<HLForgeSuccess> forgeSuccess;

    /// Forges ten items of `forgeType` and `forgeLevel`, and shows them.
    void initForgeTenSuccessPanel();
    /// What the cards that are still of rarity 1 sell for.
    Number allRarity1Price() const;
    void refreshPrice() const;
    void quickSellRarity1Items();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    std::array<Ref<SDSingleEquipItem>, 10> items;
    Ref<ui::PushButton> quickSellBtn;
};

}  // namespace game
