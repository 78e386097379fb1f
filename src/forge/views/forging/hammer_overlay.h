#pragma once

#include "frame/views/panel.h"

namespace game {

/// The hammer on the anvil, shown while something is forged or refined.
class HammerOverlay : public Panel {
public:
    /// Shows the blows and fades out again: 1.9 s in all.
    static Routine play();

    void build(Node& root) override;
};

}  // namespace game
