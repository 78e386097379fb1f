#pragma once

#include <string>
#include <string_view>

#include "data/rules/data_manager.h"

// Accepted quests, the council slots that hold them, and the counting of what the player does.
// Slots 0 to 2 are the council's; 3 to 7 hold the guide quests.
namespace game::SDDataManager {

RecordListField<QVRTargetData>& getTargets();
/// The first accepted quest of that slot, or an absent record.
Record<QVRTargetData> getTarget(int npcId);
int getTargetProgressNum(int npcIndex);
int getMainTargetProgressNum();
bool checkIfNpcCanDispatchTarget(int npcId);
/// True once no guide quest is left, and always after a reincarnation.
bool checkIfPlayerFinishGuideTarget();

void addToTargetList(int id, std::string_view targetType, int targetId, std::string_view missionType, int NPCId);
void removeTargetFromTargetList(int npcId);

RecordListField<QVRNpcData>& getNpcs();
/// A slot that does not exist is idle and ignores changes.
SDConstants::NPCState getNpcState(int npcIndex);
void setNpcState(int npcIndex, SDConstants::NPCState state);
void setNpcTargetId(int npcIndex, int targetId);

/// The mission words of a `CareerType` and of a `HandheldType`; empty for any other value.
std::string getCareerHireType(int career);
std::string getTargetHandheldForgeType(int handheldType);

// Each counts for every accepted quest that matches, and for the main target, also past what the quest needs.
void addTargetkilledMonsterNum(int enemyId);
void addTargetkilledBossNum(int floor);
/// `kindWord` is "armorAll", "handheldAll", "stoneAll" or "potionAll".
void addTargetForgeNum(std::string_view kindWord, int n);
void addTargetForgeWeaponNum(int handheldType, int forgeLevel, int n);
void addTargetHireNum();
void addCareerHireNum(std::string_view careerWord);
void addRarity3HireNum();
void addTrainKnightNum();
void addTargetBuyNum();
void addTargetCoucilTargetCompleteNum();

}  // namespace game::SDDataManager
