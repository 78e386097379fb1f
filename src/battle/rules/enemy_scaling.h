#pragma once

#include "data/rules/constants.h"
#include "frame/rules/number.h"

namespace game {
class Row;
}

namespace game::battle {

/// The stats of an enemy that depend on where it is met.
struct ScaledStats {
    Number hp;
    Number str;
    Number gold;
};

bool isBossRow(const Row& enemy);
/// `enemy` is a row of the enemy table.
ScaledStats scaleEnemy(const Row& enemy, int floor, SDConstants::GameType type);

/// They repeat every twenty dimensions, from a higher start.
Number getHpMultiplier(int dimension);
Number getStrMultiplier(int dimension);

}  // namespace game::battle
