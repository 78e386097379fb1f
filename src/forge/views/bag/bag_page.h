#pragma once

#include <vector>

#include "data/rules/constants.h"
#include "frame/views/panel.h"

namespace game {

class HLSingleBagItem;
struct EquipStack;

/// A row of cells, and under it the offer to buy the next row.
class HLSingleBagGroup : public Component {
public:
    SDConstants::UnlockItemType type = SDConstants::UnlockItemType::Handheld;
    int unlockPrice = 0;
    Ref<Node> slots;

    /// `num` is the number of slots already unlocked.
    static int getUnlockPrice(int num);
    void showUnlockItems(int num);
    void hideUnlockItems() const { unlockBgImage->setActive(false); }
    void hideBgImage() const { slots->setActive(false); }
    void unlockBtnTapped();

    void build(Node& root) override;

private:
    Ref<Node> unlockBgImage;
    Ref<ui::PushButton> unlockBtn;
};

/// A scrolling page of bag cells. It grows to fill its column, and makes its cells as it needs them.
class HLPageController : public Component {
public:
    enum class Form {
        Bag,
        /// The battle's potions: no slots are sold.
        Potions,
        /// One row that scrolls sideways, of cells that take no taps.
        Drops,
    };

    explicit HLPageController(Form form) : form_(form) {}

    SDConstants::BagItemsType type = SDConstants::BagItemsType::Material;
    std::vector<Ref<HLSingleBagItem>> items;
    Ref<ScrollView> scrollRect;

    /// Fills the page with the stacks of `type`.
    void ItemsInit();
    /// Lists what the run dropped. When nothing did, it hides the page's parent and gives false.
    bool showDropMaterials();
    /// Grants one permanent potion for each ten floors passed, and lists them after the drops.
    void showDropProps();

    void build(Node& root) override;

private:
    using UnlockItemType = SDConstants::UnlockItemType;
    using CellInit = void (HLSingleBagItem::*)(int id);

    void showArmorsUnequiped();
    void showHandheldsUnequiped();
    void showStonesUnequiped();
    void showProps();
    void showMaterials();
    void showKeys();
    void fill(const std::vector<EquipStack>& stacks, CellInit init, int unlocked, UnlockItemType kind);
    void showUnlockItem(int num, UnlockItemType kind);
    HLSingleBagItem& cell(int index);
    HLSingleBagItem& nextDropCell();

    Form form_;
    std::vector<Ref<HLSingleBagGroup>> groups_;
    /// The cells that hold something come first.
    int filled_ = 0;
};

}  // namespace game
