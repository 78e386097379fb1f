/*
 * Keeps the player's list of owned knights, together with the hiring limit and the hiring board. A
 * new knight passes through `newRecord`, which opens and wipes a record, and then through `enrol`,
 * which lists it, reports its fight force and announces the change. Dismissal runs the other way:
 * out of its team, out of the list, then wiped. Other code holds a hash code rather than a record,
 * so lookups go through `GetHeroOwnedByHashcode` and may come back absent. Adding a knight does
 * not check the limit.
 */
#include "knights/rules/roster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/notification_center.h"
#include "home/rules/currencies.h"
#include "inventory/rules/equipment_slots.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/exchange_sort.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/hero_index.h"
#include "knights/rules/teams.h"
#include "quests/rules/achievements.h"

namespace game {

BoolField& specialKnightOwned(int number) {
    // Pointers to members let a number pick one of five flags that are stored as separate fields.
    // The result is a reference, so `setHeroOwned` can assign through it. `at` throws for a number
    // outside 0 to 4.
    constexpr std::array flags = {&QVRPlayerData::rareKnight1Owned, &QVRPlayerData::rareKnight2Owned,
                                  &QVRPlayerData::rareKnight3Owned, &QVRPlayerData::rareKnight4Owned,
                                  &QVRPlayerData::rareKnight5Owned};
    return player().*flags.at(number);
}

namespace SDDataManager {
namespace {

// `setHeroRebornOwned` fills the boosts from its text in this order, so reordering the entries
// would put values in the wrong fields.
constexpr std::array potionBoosts = {&QVRHeroData::n_hpPotionAdd, &QVRHeroData::n_strPotionAdd,
                                     &QVRHeroData::n_defPotionAdd, &QVRHeroData::n_mpPotionAdd,
                                     &QVRHeroData::n_mgDamagePotionAdd};

/// FNV-1a.
int hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // The cast to an unsigned byte keeps characters above 127 from being sign-extended into the
    // upper bits. The unsigned product wraps, as the hash expects.
    for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    // Hashes of 2^31 and above come out negative, so a negative hash code is an ordinary one.
    return static_cast<int>(hash);
}

void announceRoster() {
    NotificationCenter::DefaultCenter().PostNotification(nullptr, notifications::KnightsNumberChanged);
}

// Serves both a record that is about to be filled and that of a dismissed knight.
void clearRecord(QVRHeroData& knight) {
    knight.id = 0;
    knight.index = 0;
    knight.n_exp = Number::Zero;
    knight.lv = 0;
    knight.name = std::string_view();
    knight.n_fightForce = Number::Zero;
    knight.state = KnightState::Idle;
    knight.hashCode = 0;
    knight.starNumUpgradeTimes = 0;
    knight.wakeNum = 0;
    for (const auto boost : potionBoosts) knight.*boost = Number::Zero;
    for (const EquipSlot slot : equipSlots) {
        // A slot that has no record yet is skipped. For the others, id 0 takes the item off the
        // knight.
        if (const auto& worn = slotRecord(knight, slot)) worn->equipId = 0;
    }
}

Knight newRecord(int id, int lv, const Number& exp, int hashCode, std::string_view name, int starNumUpgradeTimes) {
    const int index = GetNewHeroIndex();
    Knight knight = openRecord<QVRHeroData>("hero", index);
    // Wiping first means that the fields not passed in, such as the state, `wakeNum` and the
    // boosts, start from zero whatever the record held.
    clearRecord(*knight);
    knight->id = id;
    knight->index = index;
    knight->n_exp = exp;
    knight->lv = lv;
    knight->name = name;
    knight->hashCode = hashCode;
    knight->starNumUpgradeTimes = starNumUpgradeTimes;
    return knight;
}

void enrol(const Knight& knight, const Number& fightForce) {
    knight->n_fightForce = fightForce;
    GetHeroOwned().push_back(knight);
    player().Set_heroesOwned();
    // The achievement takes an int, so a force at or above the limit goes unreported instead of
    // being converted.
    if (fightForce < maxReportedFightForce) {
        addAchievementDataByType("ownKnightFightForce", Number::ConvertNumberToInt(fightForce));
    }
    announceRoster();
}

void addBoost(int heroHashcode, TextField QVRHeroData::* boost, const Number& val) {
    // A boost is stored as text: it is read as a number, raised and written back. Nothing happens
    // if the knight is not owned.
    if (const Knight knight = GetHeroOwnedByHashcode(heroHashcode))
        (*knight).*boost = ((*knight).*boost).number() + val;
}

int freePlaces() {
    // Can be negative, because the limit may be lowered below the present count. The callers
    // therefore compare with `>=`.
    return getMaxKnightHireNum() - getCurrentHireNum();
}

}  // namespace

// 0 is passed over because it marks an empty seat in the teams. If the text hashes to -1 and that
// is taken, 0 is skipped and the result is 1, provided 1 is free. The same text can thus give
// different codes as the roster changes.
int getKnightUniqHashcode(std::string_view uniqueHashStr) {
    int key = hashOf(uniqueHashStr);
    if (GetHeroOwnedByHashcode(key)) logDebug("=====Hashcode exist!=====");
    while (key == 0 || GetHeroOwnedByHashcode(key)) ++key;
    return key;
}

void setHeroOwned(int id, int lv, const Number& exp, int hashCode, std::string_view name, const Number& fightForce,
                  int starNumUpgradeTimes) {
    const Knight knight = newRecord(id, lv, exp, hashCode, name, starNumUpgradeTimes);
    for (const EquipSlot slot : equipSlots) attachEmptySlot(*knight, slot);
    // `fireHeroOwned` leaves this flag alone, so it outlasts the knight.
    if (isSpecialKnight(id)) specialKnightOwned(id - firstSpecialKnightId) = true;
    enrol(knight, fightForce);
}

void setHeroRebornOwned(int id, int lv, const Number& exp, int hashCode, std::string_view potionAdd,
                        std::string_view name, const Number& fightForce, int starNumUpgradeTimes) {
    // Five boosts need four bars. The count comes before `newRecord`, so a short text throws
    // before a record is opened. Extra bars pass, and what follows the fifth value is ignored.
    if (std::ranges::count(potionAdd, '|') < std::ssize(potionBoosts) - 1) {
        throw std::invalid_argument("a knight has five potion boosts");
    }
    const Knight knight = newRecord(id, lv, exp, hashCode, name, starNumUpgradeTimes);
    for (const auto boost : potionBoosts) {
        // With "10|5|0|3|2" the first round stores "10" and leaves "5|0|3|2". In the last round
        // `find` gives npos: `substr` takes the whole rest, and npos + 1 wraps to 0, so nothing
        // more is removed.
        const std::size_t end = potionAdd.find('|');
        (*knight).*boost = potionAdd.substr(0, end);
        potionAdd.remove_prefix(end + 1);
    }
    enrol(knight, fightForce);
}

void fireHeroOwned(int hashCode) {
    if (hashCode == 0) return logDebug(cat("Dovrel FireHeroOwned :", hashCode, " return null."));
    const Knight knight = GetHeroOwnedByHashcode(hashCode);
    if (!knight) return;
    // Must come first: leaving a team means finding the knight by its hash code and reading its
    // state, and the steps below destroy both.
    removeFromTeam(hashCode);
    GetHeroOwned().remove(knight);
    player().Set_heroesOwned();
    clearRecord(*knight);
    logDebug("Dovrel FireHeroOwned");
    announceRoster();
    logDebug("Dovrel FireHeroOwned success");
}

void fireAllKnights() {
    ChangeGem(2000);
    // Walks a copy, because each call takes a knight out of the list itself.
    for (const Knight& knight : std::vector(GetHeroOwned().items())) fireHeroOwned(knight->hashCode);
}

RecordListField<QVRHeroData>& GetHeroOwned() {
    return player().heroesOwned;
}

Knight GetHeroOwnedByHashcode(int hashcode) {
    return GetHeroOwned().find([hashcode](const Knight& knight) { return knight->hashCode == hashcode; });
}

bool checkHeroOwned(int heroId) {
    // Compares the id, which several owned knights may share, unlike the hash code.
    return std::ranges::any_of(GetHeroOwned(), [heroId](const Knight& knight) { return knight->id == heroId; });
}

int getHeroIdByHashCode(int hashCode) {
    const Knight knight = GetHeroOwnedByHashcode(hashCode);
    return knight ? knight->id.get() : 0;
}

int GetHeroState(int hashcode) {
    const Knight knight = GetHeroOwnedByHashcode(hashcode);
    // An unowned knight reads as idle, so `removeFromTeam` does nothing for it.
    return knight ? knight->state.get() : KnightState::Idle;
}

int getHeroLevelByHashcode(int hashcode) {
    const Knight knight = GetHeroOwnedByHashcode(hashcode);
    // This is the star number, not the level that experience gives: a knight hired with 3 stars
    // and raised twice yields 5.
    return knight ? starsOf(*knight) : 0;
}

int getStarNumUpgradeTimes(int hashcode) {
    const Knight knight = GetHeroOwnedByHashcode(hashcode);
    logDebug(cat(hashcode, " ", knight->Key));
    return knight->starNumUpgradeTimes;
}

std::vector<Knight> GetHeroOwnedByLevel() {
    return exchangeSorted(GetHeroOwned().items(), [](const Knight& knight) { return starsOf(*knight); });
}

std::vector<Knight> GetHeroOwnedByFightForce() {
    return exchangeSorted(GetHeroOwned().items(),
                          [](const Knight& knight) { return getHeroWithEquipFightForce(knight->hashCode); });
}

std::vector<Knight> GetLevelHeroOwnedIdle(int level) {
    // A copy, so the erasing below leaves the roster intact.
    std::vector<Knight> idle = GetHeroOwned().items();
    std::erase_if(idle, [level](const Knight& knight) {
        return starsOf(*knight) > level || knight->state != KnightState::Idle || isSpecialKnight(knight->id);
    });
    return idle;
}

int getCurrOwnHeroMaxStarNum() {
    int most = 1;
    for (const Knight& knight : GetHeroOwned()) most = std::max(most, starsOf(*knight));
    return most;
}

int getCurrentHireNum() {
    return GetHeroOwned().size();
}

int getMaxKnightHireNum() {
    // Raising the league's number above the page constant therefore brings no further places.
    return std::min(player().league->maxKnightNum.get(), SDConstants::hollowrimHeroesNumPerPage);
}

void setMaxKnightHireNum(int num) {
    player().league->maxKnightNum = num;
}

void changeMaxKnightHireNum(int num) {
    player().league->maxKnightNum += num;
}

bool checkIfCanHireKnight() {
    return freePlaces() >= 1;
}

bool checkIfCanHireTenKnight() {
    return freePlaces() >= 10;
}

Record<QVREmployerData> getEmployer(int employerIndex) {
    // Positions count from 0 but keys from 1, so position 0 is "Employer1". Matching by key makes
    // the order of the list irrelevant. For an unknown position the result is absent and the
    // setters do nothing.
    const std::string key = cat("Employer", employerIndex + 1);
    return player().employers.find([&key](const auto& employer) { return employer->Key == key; });
}

void setEmployer(int employerIndex, int id, int lv, const Number& exp, bool isHired) {
    const auto employer = getEmployer(employerIndex);
    if (!employer) return;
    employer->employerId = id;
    employer->employerLv = lv;
    employer->n_employerExp = exp;
    employer->isHired = isHired;
}

void setEmployerHired(int employerIndex) {
    if (const auto employer = getEmployer(employerIndex)) employer->isHired = true;
}

bool checkIfEmployersIsEmpty() {
    // Also true for a board without records, since `all_of` holds for an empty range.
    return std::ranges::all_of(player().employers, [](const auto& employer) { return employer->isHired.get(); });
}

void addHeroPermanentHp(int heroHashcode, const Number& val) {
    addBoost(heroHashcode, &QVRHeroData::n_hpPotionAdd, val);
}

void addHeroPermanentStr(int heroHashcode, const Number& val) {
    addBoost(heroHashcode, &QVRHeroData::n_strPotionAdd, val);
}

void addHeroPermanentDef(int heroHashcode, const Number& val) {
    addBoost(heroHashcode, &QVRHeroData::n_defPotionAdd, val);
}

void addHeroPermanentMp(int heroHashcode, const Number& val) {
    addBoost(heroHashcode, &QVRHeroData::n_mpPotionAdd, val);
}

void addHeroPermanentMgDamage(int heroHashcode, const Number& val) {
    addBoost(heroHashcode, &QVRHeroData::n_mgDamagePotionAdd, val);
}

}  // namespace SDDataManager
}  // namespace game
