/*
 * Keeps the player's count of ad tickets and answers what an ad reward is called, which ad unit
 * serves it and what it pays. The reward names double as keys for the ad units in the settings,
 * except for the gem rewards that share a unit.
 */
#include "store/rules/ads_tickets.h"

#include <array>

#include "data/rules/data_manager.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/host.h"

namespace game {
namespace {

using SDConstants::AdsRewardType;

constexpr int ticketsThatEndAds = 50;

/// The key of the reward's unit in the settings.
std::string_view unitName(AdsRewardType type) {
    // Gem20Store looks up "Gems", while a reward outside these groups looks up its own name.
    switch (type) {
        case AdsRewardType::Gem10:
        case AdsRewardType::Gem20:
        case AdsRewardType::Gem20Store: return "Gems";
        case AdsRewardType::Gem100:
        case AdsRewardType::Gem500:
        case AdsRewardType::Gem1000: return "Default";
        default: return adsRewardName(type);
    }
}

}  // namespace

int SDDataManager::getAdsTicketsNum() {
    return player().AdsTicketNum;
}

void SDDataManager::changeAdsTicketsNum(int val) {
    // A negative val spends tickets: 3 with a change of -5 ends at 0.
    player().AdsTicketNum = std::max(getAdsTicketsNum() + val, 0);
    // Tested on the new count, so 49 and one more sets the flag. Nothing here clears it, and
    // spending tickets later leaves it set.
    if (getAdsTicketsNum() >= ticketsThatEndAds) settings().SkipAllAds = 1;
}

std::string SDDataManager::GetFennroAdsUnitByType(AdsRewardType type) {
    const auto& units = device().settings.keys.adUnits;
    // A reward whose unit is not in the settings yields an empty string, not an error.
    const auto unit = units.find(std::string(unitName(type)));
    return unit == units.end() ? "" : unit->second;
}

std::string_view adsRewardName(AdsRewardType type) {
    // The order must match the enumerators' values; a value past the last name throws. Respelling
    // an entry also changes the key that unitName looks up.
    static constexpr std::array names{"REVIVE",      "DOUBLECOIN", "COIN500",     "Gem5",           "Gem10",
                                      "Gem100",      "Gem500",     "Gem1000",     "KnightsRefresh", "GoodsRefresh",
                                      "RandomEquip", "FreeCoin",   "UpgadeEquip", "DiaKnights",     "LuckyWheel",
                                      "Gem20",       "Gem20Store"};
    return names.at(static_cast<std::size_t>(type));
}

Number freeCoinReward() {
    constexpr int goldPerFloor = 500;
    // Converted first, so that the product is a Number and not an int; level 12 gives 6000.
    return Number(gameManager().currentLevel) * goldPerFloor;
}

std::string ticketTextKey(std::string_view key) {
    return engine::cat(key, isChannel(SDConstants::ChannelType::VESKAR) ? "_2" : "");
}

}  // namespace game
