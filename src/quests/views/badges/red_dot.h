#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// A badge: a red dot on the top right corner of the node that it is added to. This base has no rule, and shows what
/// its holder tells it to.
class HLBasicRedDotController : public Component {
public:
    Ref<Node> redDot;
    bool isShowRedDot = false;

    void showRedDot() { setShown(true); }
    void hideRedDot() { setShown(false); }
    void setShown(bool shown);
    void refreshRedDotState();

    /// Recomputes the badge. Some rules change stored state, so never call it every frame.
    virtual void CheckRedDot() {}

    /// Makes the dot. An override must call it.
    void build(Node& root) override;
};

}  // namespace game
