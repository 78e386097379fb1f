/*
 * Lists what the store sells for money and finds a product by its suffix or by its full id. A full
 * id is the device's package id, a dot and the suffix, so it is built on demand and not stored in
 * the table. The rest reads the first-purchase state of the gem packs and starts the double gold.
 */
#include "store/rules/products.h"

#include <algorithm>

#include "data/rules/data_manager.h"
#include "engine/core/strings.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"

namespace game {
namespace {

using namespace SDConstants;

constexpr int paySource = 8;

// clang-format off
constexpr Product products[] = {
    // id          goods                charge  code  label            cash  virtual  tier
    {product_1,    Goods::GemTier,      6,      1415, "Gem50",         6,    50,      0},
    {product_2,    Goods::GemTier,      30,     1416, "Gem300",        30,   300,     1},
    {product_14,   Goods::GemTier,      68,     1494, "Gem68",         68,   50,      2},
    {product_15,   Goods::GemTier,      98,     1495, "Gem98",         98,   50,      3},
    {product_16,   Goods::GemTier,      328,    1496, "Gem328",        328,  50,      4},
    {product_17,   Goods::GemTier,      648,    1497, "Gem648",        648,  50,      5},
    {product_7,    Goods::Subscription, 30,     1414, "Subscribe"},
    {product_3,    Goods::Gem800,       60,     1417, "Gem800",        60,   800},
    {product_4,    Goods::NoviceGift,   3,      1412, "NewbiePackage"},
    {product_5,    Goods::NoviceGift,   3,      1412, "NewbiePackage"},
    {product_6,    Goods::NoviceGift,   3,      1412, "NewbiePackage"},
    {product_13,   Goods::DailyGift,    3,      1493, "NewbiePackage"},
    {product_10,   Goods::DoubleCoin,   3,      1411, "DoubleCoin",    6,    2},
    {product_11,   Goods::Fond,         98,     1491, "Fond",          98,   2},
    {product_12,   Goods::Summon,       6,      1492, "Summon",        6,    2},
    {product_18,   Goods::Star5,        2,      1498, "Star5",         2,    5},
};
// clang-format on

}  // namespace

// With the package id "com.example.game", the suffix "gem50" becomes "com.example.game.gem50".
SDConstants::ProductId::operator std::string() const {
    return engine::cat(device().settings.packageId, '.', suffix);
}

void Product::reportSuccess() const {
    // A product without a cash entry, such as the novice gift, sends only the event. The
    // subscription sends neither.
    if (cash > 0) device().analytics->pay(cash, paySource, virtualAmount);
    if (goods != Goods::Subscription) device().analytics->event("BuySuccess", label);
}

// The span views a constant table, so it stays valid for the whole run.
std::span<const Product> allProducts() {
    return products;
}

const Product& product(std::string_view suffix) {
    const Product* found = std::ranges::find(products, suffix, &Product::suffix);
    if (found == std::end(products)) throw std::invalid_argument(engine::cat("no product ", suffix));
    return *found;
}

const Product* findProduct(std::string_view id) {
    // Compares whole ids, so a bare suffix finds nothing here; product takes those.
    const Product* found = std::ranges::find(products, id, &Product::id);
    return found == std::end(products) ? nullptr : found;
}

// The tier must lie between 0 and gemTierCount - 1.
bool isGemTierBought(int tier) {
    return player().firstTimeChargeStates[tier] != 0;
}

// Ask before the purchase is recorded, as the answer depends on the stored state: tier 0 gives 60
// the first time and 8 afterwards.
int gemTierBonus(int tier) {
    return (isGemTierBought(tier) ? gemAddNums : gemDoubleNums).at(tier);
}

void startDoubleCoin() {
    // A call during a running period overwrites its start, so the period begins again from now.
    settings().doubleCoinStartTime = nowText();
    settings().doubleCoinState = 1;
}

}  // namespace game
