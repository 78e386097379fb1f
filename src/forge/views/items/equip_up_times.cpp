/*
 * Builds the badge and updates its count; the image starts hidden, so nothing shows before a
 * positive count is set.
 */
#include "forge/views/items/equip_up_times.h"

#include "engine/core/strings.h"

namespace game {

HLEquipUpTimes& HLEquipUpTimes::addTo(ui::Box frame) {
    return *frame.add<HLEquipUpTimes>("refineBadge").centredOn(Anchor::TopRight, {-14, -14});
}

void HLEquipUpTimes::build(Node& root) {
    const auto badge = ui::Box(root).size(44).image("badge", "Forge/refineBadge").fill().hidden().into(equipUpImg);
    equipUpNumText = badge.box().text("count", ui::Style::Small).fill(4);
}

// Zero or a negative number hides the badge and empties its text.
void HLEquipUpTimes::initequipUpNum(int num) {
    equipUpNum = num;
    equipUpImg->setActive(num > 0);
    equipUpNumText->setText(num > 0 ? cat(num) : "");
}

}  // namespace game
