/*
 * Takes the first forgeable type for the badge and keeps the earlier one when none qualifies.
 */
#include "forge/views/forging/forge_badge.h"

#include "forge/rules/recipes.h"

namespace game {

void HLReddotForge::CheckRedDot() {
    const auto forgeable = firstForgeableType();
    forgeType = forgeable.value_or(forgeType);
    setShown(forgeable.has_value());
}

}  // namespace game
