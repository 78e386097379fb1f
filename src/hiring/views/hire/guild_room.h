#pragma once

namespace game {

/// Whether one more knight fits into the guild, or the ten of a ten-pull. Otherwise it tells the player.
bool requireGuildRoom(bool forTen = false);

}  // namespace game
