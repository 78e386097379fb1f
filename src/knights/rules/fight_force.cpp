/*
 * Computes fight force and the five-star counts. A knight's live figure is built anew on each
 * call: its stats with relic percentages, weighted and multiplied by its level, plus the table
 * values of its worn equipment, which the level does not multiply. The per-slot getters instead
 * return a number kept in the worn item's record, so the two need not agree.
 */
#include "knights/rules/fight_force.h"

#include <algorithm>

#include "home/rules/progress.h"
#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/basic_property.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "quests/rules/achievements.h"

namespace game::SDDataManager {
namespace {

// The weights shared by knights and equipment. HP 100, STR 30, magic damage 40 and MP 20 give (100
// + 60 + 20 + 20) / 10 = 20.
Number powerPerLevel(const Number& hp, const Number& str, const Number& mgDamage, const Number& mp) {
    return (hp + str * 2 + mgDamage / 2 + mp) / 10;
}

// Adds up the worn items first and weighs the sum once. An empty slot, an equipId of 0 or an id
// without a table row adds nothing.
Number equipmentPower(QVRHeroData& knight) {
    BaseStats total;
    for (const EquipSlot slot : equipSlots) {
        const auto& worn = slotRecord(knight, slot);
        const Row row = worn && worn->equipId != 0 ? equipmentRow(kindOf(slot), worn->equipId) : Row();
        if (!row) continue;
        // The same party percentages that addRelicEffect gives the knight's own stats: with 25
        // percent, 40 counts as 50.
        const auto raised = [&row](std::string_view column, int percent) {
            return row.number(column) * static_cast<float>(percent + 100) / 100;
        };
        total.hp += raised("hp", getHpPerc());
        total.str += raised("str", getStrPerc());
        total.mp += raised("mp", getMpPerc());
        total.mgDamage += raised("mgDamage", getMgDmgPerc());
    }
    return powerPerLevel(total.hp, total.str, total.mgDamage, total.mp);
}

// Nothing is computed here. A hashcode that no owned knight has gives 0 rather than an error.
int storedFightForce(int heroHashcode, EquipSlot slot) {
    const Knight knight = GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) return 0;
    const auto& worn = slotRecord(*knight, slot);
    return worn && worn->equipId != 0 ? worn->equipFightForce.get() : 0;
}

// Promoted knights, with more than maxPlainStars, are not counted.
int countFiveStarKnights(int fromLevel) {
    return static_cast<int>(std::ranges::count_if(GetHeroOwned(), [fromLevel](const Knight& knight) {
        return starsOf(*knight) == maxPlainStars && getLevelByExp(knight->n_exp.number()) >= fromLevel;
    }));
}

}  // namespace

// At level 5, a weighted sum of 20 per level gives 100.
Number getKnightPower(const Number& HP, const Number& STR, const Number& MGDamage, const Number& MP, int Lv) {
    return powerPerLevel(HP, STR, MGDamage, MP) * static_cast<float>(Lv);
}

// The relic effect must come after initHeroData, which overwrites the block.
Number getHeroWithEquipFightForce(int heroHashcode) {
    const Knight knight = GetHeroOwnedByHashcode(heroHashcode);
    StatBlock stats;
    stats.initHeroData(*knight);
    stats.addRelicEffect();
    const int level = getLevelByExp(knight->n_exp.number());
    Number total = getKnightPower(stats.HP, stats.STR, stats.MGDamage, stats.MP, level) + equipmentPower(*knight);
    // A larger total is not reported at all, rather than cut to the limit, and is still returned
    // in full. The test also keeps the conversion to int within range.
    if (total <= maxReportedFightForce) {
        addAchievementDataByType("ownKnightFightForce", Number::ConvertNumberToInt(total));
    }
    return total;
}

// A 0 in the team marks an empty place and must be skipped, since the call below needs an owned
// knight. Each member's figure is also reported to the achievements on the way.
Number GetHeroTeamFightForce() {
    Number total;
    for (const int hashcode : GetHeroTeam()) {
        if (hashcode != 0) total += getHeroWithEquipFightForce(hashcode);
    }
    return total;
}

int getHeroEquipedArmorFightForce(int heroHashcode) {
    return storedFightForce(heroHashcode, EquipSlot::Armor);
}

int getHeroEquipedMasterHandFightForce(int heroHashcode) {
    return storedFightForce(heroHashcode, EquipSlot::MasterHand);
}

int getHeroEquipedSlaveHandFightForce(int heroHashcode) {
    return storedFightForce(heroHashcode, EquipSlot::SlaveHand);
}

int getHeroEquipedStone1FightForce(int heroHashcode) {
    return storedFightForce(heroHashcode, EquipSlot::Stone1);
}

int getHeroEquipedStone2FightForce(int heroHashcode) {
    return storedFightForce(heroHashcode, EquipSlot::Stone2);
}

int getStar5KnightsNum() {
    return countFiveStarKnights(0);
}

// The level to reach is the cap for maxPlainStars, so only fully levelled knights count.
int getStar5MaxLvKnightsNum() {
    return countFiveStarKnights(getMaxLvByRarity(maxPlainStars));
}

// Rarity is looked up by id in the table of the item's kind; an id without a row counts as 0 and
// is left out.
int getStar5EquipmentsNum() {
    int count = 0;
    for (const EquipType kind : equipKinds) {
        for (const EquipStack& stack : ownedStacks(kind)) {
            if (getEquipStarNum(tableNameOf(kind), stack.id) == 5) ++count;
        }
    }
    return count;
}

int getEquipStarNum(std::string_view fileName, int id) {
    const Row row = ReadFromCSV(fileName).findById(id);
    return row ? row.integer("rarity") : 0;
}

}  // namespace game::SDDataManager
