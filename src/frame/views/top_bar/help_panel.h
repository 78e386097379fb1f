#pragma once

#include "frame/views/panel.h"

namespace game {

/// Explains the wards that enemies carry on the higher floors.
class HelpPanel : public Panel {
public:
    void build(Node& root) override;
};

}  // namespace game
