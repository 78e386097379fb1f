/*
 * Shows the badge when canFillEmptySlot finds something for the knight stored in hashcode.
 */
#include "inventory/views/equip/red_dot_auto_equip.h"

#include "engine/core/log.h"
#include "inventory/rules/equipment_slots.h"

namespace game {

void HLRedDotAutoEquip::CheckRedDot() {
    logDebug("Dovrel CheckRedDot:Auto Equip");
    setShown(canFillEmptySlot(hashcode));
}

}  // namespace game
