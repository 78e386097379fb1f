#include "battle/views/select/reactive_door.h"

#include "battle/rules/chapters.h"
#include "frame/views/widgets/ornaments.h"
#include "home/views/reborn/relic_select.h"

namespace game {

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
    const ui::Box door(root);
    door.background("Home/rebornDoor")->hangBySpritePivot();
    door.tappable([this] { activeBtnTapped(); });
    door.stack().on(Surface::Wood).centredOn(Anchor::Bottom).label("RebornDoorName", Style::Caption);
    const auto activeSign = door.image("activeSign", "Hud/actionSign").centredOn(Anchor::Top);
    bob(activeSign.node(), 8, 1);
}

}  // namespace game
