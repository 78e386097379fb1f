#pragma once

#include <string_view>

#include "frame/rules/number.h"

// Fight force: one number that sums up a knight's strength.
namespace game::SDDataManager {

/// The achievement counter takes nothing larger.
inline constexpr int maxReportedFightForce = 1'000'000'000;

Number getKnightPower(const Number& HP, const Number& STR, const Number& MGDamage, const Number& MP, int Lv);

/// The knight must be owned. Its equipment counts unrefined. Reading it also reports it to the achievements.
Number getHeroWithEquipFightForce(int heroHashcode);
inline Number getFightForceByHashcode(int hashCode) {
    return getHeroWithEquipFightForce(hashCode);
}
Number GetHeroTeamFightForce();

// What was stored when the item was put on; 0 for an empty slot.
int getHeroEquipedArmorFightForce(int heroHashcode);
int getHeroEquipedMasterHandFightForce(int heroHashcode);
int getHeroEquipedSlaveHandFightForce(int heroHashcode);
int getHeroEquipedStone1FightForce(int heroHashcode);
int getHeroEquipedStone2FightForce(int heroHashcode);

// What a reincarnation rewards. Knights count with exactly five stars; equipment counts by stacks.
int getStar5KnightsNum();
int getStar5MaxLvKnightsNum();
int getStar5EquipmentsNum();
/// The rarity of the item `id` in the table `fileName`; 0 when it has no such row.
int getEquipStarNum(std::string_view fileName, int id);

}  // namespace game::SDDataManager
