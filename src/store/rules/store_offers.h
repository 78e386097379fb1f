#pragma once

#include <array>
#include <optional>

#include "data/rules/data_manager.h"

// The gifts and exchanges of the purchase store.
namespace game {

/// Of every novice gift and of the daily gift, with as many ads tickets.
inline constexpr int giftGems = 20;
inline constexpr int dailyGiftGold = 10000;
inline constexpr std::array noviceGiftGold{5000, 15000, 50000};
inline constexpr int dailyRewardGems = 20;

// Novice gifts count from 0. Their badge opens and closes the offers.
IntField& noviceGiftFinish(int gift);
/// The first that has been opened and is not over.
std::optional<int> openNoviceGift();
float noviceGiftSecondsLeft(int gift);

struct Exchange {
    int gems;
    int amount;
};
inline constexpr std::array<Exchange, 3> goldExchanges{{{10, 50'000}, {100, 600'000}, {1000, 8'000'000}}};
inline constexpr std::array<Exchange, 3> medalExchanges{{{50, 1}, {480, 10}, {4500, 100}}};

/// The exchange's amount, raised by the party's gold bonus and by double gold.
Number goldForGems(const Exchange& exchange);

}  // namespace game
