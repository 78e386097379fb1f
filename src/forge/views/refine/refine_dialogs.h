#pragma once

#include <vector>

#include "forge/rules/items.h"
#include "frame/views/panel.h"

namespace game {

class HLEquipUpPanel;
class ItemSheet;
class SDSingleItem;

/// The items that may go into the refine panel's current slot.
class EquipUpSelect : public Panel {
public:
    int itemsCount = 0;

    void initEquipSelect();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void refeshEmptyEquipPanel(bool state) const { emptyEquipPanel->setActive(state); }

    Link<HLEquipUpPanel> equipUpPanel;
    std::vector<Ref<SDSingleItem>> items;
    Ref<ScrollView> scrollRect;
    Ref<Node> emptyEquipPanel;
};

/// A refined item, with its main stats before and after.
class EquipUpResult : public Panel {
public:
    /// `upLv` is the refine count before the refine.
    void intEquipUpResult(ForgeType type, int id, int upLv);
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    Ref<ItemSheet> sheet;
};

}  // namespace game
