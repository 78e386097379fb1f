#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/rules/constants.h"
#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"
#include "frame/rules/number.h"

namespace game {

/// The one place where an ad's reward is granted. Whatever finished or replaced the video only raises
/// `isRewardShouldGiven`; the next update grants the game manager's pending `type`, if the scene holds its panel.
class HLAdsInit : public Component {
public:
    // Shared by the managers of all scenes.
    static bool& isRewardShouldGiven();
    static bool& isVideoReady();

    /// Of the last random equipment.
    int bonusLv = 0;
    int bonusRarity = 0;

    // Calls to the host's ad layer.
    static void ALI_CheckVideoAdsReady();
    static bool ALI_GetVideoAdsReady() { return isVideoReady(); }
    static void ALI_ShowVideoAds(const std::string& blockID);
    static void ALI_ShowInsertAds();

    // Its answers.
    static void ALI_SetVideoAdsReady() { isVideoReady() = true; }
    static void ALI_SetVideoAdsNotReady() { isVideoReady() = false; }
    static void ALI_AdsComplete() { isRewardShouldGiven() = true; }
    static void ALI_AdsFail();

    // The ad-mediation kit's answers.
    static void OnAdComplete(const std::string& unit);
    static void OnAdRewardSuccess(const std::string& unit);
    static void OnAdRewardFailed(const std::string& unit);

    /// Whether this edition's videos come from the host, and not from the ad-mediation kit.
    static bool showsAdsThroughHost();
    /// Lets a battle go on that waits for a video which will not come.
    static void abandonVideo();

    void awake() override;
    void start() override { initADsSDK(); }
    void update() override;

private:
    static void initADsSDK();
    void grant(SDConstants::AdsRewardType type);

    static void revive();
    static void doubleCoin();
    static void buyDoubleCoinSuccess();
    static void getCoin(const Number& num);
    static void getGem(int num);
    static void getHomeGems();
    static void getStoreGems();
    static void addWatchAdsTimes(int index);
    static void refreshKnights();
    static void refreshGoods();
    static void getFreeCoin();
    void getRandomEquip();

    std::shared_ptr<const void> listener_;
};

}  // namespace game
