#pragma once

#include <string_view>
#include <vector>

#include "data/rules/data_manager.h"

// What the player owns, as stacks. Nothing here checks the bag's capacity or pays.
namespace game::SDDataManager {

// Equipment stacks merge when id, level and refine level (`upLv`) are all equal. Worn copies stay counted in them.
void addArmor(int id, int lv, int upLv, int type, int num);
void addHandheld(int id, int lv, int upLv, int type, int num);
void addStone(int id, int lv, int upLv, int type, int num);

// Take copies from the first stack with that id and refine level. A stack that runs out is removed.
void sellArmor(int id, int upLv, int num);
void sellHandheld(int id, int upLv, int num);
void sellStone(int id, int upLv, int num);

// Move one copy up by one refine level; nothing happens when none is owned.
void addArmorUpLv(int id, int originUpLv);
void addHandheldUpLv(int id, int originUpLv);
void addStoneUpLv(int id, int originUpLv);

RecordListField<QVRArmorData>& GetAllArmors();
RecordListField<QVRHandheldData>& GetAllHandHelds();
RecordListField<QVRStoneData>& GetAllStones();

// The smallest free record index of the kind, from 1.
int GetNewArmorIndex();
int GetNewHandheldIndex();
int GetNewStoneIndex();
int GetNewPotionIndex();

/// `canUseInGame` is set for the whole stack.
void addPotion(int potionId, bool canUseInGame, int num);
void consumePotion(int id, int num);
int getPotionNum(int id);
RecordListField<QVRPotionData>& getPotions();
std::vector<Record<QVRPotionData>> getPotionsCanUseInGame();
/// The permanent potions, four kinds in three strengths, have consecutive ids.
inline constexpr int firstPermanentPotionId = 10078;
inline constexpr int permanentPotionCount = 12;
/// Whether the potion may be offered this time: a permanent potion passes 3 times in 10, any other always.
bool showPermanetPotion(std::string_view id);

void addMaterial(int materialId, int num);
void consumeMaterial(int id, int num);
int getMaterialNum(int id);
RecordListField<QVRHLMaterialData>& getMaterials();

}  // namespace game::SDDataManager
