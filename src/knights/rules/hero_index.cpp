/*
 * Finds the record index for a new knight; callers must check for 0 before they use it.
 */
#include "knights/rules/hero_index.h"

#include "data/rules/data_manager.h"
#include "data/rules/free_index.h"

namespace game::SDDataManager {

int GetNewHeroIndex() {
    constexpr int lastIndex = 199;
    const int index = firstFreeIndex(player().heroesOwned);
    return index <= lastIndex ? index : 0;
}

}  // namespace game::SDDataManager
