#pragma once

#include <string>

#include "data/rules/constants.h"
#include "frame/rules/number.h"

namespace game::battle {

/// What the chests after a boss hold.
struct Bonus {
    SDConstants::BonusType type = SDConstants::BonusType::Gold;
    /// Of gold and gems.
    Number amount;

    // Of an item.
    int id = 0;
    int bonusLv = 0;
    int equipType = 0;
    bool canUseInGame = false;
};

/// Drawing the fast speed uses up the day's one, whether or not a chest is opened.
Bonus createRandomBonus(int floor);
/// An item that the bag has no room for counts as gold.
SDConstants::BonusType GetBonusType();
/// The resource path of the bonus's picture.
std::string getImageName(const Bonus& bonus);
/// The fast speed is not granted here: the battle controls switch it on.
void addBonus(const Bonus& bonus);

}  // namespace game::battle
