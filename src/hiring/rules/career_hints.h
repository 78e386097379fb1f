#pragma once

#include <string>

namespace game {
class Row;
}

// The wording of which careers can be hired, and of what the buildings lack for more.
namespace game::hiring {

/// Three names to a line, and a last line break.
std::string getUnlockedCareerText();
/// A line for each career that cannot be hired yet.
std::string getNewCareerUnlockText();
/// A line for each hireable career that is short of the highest hire level.
std::string getLockedCareerText();
/// The buildings that fall short of a row of the "CareerUnlock" table.
std::string getUnlockConditionText(const Row& row);
/// The knight levels that hire level `lv` brings.
std::string getStarText(int lv);

}  // namespace game::hiring
