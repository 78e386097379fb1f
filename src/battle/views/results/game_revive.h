#pragma once

#include "battle/views/results/countdown.h"
#include "frame/views/panel.h"

namespace game {

class SDGameSuccess;

/// After a lost climb, offers to bring the team back for an ad. Declining opens the result.
class HLGameRevive : public Panel {
public:
    void initGameRevive();
    void closeBtnTapped();
    void cancleInvokeReplayClose();
    /// Loads the battle scene again on the lost floor.
    void revive();

    void build(Node& root) override;

private:
    void reviveBtnTapped();

    Link<SDGameSuccess> gameFailLayer;
    Ref<Countdown> autoCloseText;
};

}  // namespace game
