#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "quests/views/story/dialog_line.h"

// Areas of a scene, each as large as its node.
namespace game {

/// Fires an event when a node with a certain tag comes to touch it.
class SLTriggerManager : public Component {
public:
    std::string target = "Player";
    bool triggerOnce = true;
    bool hasTrigged = false;
    Action endingTriggerEvent;
    /// Fire one of the two events below instead, by the side that the contact comes from.
    bool isTriggerDirectionAffectEvent = false;
    Action endingTriggerEvent_Left;
    Action endingTriggerEvent_Right;

    void lateUpdate() override;

private:
    void enteredBy(const Node& visitor);

    std::vector<Ref<Node>> touching_;
};

/// Carries the lines of a dialog. Touching it does nothing.
class SLDialogZone : public Component {
public:
    DialogScript dialogs;
    bool skippable = true;
    /// Made from the zone's place when left empty.
    std::string dialogID;

    void start() override;
};

}  // namespace game
