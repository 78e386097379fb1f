#pragma once

#include "data/rules/constants.h"
#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace game {

/// Turns the wish for an ad's reward into a video, or into a ticket or two gems in its place. The reward itself is
/// granted a frame later by `HLAdsInit`. Reward buttons call the handlers: `ads().watchAdsForRevive()`.
class HLAdsController : public Component {
public:
    using Reward = SDConstants::AdsRewardType;

    static constexpr int gemsPerSkip = 2;

    /// Of the request under way.
    Reward type = Reward::REVIVE;
    /// The gold of the current free-coin offer.
    Number rewardNum;

    void watchAdsForRevive() { request(Reward::REVIVE); }
    void watchAdsForDoublebattleCoin() { request(Reward::DOUBLECOIN); }
    void watchAdsFor500Coin() { request(Reward::COIN500); }
    /// The partner channel gives these gems every two hours, without a video.
    void watchAdsFor5Gem();
    void watchAdsFor10Gem() { request(Reward::Gem10); }
    /// For a milestone row of the ads-only store.
    void watchAdsForGems(int index);
    void watchAdsForKnightsRefresh() { request(Reward::KnightsRefresh); }
    void watchAdsForGoodsRefresh() { request(Reward::GoodsRefresh); }
    void watchAdsForRandomEquip() { request(Reward::RandomEquip); }
    void watchAdsForEquipUpgrade() { request(Reward::UpgadeEquip); }
    void watchAdsForDiaKnights();
    void watchAdsForLuckyWheel() { request(Reward::LuckyWheel); }
    void watchAdsFor20Gem() { request(Reward::Gem20); }
    void watchAdsFor20GemStore() { request(Reward::Gem20Store); }
    /// The battle's floating coin: mostly a little gold at once, sometimes the offer of much more for a video.
    void freeCoinBtnTapped();

    /// Makes `type` the pending reward. Without a video it offers the substitutes and gives false.
    bool checkAdsAvailable();
    /// Through the host, this is the answer to the previous question.
    bool isRewardAdsReady();
    void checkPermission();
    /// Offers a ticket first, when the player holds one.
    void showRewardAds(Reward reward);
    void showAds(Reward reward);
    void adsNotReady();
    void getRewardByTicket();
    void getRewardByGem();

    // For developers; no button is bound to them.
    void getTennAdsTickets();
    void watchAdsFailed();
    void DEBUG_ADS();

private:
    /// True when a video, or the question whether to spend a ticket on it, is showing.
    bool request(Reward reward);
};

/// The scene's ads controller.
HLAdsController& ads();

}  // namespace game
