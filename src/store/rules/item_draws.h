#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/rules/constants.h"
#include "frame/rules/table.h"

// The random items of the store's offers. Every draw comes from the game's generator.
namespace game {

/// The chance of each rarity from 1 to 5, as `getRandomRarityByProb` takes them.
using RarityOdds = std::array<float, 5>;
int drawRarity(const RarityOdds& odds);

struct LevelWindow {
    int lowest = 1;
    int highest = 10;
};

/// One of the eligible rows, each as likely as the next. Absent when there is none.
Row drawRow(std::string_view table, const std::function<bool(const Row&)>& eligible);
Row drawEquipment(SDConstants::EquipType kind, int rarity, LevelWindow levels = {});
/// Adds one unrefined copy, however full the bag is. An absent row adds nothing.
void giveEquipment(SDConstants::EquipType kind, const Row& row);

/// The permanent potions come in four kinds of three strengths; `weights` are those of the strengths.
int drawPermanentPotion(const std::array<int, 3>& weights);

/// Free places: so many in each of the three equipment bags, and so many for potions.
struct Room {
    int equipment = 0;
    int potions = 0;
};
bool hasRoom(Room needed);

}  // namespace game
