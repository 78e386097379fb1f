#pragma once

#include "frame/views/panel.h"

namespace game {

class Row;

/// The card of one of the merchant's goods, with its purchase, or of one result of a ten-forge.
class SDSingleEquipItem : public Component {
public:
    enum class Look {
        Good,         ///< for three columns; about 270 tall, with a "buyBtn"
        ForgeResult,  ///< for four or five columns; about 150 tall
    };

    static constexpr int fixedGoodPrice = 200000;
    static constexpr int materialsPerGood = 10;
    /// The gems, or the wake stones, in a fixed good.
    static constexpr int fixedGoodAmount = 5;

    explicit SDSingleEquipItem(Look look = Look::Good) : look_(look) {}

    SDConstants::ForgeType type = SDConstants::ForgeType::Armor;
    /// The merchant sets these two before the fill.
    int itemIndex = 0;
    bool isSold = false;
    int itemId = 0;
    int itemLevel = 0;
    /// An `ArmorType`, a `HandheldType` or a `StoneType`.
    int itemType = 0;
    int itemRarity = 0;
    /// In gold; for wake stones, in elf stones.
    Number buyPrice;
    int buyGemPrice = 0;
    Number sellPrice;
    bool canUseInGame = false;

    Ref<ui::ItemFrame> item;
    Ref<Text> itemName;
    // Absent on a forge result
    Ref<ui::PushButton> buyButton;
    Ref<Text> buyPriceText;

    // An id without a table row leaves the card empty, with nothing to buy.
    void InitArmor(int id, bool isForgeItem) { initItem(SDConstants::ForgeType::Armor, id, isForgeItem); }
    void InitHandheld(int id, bool isForgeItem) { initItem(SDConstants::ForgeType::Handheld, id, isForgeItem); }
    void InitStone(int id, bool isForgeItem) { initItem(SDConstants::ForgeType::Stone, id, isForgeItem); }
    void InitPotion(int id, bool isForgeItem) { initItem(SDConstants::ForgeType::Potion, id, isForgeItem); }
    void InitMaterial(int id, bool isForgeItem) { initItem(SDConstants::ForgeType::Material, id, isForgeItem); }
    void InitGem(int id) { initItem(SDConstants::ForgeType::Gem, id, false); }
    void InitWakeStone(int id) { initItem(SDConstants::ForgeType::WakeStone, id, false); }
    /// Any of the above, by kind.
    void initItem(SDConstants::ForgeType kind, int id, bool isForgeItem);

    /// Checks, pays and delivers. It does nothing for a good that is sold.
    void buyBtnTapped();
    [[nodiscard]] bool checkBagUpToMaxNum(bool isTen) const;
    void StoreItemDetailBtnTapped();
    /// Opens a ten-forge result on the single-result panel.
    void BtnTapped();

    void build(Node& root) override;

private:
    [[nodiscard]] bool isEquipment() const { return type <= SDConstants::ForgeType::Stone; }
    [[nodiscard]] bool isFixedGood() const { return type >= SDConstants::ForgeType::Gem; }
    void readRow(const Row& row);
    void showRow(const Row& row);
    void showNothing();
    void showFixedGood();
    void showPrice();
    /// Tells the player when the balance is too low.
    [[nodiscard]] bool canAfford() const;
    void pay() const;
    void deliver() const;

    Look look_;
    bool isEmpty_ = true;
    Ref<Image> frameImg_;
};

}  // namespace game
