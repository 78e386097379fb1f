#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/rules/constants.h"

namespace game {

enum class Goods { GemTier, Gem800, NoviceGift, Subscription, DoubleCoin, Fond, Summon, DailyGift, Star5 };

/// Something that the store sells for money.
struct Product {
    SDConstants::ProductId code;
    Goods goods;
    /// What a purchase adds to the charge total, whatever price the host shows.
    int charge;
    /// Its number on the partner's payment server.
    int partnerCode;
    /// Of its analytics events.
    std::string_view label;
    /// Its pay record; none is sent when the cash is 0.
    int cash = 0;
    int virtualAmount = 0;
    /// Among the gem packs.
    int tier = 0;

    std::string id() const { return code; }
    std::string_view suffix() const { return code.suffix; }
    /// Sends the analytics of a purchase that has gone through.
    void reportSuccess() const;
};

std::span<const Product> allProducts();
/// Throws for a suffix that names none.
const Product& product(std::string_view suffix);
/// Null for an id that grants nothing.
const Product* findProduct(std::string_view id);

// The gem packs by tier. The first purchase of a tier gives twice its base, every later one the base and the bonus.
inline constexpr int gemTierCount = 6;
inline constexpr std::array<std::string_view, gemTierCount> gemTierSuffixes{"gem50", "gem300", "gem68",
                                                                            "gem98", "gem328", "gem648"};
inline constexpr std::array<int, gemTierCount> gemDoubleNums{60, 300, 680, 980, 3280, 6480};
inline constexpr std::array<int, gemTierCount> gemAddNums{8, 38, 128, 168, 588, 1288};

bool isGemTierBought(int tier);
/// What the next purchase of the tier gives beyond its base.
int gemTierBonus(int tier);

/// Starts the period of double gold now.
void startDoubleCoin();

}  // namespace game
