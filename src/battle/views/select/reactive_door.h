#pragma once

#include "engine/scene/node.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The home scene's door to reincarnation. Its node's pivot is the door's foot.
class SDReactiveDoor : public Component {
public:
    bool isDoorActive = false;

    /// Shows the door once the player has climbed far enough.
    void initReactiveDoor();
    void refreshDoorState();
    void activeBtnTapped();

    void build(Node& root) override;
    void awake() override { initReactiveDoor(); }
};

}  // namespace game
