#pragma once

#include <string>
#include <string_view>

#include "data/rules/constants.h"
#include "frame/rules/number.h"

namespace game {

namespace SDDataManager {

/// One ticket replaces one video.
int getAdsTicketsNum();
/// The count stops at 0. Once it has been above 49, the ads between battles are off for good.
void changeAdsTicketsNum(int val);

/// The maker's ad unit that serves a reward.
std::string GetFennroAdsUnitByType(SDConstants::AdsRewardType type);

}  // namespace SDDataManager

/// The enumerator's name, which is also its analytics label.
std::string_view adsRewardName(SDConstants::AdsRewardType type);

/// The gold for a video that the battle's floating coin offers on the current floor.
Number freeCoinReward();

/// The partner channel has no videos and words its tickets differently: there this adds "_2" to the key.
std::string ticketTextKey(std::string_view key);

}  // namespace game
