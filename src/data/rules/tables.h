#pragma once

#include <string_view>

#include "frame/rules/table.h"

// The static game data: comma-separated tables under "Data/" and "Data/animation/". A missing table throws.
namespace game::SDDataManager {

/// The game's regular tables are read once and shared; any other name is read afresh on every call.
Table ReadFromCSV(std::string_view filename);
Table ReadAnimFromCSV(std::string_view filename);

/// Always read afresh.
Table ReadDataFromCSV(std::string_view filename);
Table ReadAnimDataFromCSV(std::string_view filename);

/// 0 for anything but a 32-bit decimal integer, so also for "1.5".
int getInteger(std::string_view s);

}  // namespace game::SDDataManager
