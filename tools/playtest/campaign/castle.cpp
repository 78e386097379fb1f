/*
 * Spends gold and mine stocks at home on jobs, mines, material trades and castle buildings. The
 * helpers judge from the game's state what is worth buying, and workJobs, workMines and
 * raiseBuildings turn their answers into taps through Hands. The judgement is made anew before the
 * next purchase, so a loop stops once the purse, a level cap or the stocks no longer allow one.
 * What the main target asks for is often bought on easier terms.
 */
#include "forge/rules/forge_level.h"
#include "forge/rules/recipes.h"
#include "home/rules/buildings.h"
#include "home/rules/jobs.h"
#include "home/rules/kingdom.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "home/views/guild/decoration_panel.h"
#include "home/views/mines/dispatch_exchange.h"
#include "home/views/mines/dispatch_mission.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/teams.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"

namespace playtest::campaign {
namespace {

using namespace game;
using namespace SDDataManager;
using SDConstants::BuildingType;

/// A job's level is bought when it pays for itself within this many seconds.
constexpr int longestPayback = 1500;
/// What is not needed now is bought when the purse holds its price this many times.
constexpr float plenty = 8;
constexpr int topTradedTier = 5;
constexpr int mostTradesAVisit = 12;

constexpr std::array mineCards{"woodMission", "stoneMission", "copperMission"};
// Indexed by building number, so the order must follow BuildingType; otherwise the tap would raise
// another building than the one judged.
constexpr std::array buildingRows{"wall",  "garden", "congressHall", "knightResidence", "knightRestaurant",
                                  "altar", "stable", "utilityRoom",  "mageHall",        "theater"};
constexpr std::array<std::pair<std::string_view, const char*>, 4> exchangeTabs{
    {{"wood", "woodTab"}, {"steel", "steelTab"}, {"stone", "stoneTab"}, {"magicFragment", "magicTab"}}};

bool isWorthRaising(int job) {
    const JobTerms& terms = jobTerms.at(job);
    // The price grows by one unlockPrice a level while goldPerPeriod stays the same, so the
    // payback lengthens until buying stops. A price of 3000 at 10 gold every 5 seconds takes 300
    // periods, or 1500 seconds, which is just accepted.
    const int price = terms.unlockPrice * (getJobsUnlockLv(job) + 1);
    return GetCoin() >= price && price / terms.goldPerPeriod * terms.periodSeconds <= longestPayback;
}

bool isWorthRaising(MineType mine) {
    const Number price = HLDispatchMission::getUpgradePriceByLevel(getMineLv(mine));
    if (GetMaxPassLevel() < getMineFloor(mine) || getMineLv(mine) >= HLDispatchMission::maxLevel) return false;
    const bool asked = mine == MineType::WoodMine && targetAsksFor("upgradeWood");
    // A wood mine that the target asks for needs its bare price; otherwise the purse must hold
    // eight times as much.
    return GetCoin() >= price * (asked ? 1 : plenty);
}

/// The recipe of a weapon that the main target asks to forge, when the mines trade its materials. The forge is past
/// that level by the time it is asked for, and so are the floors that drop them.
std::optional<Recipe> askedRecipe() {
    const Mission* mission = openMission();
    if (!mission || !mission->kind.starts_with("forge") || mission->id > topTradedTier) return std::nullopt;
    return Recipe::find(ForgeType::Handheld, mission->id);
}

/// The scarcest material that the mines' stocks can buy, of the main target's weapon, or else of the forge's level or
/// the one below.
Row nextTrade() {
    Row best;
    const std::optional<Recipe> asked = askedRecipe();
    const int tier = std::min(getForgeLevel(), topTradedTier);
    const auto isWanted = [&](const Row& row) {
        // With the forge at level 8 the tier is capped at 5, so materials of levels 4 and 5 are
        // wanted.
        if (!asked) return row.integer("level") <= tier && row.integer("level") >= tier - 1;
        return std::ranges::any_of(asked->ingredients,
                                   [&](const auto& need) { return need.materialId == row.integer("id"); });
    };
    for (const Row& row : ReadFromCSV("material")) {
        const int price = row.integer("exchangeNum");
        // Without the test for 0, such a material would pass the stock check below even with an
        // empty stock.
        if (price == 0 || !isWanted(row)) continue;
        if (getMineStock(mineTypes.at(row.integer("exchangeType"))) < price) continue;
        if (!best || getMaterialNum(row.integer("id")) < getMaterialNum(best.integer("id"))) best = row;
    }
    return best;
}

void trade(Hands& hands, const Row& material) {
    const std::string family = material["materialType"];
    for (const auto& [word, tab] : exchangeTabs) {
        if (word == family) hands.tap(tab);
    }
    // Offers count from 0 within a tab, so a material of level 1 is offer0.
    hands.tap(cat("offer", material.integer("level") - 1, "/exchangeBtn"));
}

std::optional<int> nextBuilding() {
    const auto levelOf = [](int building) { return getDecoLv(static_cast<BuildingType>(building)); };
    // On a tie the building with the smaller number wins. If even the lowest has reached the
    // castle's level, none is below it and there is nothing to raise.
    const int lowest = std::ranges::min(std::views::iota(0, buildingCount), {}, levelOf);
    if (levelOf(lowest) >= getMainCastleLevel()) return std::nullopt;

    const Number price = HLDecorationPanel::getUpgradePriceByLv(levelOf(lowest));
    const bool cramped = getMaxKnightHireNum() <= getCurrKnightBattleNum();
    // A building priced at 100 is bought with 100 gold while knights lack seats, with 200 when the
    // target asks for the castle's level, and with 800 otherwise; the last two must also pass
    // canSpare.
    const bool wanted =
        cramped ? GetCoin() >= price : GetCoin() >= price * (targetAsksFor("castleLv") ? 2 : plenty) && canSpare(price);
    return wanted ? std::optional(lowest) : std::nullopt;
}

}  // namespace

void workJobs(Hands& hands) {
    if (!kingdom::isOpen(Feature::Jobs)) return;
    hands.tap("jobsShortcut");
    // Wages are collected before any job is raised, so that they can pay for the raises.
    for (int job = 0; job < std::ssize(jobTerms); ++job) {
        if (getJobsCurrGoldNum(job) > 0) hands.tap(cat("job", job, "/collectBtn"));
    }
    for (int job = 0; job < std::ssize(jobTerms); ++job) {
        while (isWorthRaising(job)) hands.tap(cat("job", job, "/upgradeBtn"));
    }
}

void workMines(Hands& hands) {
    if (!kingdom::isOpen(Feature::Forge)) return;
    hands.tap("minesBtn");
    for (const MineType mine : mineTypes) {
        const char* card = mineCards.at(static_cast<std::size_t>(mine));
        while (isWorthRaising(mine)) hands.tap(cat(card, getMineLv(mine) == 0 ? "/unlockBtn" : "/upgradeBtn"));
    }
    if (!nextTrade()) return;
    hands.tap("HLDispatchPanel/exchangeBtn");
    // The material is chosen again for every trade, since the last one changed both the stocks and
    // which material is scarcest.
    for (int trades = 0; trades < mostTradesAVisit && nextTrade(); ++trades) trade(hands, nextTrade());
}

void raiseBuildings(Hands& hands) {
    if (!nextBuilding()) return;
    hands.tap("leagueBtn");
    hands.tap("HLLeague/upgradeBtn");
    while (const std::optional<int> building = nextBuilding()) hands.tap(cat(buildingRows.at(*building), "UpgradeBtn"));
}

}  // namespace playtest::campaign
