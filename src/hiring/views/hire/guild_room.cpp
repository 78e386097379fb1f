/*
 * Asks the roster for one free place or ten, and shows a message only when the answer is no.
 */
#include "hiring/views/hire/guild_room.h"

#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"
#include "knights/rules/roster.h"

namespace game {

bool requireGuildRoom(bool forTen) {
    if (forTen ? SDDataManager::checkIfCanHireTenKnight() : SDDataManager::checkIfCanHireKnight()) return true;
    showMessage(T("GuildFull"));
    return false;
}

}  // namespace game
