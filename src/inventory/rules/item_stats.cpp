/*
 * Turns rows and cells of the item tables into what other code shows or counts with: type numbers,
 * fight force, resource paths, translated names and effect lines. Rows are looked up by id through
 * `equipmentRow` or straight from `ReadFromCSV`, and a lookup that finds nothing yields an absent
 * row, 0 or an empty text. Potion descriptions take the longest path: a "special" cell is split
 * into effects, their amounts may be raised by the party's magic bonus, and the figures fill a
 * translated template. Nothing is kept here between calls.
 */
#include "inventory/rules/item_stats.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"
#include "frame/rules/split.h"
#include "home/rules/progress.h"
#include "inventory/rules/equipment_slots.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/careers.h"

namespace game {
namespace {

constexpr std::string_view rarityMark = "⑩";
/// In place of a potion's amount: the effect has only a duration.
constexpr int noAmount = 9999;

// The position is the result, so the order of the words matters. An unknown word gives 0, the same
// as the first word, and the caller can't tell the two apart.
template <std::size_t Size>
int indexOf(const std::array<std::string_view, Size>& words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? 0 : static_cast<int>(found - words.begin());
}

/// "poison:100,3"
struct PotionEffect {
    // Without a colon, `find` gives npos: the whole text becomes the function, and npos + 1 wraps
    // to 0, so the whole text is split into values too.
    explicit PotionEffect(std::string_view text)
        : function(text.substr(0, text.find(':'))), values(split(text.substr(text.find(':') + 1), ",")) {}

    // Points into the text passed to the constructor, which must outlive this object.
    std::string_view function;
    std::vector<std::string_view> values;
};

std::string plainFigure(std::string_view written) {
    return Number(SDDataManager::getInteger(written)).ToString();
}

// A bonus of 20 turns a written 100 into 120 when `raised` is set, shown as "120(100)" with
// `showOrigin`. Without a bonus, or with an amount of 0, there are no brackets.
std::string potionFigure(std::string_view written, bool raised, bool showOrigin) {
    const int bonus = SDDataManager::getMgDmgPerc();
    int value = SDDataManager::getInteger(written);
    if (raised) value = roundToInt(static_cast<float>(value) * (static_cast<float>(bonus) / 100.0F + 1.0F));
    const std::string figure = Number(value).ToString();
    return showOrigin && bonus >= 1 && value != 0 ? cat(figure, "(", written, ")") : figure;
}

}  // namespace

// The names stand in the order of the enum's values; `at` throws for a kind outside the three.
std::string_view tableNameOf(EquipType kind) {
    constexpr std::array<std::string_view, 3> names = {"armor", "handheld", "stone"};
    return names.at(static_cast<int>(kind));
}

Row equipmentRow(EquipType kind, int id) {
    return SDDataManager::ReadFromCSV(tableNameOf(kind)).findById(id);
}

// A word's place in its list is its type number: "皮甲" gives 2 and "石中剑" gives 7. Moving a word
// changes the type of every item that uses it.
int equipTypeOf(EquipType kind, std::string_view word) {
    if (kind == EquipType::Armor) return indexOf<3>({"轻甲", "重甲", "皮甲"}, word);
    if (kind == EquipType::Stone) return indexOf<3>({"戒指", "Stone2", "Stone3"}, word);
    return indexOf<8>({"剑", "刀", "法杖", "弓", "手枪", "盾", "魔法球", "石中剑"}, word);
}

int equipFightForce(EquipType kind, int id) {
    const Row row = equipmentRow(kind, id);
    if (!row) return 0;
    // Level 1, then a division by 5 in whole numbers. With hp 100, str 50, mgDamage 31 and mp 20
    // the power is 100 + 100 + 15 + 20 = 235, and the result is 47.
    const int power = SDDataManager::getEquipPower(row.integer("hp"), row.integer("str"), row.integer("mgDamage"),
                                                   row.integer("mp"), 1);
    return power / 5;
}

std::string suitCareerText(EquipType kind, int type) {
    std::string careers;
    for (const auto career : restrictedCareers(kind, type)) {
        careers += cat(careers.empty() ? "" : " ", SDDataManager::getCareerStr(static_cast<int>(career)));
    }
    // Replaces the names gathered above, so it has to follow the loop.
    if (suitsEveryCareer(kind, type)) careers = T("ALL_CAREER");
    // Handhelds alone say that no career fits; for armor and stones an empty list leaves just the
    // prefix.
    if (careers.empty() && kind == EquipType::Handheld) careers = T("NONE");
    return T("SUIT_CAREER") + careers;
}

std::string equipEffectsText(const Row& row) {
    const BaseStats item = BaseStats::ofItem(row, 0);
    return SDDataManager::GetEquipDes(item.cri, item.criDmg, item.dodge, item.dmgReduction, item.dmgReflection,
                                      item.mgRate, item.hpRegenPerTurn);
}

// Each refine level adds the full base value: 50 stays 50 at level 0 and becomes 150 at level 2.
Number refinedStat(const Number& num, int upLv) {
    return num * static_cast<float>(upLv + 1);
}

std::string equipmentSprite(const Row& row) {
    return "Sprites/EquipImage/" + row["image"];
}

std::string potionSprite(int id) {
    return cat("Sprites/PotionImage/potion", id);
}

std::string materialSprite(int id) {
    return cat("Sprites/Material_assets/material", id);
}

namespace SDDataManager {

int getEquipPower(int HP, int STR, int MGDamage, int MP, int Lv) {
    return Lv * (HP + 2 * STR + MGDamage / 2 + MP);
}

std::string getEquipNameTranslation(std::string_view name) {
    std::string key;
    std::string marks;
    // Joining the pieces drops the "⑩" from the text key, and each piece adds one "※". A name
    // without a "⑩" is a single piece and still gets one.
    for (const std::string_view piece : split(name, rarityMark)) {
        key += piece;
        marks += "※";
    }
    return cat(T(key), " ", marks);
}

std::string GetEquipDes(int CRI, int CRIDmg, int DODGE, int DmgReduction, int DmgReflection, int MGRate,
                        const Number& HPRegenPerTurn) {
    std::string lines;
    // These two share a condition: a `CRI` of 5 with a `CRIDmg` of 0 gives both lines, the second
    // with a 0.
    if (CRI != 0 || CRIDmg != 0) lines += T("cri_DES", CRI) + T("criDamage_DES", CRIDmg);
    if (DODGE != 0) lines += T("dodge_DES", DODGE);
    if (DmgReduction != 0) lines += T("dmgReduction_DES", DmgReduction);
    if (DmgReflection != 0) lines += T("dmgReflection_DES", DmgReflection);
    if (MGRate != 0) lines += T("mgRate_DES", MGRate);
    if (HPRegenPerTurn != 0) lines += T("hpRegenPerTurn_DES", HPRegenPerTurn.ToString());
    return lines;
}

// Handles one effect, or two parted by "|"; more give an empty text. With a bonus of 20 and no
// original figures, "poison:100,3" fills the template with "120" and "3".
std::string GetPotionDes(std::string_view des, std::string_view specialStr, bool showOriginData) {
    const std::vector<std::string_view> parts = split(specialStr, "|");
    if (parts.size() > 2) return {};
    const PotionEffect first(parts.front());
    const std::string_view amount = first.values.front();
    // Of two effects, just the first value of each is used, and both are raised.
    if (parts.size() == 2) {
        const PotionEffect second(parts.back());
        return fillPlaceholders(des, {potionFigure(amount, true, showOriginData),
                                      potionFigure(second.values.front(), true, showOriginData)});
    }
    if (first.values.size() == 1) {
        return fillPlaceholders(des, {potionFigure(amount, first.function != "addHPPercentage", showOriginData)});
    }
    const std::string turns = plainFigure(first.values[1]);
    // Tested before the amount is formatted, so that 9999 is not raised and shown as if it were a
    // real figure. The template then gets the turns alone.
    if (getInteger(amount) == noAmount) return fillPlaceholders(des, {turns});
    const bool raised = first.function != "addDef" && first.function != "blind";
    return fillPlaceholders(des, {potionFigure(amount, raised, showOriginData), turns});
}

std::string getFiveRareKnightStoneDes(int materialId) {
    // Stones and knights are numbered in parallel, so the third stone belongs to the third knight.
    // A material outside that run maps to an id that `isSpecialKnight` turns away.
    const int knightId = firstSpecialKnightId + materialId - firstSummonStoneId;
    return isSpecialKnight(knightId) ? T(specialKnightNameKey(knightId) + "_STONE_DES") : "";
}

std::string getPotionNameById(int id) {
    // The row only proves that the id exists; the text key is made from the id, such as
    // "POTION_NAME_10078".
    return ReadFromCSV("potion").findById(id) ? T(cat("POTION_NAME_", id)) : "";
}

std::string getMaterialNameById(int id) {
    const Row row = ReadFromCSV("material").findById(id);
    return row ? T(row["name"]) : "";
}

Number getItemBuyPrice(std::string_view itemFileName, int id) {
    const Row row = ReadFromCSV(itemFileName).findById(id);
    return row ? row.number("buyPrice-gold") : Number::Zero;
}

int getForgeEquipRarityByProb() {
    // The five shares add up to 1, so raising one means lowering another.
    return getRandomRarityByProb(0.5F, 0.2F, 0.2F, 0.05F, 0.05F);
}

}  // namespace SDDataManager
}  // namespace game
