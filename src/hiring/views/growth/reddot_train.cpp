/*
 * Flips a stored setting at each check and shows the badge on 0.
 */
#include "hiring/views/growth/reddot_train.h"

#include "data/rules/data_manager.h"

namespace game {

void HLReddotTrain::CheckRedDot() {
    const bool shown = settings().showTrainReddot == 0;
    settings().showTrainReddot = shown ? 1 : 0;
    setShown(shown);
}

}  // namespace game
