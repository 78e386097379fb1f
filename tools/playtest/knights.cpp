/*
 * Makes a knight the player's own and puts it in the battle team. The seat is read before the team
 * changes, and the new hash code then ties together the owned record, its wakings and the seat.
 */
#include "playtest/knights.h"

#include "knights/rules/base_stats.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"

namespace playtest {

using namespace game::SDDataManager;

int seatKnight(game::SDConstants::CareerType career, int stars, int wakings) {
    const int seat = GetHeroInBattleTeamNum();
    // Stars beyond the plain maximum go in as the last argument of setHeroOwned: were the maximum
    // 4, 6 stars would be stored as 4 and 2.
    const int rarity = std::min(stars, game::maxPlainStars);
    const int id = game::knightIdOf(static_cast<int>(career), rarity, seat);
    const int hashcode = getKnightUniqHashcode(std::to_string(id));
    setHeroOwned(id, rarity, getMaxExpByLv(stars), hashcode, GetHeroDataByID(id, 0).name, 0, stars - rarity);
    GetHeroOwnedByHashcode(hashcode)->wakeNum = wakings;
    game::settings().seatUnlocked[seat] = 1;
    SetHeroTeam(seat, hashcode);
    return hashcode;
}

int seatSpecialKnight(int id, int stars, int wakings) {
    const int seat = GetHeroInBattleTeamNum();
    const int hashcode = getKnightUniqHashcode(std::to_string(id));
    // The rarity is always 1 here, so 5 stars are stored as 1 and 4.
    setHeroOwned(id, 1, getMaxExpByLv(stars), hashcode, GetHeroDataByID(id, 0).name, 0, stars - 1);
    GetHeroOwnedByHashcode(hashcode)->wakeNum = wakings;
    game::settings().seatUnlocked[seat] = 1;
    SetHeroTeam(seat, hashcode);
    return hashcode;
}

}  // namespace playtest
