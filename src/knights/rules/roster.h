#pragma once

#include <string_view>
#include <vector>

#include "data/rules/data_manager.h"

// The knights that the player owns. Everything refers to a knight by its hash code, which is never 0.
namespace game {

using Knight = Record<QVRHeroData>;

/// The values of a knight's `state`.
namespace KnightState {
inline constexpr int Idle = 0;
inline constexpr int Battle = 1;
inline constexpr int Mine = 2;
inline constexpr int Mission = 3;
inline constexpr int Employee = 4;
}  // namespace KnightState

/// The rarity at hire and the stars gained since.
inline int starsOf(const QVRHeroData& knight) {
    return knight.lv + knight.starNumUpgradeTimes;
}

/// Whether special knight `number` (0 to 4) has ever been owned.
BoolField& specialKnightOwned(int number);

namespace SDDataManager {

/// A key for a new knight: the text's hash, raised until it is neither 0 nor an owned knight's.
int getKnightUniqHashcode(std::string_view uniqueHashStr);
/// Adds an idle knight and posts "KnightsNumberChanged". The caller checks the capacity.
void setHeroOwned(int id, int lv, const Number& exp, int hashCode, std::string_view name, const Number& fightForce,
                  int starNumUpgradeTimes);
/// `potionAdd` holds the permanent boosts as "HP|strength|defence|MP|magic damage".
void setHeroRebornOwned(int id, int lv, const Number& exp, int hashCode, std::string_view potionAdd,
                        std::string_view name, const Number& fightForce, int starNumUpgradeTimes);
/// Dismisses the knight and posts "KnightsNumberChanged". What it wore returns to the bag, however full.
void fireHeroOwned(int hashCode);
/// For developers: 2000 gems and an empty roster.
void fireAllKnights();

RecordListField<QVRHeroData>& GetHeroOwned();
/// Absent when no owned knight has the hash code.
Knight GetHeroOwnedByHashcode(int hashcode);
bool checkHeroOwned(int heroId);

// Each is 0 for a knight that is not owned.
int getHeroIdByHashCode(int hashCode);
int GetHeroState(int hashcode);
/// The star number.
int getHeroLevelByHashcode(int hashcode);

/// The knight must be owned.
int getStarNumUpgradeTimes(int hashcode);

// Highest first
std::vector<Knight> GetHeroOwnedByLevel();
std::vector<Knight> GetHeroOwnedByFightForce();
/// The idle ordinary knights of at most `level` stars.
std::vector<Knight> GetLevelHeroOwnedIdle(int level);
/// At least 1.
int getCurrOwnHeroMaxStarNum();

int getCurrentHireNum();
int getMaxKnightHireNum();
void setMaxKnightHireNum(int num);
void changeMaxKnightHireNum(int num);
bool checkIfCanHireKnight();
bool checkIfCanHireTenKnight();

// The hiring board, by position from 0
Record<QVREmployerData> getEmployer(int employerIndex);
void setEmployer(int employerIndex, int id, int lv, const Number& exp, bool isHired);
void setEmployerHired(int employerIndex);
/// Whether everybody on the board is hired.
bool checkIfEmployersIsEmpty();

void addHeroPermanentHp(int heroHashcode, const Number& val);
void addHeroPermanentStr(int heroHashcode, const Number& val);
void addHeroPermanentDef(int heroHashcode, const Number& val);
void addHeroPermanentMp(int heroHashcode, const Number& val);
void addHeroPermanentMgDamage(int heroHashcode, const Number& val);

}  // namespace SDDataManager
}  // namespace game
