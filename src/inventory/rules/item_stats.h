#pragma once

#include <string>
#include <string_view>

#include "data/rules/constants.h"
#include "frame/rules/table.h"

// What the rows of the item tables mean: types, stats, names and descriptions.
namespace game {

using SDConstants::EquipType;

/// "armor", "handheld" or "stone".
std::string_view tableNameOf(EquipType kind);
/// Absent when the kind's table has no such id.
Row equipmentRow(EquipType kind, int id);
/// The `ArmorType`, `HandheldType` or `StoneType` of a table's "type" word; 0 for an unknown word.
int equipTypeOf(EquipType kind, std::string_view word);
/// Of the unrefined item; 0 for an id without a row.
int equipFightForce(EquipType kind, int id);
/// The line that names the careers which may wear an item of this type.
std::string suitCareerText(EquipType kind, int type);
/// The effect lines of an equipment row.
std::string equipEffectsText(const Row& row);
Number refinedStat(const Number& num, int upLv);

// Resource paths of the items' pictures
std::string equipmentSprite(const Row& row);
std::string potionSprite(int id);
std::string materialSprite(int id);

namespace SDDataManager {

int getEquipPower(int HP, int STR, int MGDamage, int MP, int Lv);
/// `name` is a table's "name" cell: a text key, with a "⑩" for each rarity above the first.
std::string getEquipNameTranslation(std::string_view name);
/// One line for each value that is not 0; each line ends in a line break.
std::string GetEquipDes(int CRI, int CRIDmg, int DODGE, int DmgReduction, int DmgReflection, int MGRate,
                        const Number& HPRegenPerTurn);
/// Fills the translated template `des` from a potion's "special" cell, raised by the party's magic bonus.
/// `showOriginData` adds the unraised figures in brackets.
std::string GetPotionDes(std::string_view des, std::string_view specialStr, bool showOriginData);

// Each is empty, or zero, for an id that it does not know.
std::string getFiveRareKnightStoneDes(int materialId);
std::string getPotionNameById(int id);
std::string getMaterialNameById(int id);
Number getItemBuyPrice(std::string_view itemFileName, int id);

int getForgeEquipRarityByProb();

// clang-format off
inline int getArmorTypeByString(std::string_view word) { return equipTypeOf(EquipType::Armor, word); }
inline int getHandheldTypeByString(std::string_view word) { return equipTypeOf(EquipType::Handheld, word); }
inline int getStoneTypeByString(std::string_view word) { return equipTypeOf(EquipType::Stone, word); }

inline Number getEquipHpByUpLv(const Number& num, int upLv) { return refinedStat(num, upLv); }
inline Number getEquipStrByUpLv(const Number& num, int upLv) { return refinedStat(num, upLv); }
inline Number getEquipMgDamageByUpLv(const Number& num, int upLv) { return refinedStat(num, upLv); }
inline Number getEquipMpByUpLv(const Number& num, int upLv) { return refinedStat(num, upLv); }

inline int getArmorFightForce(int id, int /*upLv*/) { return equipFightForce(EquipType::Armor, id); }
inline int getHandheldFightForce(int id, int /*upLv*/) { return equipFightForce(EquipType::Handheld, id); }
inline int getStoneFightForce(int id, int /*upLv*/) { return equipFightForce(EquipType::Stone, id); }

inline std::string getArmorSuitCareerText(int type) { return suitCareerText(EquipType::Armor, type); }
inline std::string getHandheldSuitCareerText(int type) { return suitCareerText(EquipType::Handheld, type); }
inline std::string getStoneSuitCareerText(int type) { return suitCareerText(EquipType::Stone, type); }
// clang-format on

}  // namespace SDDataManager
}  // namespace game
