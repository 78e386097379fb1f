/*
 * Writes a knight's figures as text: four main stats on icon strips, and the remaining effects as
 * separate lines. `build` fills the four text references, so it has to run before `show`,
 * `showChange` or `clear`, which write through them.
 */
#include "knights/views/cards/stat_list.h"

#include "inventory/rules/item_stats.h"
#include "knights/rules/basic_property.h"

namespace game {

// The numbers themselves are compared, not their texts, and strictly: 120 → 120 and 120 → 90 both
// stay untinted.
std::string statChangeText(const Number& before, const Number& after) {
    const std::string next = after > before ? ui::tinted(after.ToString(), ui::colors::good) : after.ToString();
    return cat(before.ToString(), " → ", next);
}

void StatList::build(Node& root) {
    const auto list = ui::Box(root).asGrid(columns_, 6);
    hp = list.stat("hp", "StatHp", "Icons/hp");
    str = list.stat("str", "StatStr", "Icons/str");
    mgDamage = list.stat("mgDamage", "StatMgDamage", "Icons/mgDamage");
    mp = list.stat("mp", "StatMp", "Icons/mp");
}

void StatList::show(const StatBlock& stats) const {
    hp->setText(stats.HP.ToString());
    str->setText(stats.STR.ToString());
    mgDamage->setText(stats.MGDamage.ToString());
    mp->setText(stats.MP.ToString());
}

void StatList::showChange(const StatBlock& before, const StatBlock& after) const {
    hp->setText(statChangeText(before.HP, after.HP));
    str->setText(statChangeText(before.STR, after.STR));
    mgDamage->setText(statChangeText(before.MGDamage, after.MGDamage));
    mp->setText(statChangeText(before.MP, after.MP));
}

void StatList::clear() const {
    for (const auto& text : {hp, str, mgDamage, mp}) text->setText("");
}

std::string effectLines(const StatBlock& stats) {
    std::string lines = SDDataManager::GetEquipDes(stats.CRI, stats.CRIDmg, stats.DODGE, stats.DmgReduction,
                                                   stats.DmgReflection, stats.MGRate, stats.HPRegenPerTurn);
    // One break at most is cut, so "a\nb\n" becomes "a\nb". `ends_with` is false for an empty
    // text, which keeps `pop_back` off it.
    if (lines.ends_with('\n')) lines.pop_back();
    return lines;
}

}  // namespace game
