#pragma once

#include <string>
#include <string_view>

#include "frame/views/panel.h"

namespace game {

/// An item in its frame, with its name under it. Set `itemId`, then call the init of the item's table; an id that the
/// table lacks leaves the cell as it was. Whoever adds the cell may make it tappable.
class HLSingleDrop : public Component {
public:
    /// `nameStyle` suits the ground that the cell lies on.
    explicit HLSingleDrop(Style nameStyle = Style::Note, float side = ui::metrics::itemSide)
        : nameStyle_(nameStyle), side_(side) {}

    int itemId = 0;
    Ref<ui::ItemFrame> itemImg;
    /// Hide it for a cell of the picture alone.
    Ref<Text> itemName;

    void InitDropMaterial();
    void InitDropPotion();
    void InitDropEquip(std::string_view filename);
    void InitDropHandheld() { InitDropEquip("handheld"); }
    void InitDropArmor() { InitDropEquip("armor"); }
    void InitDropStone() { InitDropEquip("stone"); }

    /// Describes the item if it is a summon stone.
    void SummonStoneBtnTapped() const;
    /// Describes a kind of permanent potion: 0 health, 1 mana, 2 magic, 3 strength.
    static void PotionStoneBtnTapped(int index);

    void build(Node& root) override;

private:
    Style nameStyle_;
    float side_;
};

}  // namespace game
