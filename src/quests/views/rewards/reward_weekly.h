#pragma once

#include "frame/views/panel.h"

namespace game {

/// The store's cell in which a subscriber takes a knight every seven days. It hides itself from other players.
class HLRewardWeekly : public Component {
public:
    Ref<Image> bgImg;
    Ref<Button> GetRewardBtn;
    Ref<Node> rewardBtn;
    Ref<Text> nextRewardTime;

    void initWeeklyReward();
    void getRewardBtnTapped();
    /// Reveals a five-star knight, whatever the cell's state; it may be hidden.
    static void getKnightStar5();

    void build(Node& root) override;
};

}  // namespace game
