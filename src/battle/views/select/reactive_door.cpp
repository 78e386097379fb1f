/*
 * Shows a door in the home scene while reincarnation is due and opens the relic selection when it
 * is tapped.
 */
#include "battle/views/select/reactive_door.h"

#include "battle/rules/chapters.h"
#include "frame/views/widgets/ornaments.h"
#include "home/views/reborn/relic_select.h"
#include "home/views/scene/landmark.h"

namespace game {

// Awake runs this once; call it again after progress changes. The level select reads isDoorActive
// to decide on its own reborn button.
void SDReactiveDoor::initReactiveDoor() {
    isDoorActive = battle::isReincarnationDue();
    refreshDoorState();
}

void SDReactiveDoor::refreshDoorState() {
    setActive(isDoorActive);
}

void SDReactiveDoor::activeBtnTapped() {
    auto& relicPanel = panel<HLRelicSelect>();
    relicPanel.show();
    relicPanel.initRelicSelectPanel();
}

void SDReactiveDoor::build(Node& root) {
    const Landmark door =
        addLandmark(root, {"activeBtn", "Home/rebornDoor", {}, "RebornDoorName", [this] { activeBtnTapped(); }});
    const auto activeSign = door.button.box().image("activeSign", "Hud/actionSign").centredOn(Anchor::Top);
    bob(activeSign.node(), 8, 1);
}

}  // namespace game
