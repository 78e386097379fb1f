#pragma once

#include <vector>

#include "engine/scene/world.h"

// What chance puts on a floor: its enemies, their drops, and the doors of a random event.
namespace game::battle {

inline constexpr int maxEnemies = 5;
inline constexpr int maxBossDrops = 10;

/// One entry of a list, each as likely as the others. Throws when it is empty.
template <class List>
auto drawFrom(const List& list) {
    return list.at(engine::world().random().range(0, static_cast<int>(list.size())));
}
/// True `percent` times in a hundred.
bool rollPercent(int percent);

/// The ids of an ordinary floor's enemies. Reseeds the game's generator from the clock.
std::vector<int> drawEnemies(int floor);
int drawBoss(int floor);

/// The materials of a floor, each as often as its weight says.
std::vector<int> getDropItemsId(int floor);
/// The badge that the floor's boss drops, or 0.
int GetBadgeIdByLevel(int floor);
/// For an ordinary enemy. It grows within each chapter, and starts higher in every later one.
float dropChance(int floor);
/// The badges come first.
std::vector<int> drawBossDrops(int floor);

/// Whether the event doors follow this floor of the climb.
bool drawEventDoors(int floor);

}  // namespace game::battle
