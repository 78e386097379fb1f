/*
 * Lights the badge while the seated knights are fewer than both other counts: 3 seated with 5
 * hired and 4 seats lights it.
 */
#include "knights/views/team/red_dot_free_seat.h"

#include "engine/core/log.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"

namespace game {

void HLRedDotAutoEquipKnight::CheckRedDot() {
    logDebug("Dovrel CheckRedDot:AutoEquipKnight");
    const int seated = SDDataManager::GetHeroInBattleTeamNum();
    setShown(seated < SDDataManager::getCurrentHireNum() && seated < SDDataManager::getCurrKnightBattleNum());
}

}  // namespace game
