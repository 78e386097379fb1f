#pragma once

#include <array>

#include "data/rules/constants.h"

// What the calendars, the online time, the first clears and the wheel pay.
namespace game {

using SDConstants::SignUpType;

struct Prize {
    SignUpType type = SignUpType::Gold;
    /// For a knight, its stars.
    int amount = 0;

    static constexpr Prize gold(int amount) { return {SignUpType::Gold, amount}; }
    static constexpr Prize gems(int amount) { return {SignUpType::Gem, amount}; }
    static constexpr Prize knight(int stars) { return {SignUpType::Knight, stars}; }
    static constexpr Prize elfStones(int amount) { return {SignUpType::ElfStone, amount}; }
};

/// A prize for reaching a number of minutes or a floor.
struct Milestone {
    int need = 0;
    Prize prize;
};

inline constexpr int daysInCalendar = 7;
inline constexpr int dailyFreeGems = 20;

// clang-format off
inline constexpr std::array<Prize, daysInCalendar> sevenDayPrizes{
    Prize::gold(100), Prize::gold(10'000), Prize::gems(30), Prize::gold(80'000), Prize::gold(200'000),
    Prize::gems(80), Prize::gems(100)};

inline constexpr std::array<Prize, daysInCalendar> noviceWeekPrizes{
    Prize::gold(100), Prize::gems(30), Prize::gold(50'000), Prize::gems(50), Prize::gems(100),
    Prize::gold(500'000), Prize::knight(5)};

inline constexpr std::array<Milestone, 7> onlineTiers{{
    {5,   Prize::gold(1000)},
    {10,  Prize::gems(5)},
    {20,  Prize::gold(3000)},
    {30,  Prize::gold(5000)},
    {60,  Prize::gems(10)},
    {90,  Prize::gems(10)},
    {120, Prize::gems(10)},
}};

inline constexpr std::array<Milestone, 8> firstClears{{
    {20,   Prize::gems(30)},
    {50,   Prize::gold(50'000)},
    {100,  Prize::gems(100)},
    {200,  Prize::knight(3)},
    {300,  Prize::gems(200)},
    {500,  Prize::elfStones(20'000)},
    {700,  Prize::gems(400)},
    {1000, Prize::elfStones(100'000)},
}};

/// Clockwise from the top of the wheel.
inline constexpr std::array<Prize, 6> wheelPrizes{
    Prize::gems(100), Prize::gold(5000), Prize::gems(30), Prize::gold(100'000), Prize::gems(10), Prize::gold(20'000)};
inline constexpr std::array<float, 6> wheelOdds{0.03F, 0.35F, 0.07F, 0.10F, 0.20F, 0.25F};
// clang-format on

}  // namespace game
