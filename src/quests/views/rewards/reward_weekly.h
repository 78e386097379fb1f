#pragma once

#include "store/views/offer_card.h"

namespace game {

/// The store's row in which a subscriber takes a knight every seven days. It hides itself from other players.
class HLRewardWeekly : public OfferCard {
public:
    Ref<Text> nextRewardTime;

    void initWeeklyReward();
    void getRewardBtnTapped();
    /// Reveals a five-star knight, whatever the row's state; it may be hidden.
    static void getKnightStar5();

    void build(Node& root) override;
};

}  // namespace game
