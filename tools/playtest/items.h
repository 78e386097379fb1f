#pragma once

#include <string_view>

namespace playtest {

/// Puts items in the bag, whatever its capacity. `table` is "armor", "handheld", "stone", "potion" or "material".
void giveItems(std::string_view table, int id, int count = 1);

}  // namespace playtest
