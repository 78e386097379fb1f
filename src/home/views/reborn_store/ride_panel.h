#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLSingleRide;

/// Where rides are used to skip floors. The level select shows it and calls `initRidePanel()`.
class HLRidePanel : public Panel {
public:
    std::vector<Ref<HLSingleRide>> rideItems;

    void initRidePanel();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    Ref<Text> levelText;
};

}  // namespace game
