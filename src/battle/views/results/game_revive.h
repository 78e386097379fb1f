#pragma once

#include "battle/views/results/countdown.h"

namespace game {

class SDGameSuccess;

/// After a lost climb, offers to bring the team back for an ad. Declining opens the result.
class HLGameRevive : public Component {
public:
    explicit HLGameRevive(SDGameSuccess& gameFailLayer);

    void initGameRevive();
    void closeBtnTapped();
    void cancleInvokeReplayClose();
    /// Loads the battle scene again on the lost floor.
    void revive();

    void build(Node& root) override;

private:
    void reviveBtnTapped();

    Ref<SDGameSuccess> gameFailLayer;
    Ref<Text> reviveTimesText;
    Ref<Countdown> autoCloseText;
};

}  // namespace game
