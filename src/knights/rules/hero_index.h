#pragma once

namespace game::SDDataManager {

/// The smallest record index from 1 to 199 that no owned knight has; 0 when all are taken.
int GetNewHeroIndex();

}  // namespace game::SDDataManager
