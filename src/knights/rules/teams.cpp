/*
 * Seats knights in the battle, mine and employee teams and keeps each knight's state in step with
 * its seat. Seats are hash codes in the player's data, while the state lives in the knight's own
 * record, so most changes write both. The battle team is a list; the other teams have three named
 * fields each, which `Trio` lets the code treat as an array. `removeFromTeam` reads the state to
 * decide which team to search, so a wrong state would leave a stale seat behind.
 */
#include "knights/rules/teams.h"

#include <algorithm>
#include <array>

#include "frame/rules/game_manager.h"
#include "knights/rules/roster.h"

namespace game {

bool isBattleSeatUnlocked(int seat) {
    // The first seat needs no unlocking, so there is at least one usable seat.
    return seat == 0 || settings().seatUnlocked[seat] == 1;
}

Number battleSeatPrice(int seat) {
    // Indexed by seat: seat 3 costs 5000. `at` throws for a seat outside 0 to 5.
    constexpr std::array prices = {200, 200, 1000, 5000, 20000, 100000};
    return prices.at(seat);
}

namespace SDDataManager {
namespace {

/// The three seats of a mine team or of the employee team.
struct Trio {
    // Pointers into the player's own team record, so writing through them changes that record. A
    // `Trio` is meant for immediate use and must not outlive the team.
    std::array<IntField*, 3> seats;

    void seat(int index, int hashcode) const {
        // An index outside 0 to 2 is ignored.
        if (index >= 0 && index < std::ssize(seats)) *seats.at(index) = hashcode;
    }
    void unseat(int hashcode) const {
        // Clears the first seat with this hash code and does nothing if there is none, so it can
        // be called on a team the knight is not in.
        const auto held = std::ranges::find_if(seats, [hashcode](const IntField* each) { return *each == hashcode; });
        if (held != seats.end()) **held = 0;
    }
};

// A template, so that it accepts any team type with these three field names.
template <class MineTeam>
Trio miners(MineTeam& team) {
    return {{&team.knight1Hashcode, &team.knight2Hashcode, &team.knight3Hashcode}};
}

Trio employees() {
    QVREmployeeTeamData& team = getEmployeeTeam();
    return {{&team.employee1Hashcode, &team.employee2Hashcode, &team.employee3Hashcode}};
}

void setState(int hashcode, int state) {
    // Hash code 0 or an unowned knight changes nothing, so callers can pass the content of an
    // empty seat.
    if (const Knight knight = GetHeroOwnedByHashcode(hashcode)) knight->state = state;
}

}  // namespace

IntListField& GetHeroTeam() {
    return player().heroesTeam;
}

int GetHeroHashcodeByTeamIndex(int index) {
    return GetHeroTeam()[index];
}

int GetHeroIdByTeamIndex(int index) {
    return getHeroIdByHashCode(GetHeroTeam()[index]);
}

int GetHeroInBattleTeamNum() {
    // Empty seats stay in the list as 0 and are subtracted: 7, 0, 9, 0 gives 4 - 2 = 2.
    return GetHeroTeam().size() - static_cast<int>(std::ranges::count(GetHeroTeam(), 0));
}

bool checkIFHeroTeamEmpty() {
    return GetHeroInBattleTeamNum() == 0;
}

bool checkHeroInTeam(int heroHashcode) {
    return std::ranges::count(GetHeroTeam(), heroHashcode) > 0;
}

int getCurrKnightBattleNum() {
    int usable = 0;
    for (int seat = 0; seat < SDConstants::maxKnightBattleNum; ++seat) usable += isBattleSeatUnlocked(seat) ? 1 : 0;
    return usable;
}

void SetHeroTeam(int index, int hashcode) {
    // The old holder is released before the new one is marked. If both are the same knight it ends
    // in battle; the other order would leave it idle in its seat. Hash code 0 empties the seat.
    setState(GetHeroTeam()[index], KnightState::Idle);
    GetHeroTeam()[index] = hashcode;
    setState(hashcode, KnightState::Battle);
    player().Set_heroesTeam();
}

void removeHeroFromBattleTeam(int hashcode) {
    if (const auto seat = std::ranges::find(GetHeroTeam(), hashcode); seat != GetHeroTeam().end()) {
        *seat = 0;
        player().Set_heroesTeam();
    }
    setState(hashcode, KnightState::Idle);
}

void autoChooseKnightToBattle() {
    const std::vector<Knight> strongestFirst = GetHeroOwnedByFightForce();
    for (const Knight& knight : strongestFirst) {
        // Clears the old team first, so that no former member keeps a seat when there are fewer
        // knights than seats.
        if (knight->state == KnightState::Battle) removeFromTeam(knight->hashCode);
    }
    // A count, used below as the range of seats from 0 up, which relies on seats being unlocked in
    // order.
    const int usable = getCurrKnightBattleNum();
    int seat = 0;
    for (const Knight& knight : strongestFirst) {
        if (knight->state == KnightState::Mine) continue;
        // Frees a seat in the employee team, which `SetHeroTeam` would not do.
        removeFromTeam(knight->hashCode);
        SetHeroTeam(seat, knight->hashCode);
        // Tested after seating, which is sound because seat 0 makes the count at least 1.
        if (++seat == usable) break;
    }
}

void addToDispatchTeam(int index, int hashcode) {
    // The target mine comes from the game manager, so `currentMineType` must be set before the
    // call.
    switch (gameManager().currentMineType) {
        case SDConstants::MineType::WoodMine: addHeroToWoodTeam(index, hashcode); break;
        case SDConstants::MineType::StoneMine: addHeroToStoneTeam(index, hashcode); break;
        case SDConstants::MineType::CopperMine: addHeroToCopperTeam(index, hashcode); break;
    }
    setState(hashcode, KnightState::Mine);
}

void removeHeroFromDispatchTeam(int hashcode) {
    // The state says only that the knight is in some mine, not which, so all three teams are
    // searched.
    removeHeroFromWoodTeam(hashcode);
    removeHeroFromStoneTeam(hashcode);
    removeHeroFromCopperTeam(hashcode);
    setState(hashcode, KnightState::Idle);
}

void addHeroToWoodTeam(int index, int hashcode) {
    miners(woodTeam()).seat(index, hashcode);
}

void addHeroToStoneTeam(int index, int hashcode) {
    miners(stoneTeam()).seat(index, hashcode);
}

void addHeroToCopperTeam(int index, int hashcode) {
    miners(copperTeam()).seat(index, hashcode);
}

void removeHeroFromWoodTeam(int hashcode) {
    miners(woodTeam()).unseat(hashcode);
}

void removeHeroFromStoneTeam(int hashcode) {
    miners(stoneTeam()).unseat(hashcode);
}

void removeHeroFromCopperTeam(int hashcode) {
    miners(copperTeam()).unseat(hashcode);
}

QVREmployeeTeamData& getEmployeeTeam() {
    return *player().employeeTeam;
}

void addToEmployeeTeam(int index, int hashcode) {
    employees().seat(index, hashcode);
    setState(hashcode, KnightState::Employee);
}

void removeHeroFromEmployeeTeam(int hashcode) {
    employees().unseat(hashcode);
    setState(hashcode, KnightState::Idle);
}

void removeFromTeam(int hashCode) {
    // Idle and unowned knights reach the default and nothing changes.
    switch (GetHeroState(hashCode)) {
        case KnightState::Battle: return removeHeroFromBattleTeam(hashCode);
        case KnightState::Mine: return removeHeroFromDispatchTeam(hashCode);
        case KnightState::Mission: return removeHeroFromMissionTeam(hashCode);
        case KnightState::Employee: return removeHeroFromEmployeeTeam(hashCode);
        default: return;
    }
}

}  // namespace SDDataManager
}  // namespace game
