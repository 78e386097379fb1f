/*
 * Keeps the accepted quests and the council slots in the player's record, and raises a quest's
 * count when the player does something it asks for. A quest is tied to its slot by NPCID, so a
 * slot is free exactly when getTarget finds nothing for it. Each event function names a mission
 * type, sometimes with a target, and countWhere adds to the quests that match. Nothing here
 * compares a count with the number needed; QuestSheet and isQuestDone do that from the table row.
 */
#include "quests/rules/quest_records.h"

#include <array>
#include <span>

namespace game::SDDataManager {
namespace {

constexpr int lastCouncilSlot = 2;

// Saves and tables hold these words, so the misspelt ones stay.
constexpr std::array careerWords = {"hireSoldier", "hireMage",  "hirePriest", "hireArcher", "hirePaladin",
                                    "hireThief",   "hireTramp", "hireElf",    "hireAngle"};
constexpr std::array weaponWords = {"forgeSword", "forgeKnife",  "forgeWand",     "forgeBow",
                                    "forgeGun",   "forgeShield", "forgeMagicBall"};

// An index outside the table gives an empty word instead of a read past its end: with nine
// careers, 8 gives "hireAngle" and 9 gives "".
std::string wordAt(std::span<const char* const> words, int index) {
    return index >= 0 && index < std::ssize(words) ? words[index] : "";
}

// Slots count from 0 but their keys from 1, so slot 0 is looked up as "NPC1".
Record<QVRNpcData> findNpc(int npcIndex) {
    const std::string key = "NPC" + std::to_string(npcIndex + 1);
    return getNpcs().find([&](const auto& npc) { return npc->Key == key; });
}

// The main target is a record of its own outside the list, so it needs its own call after the
// loop. The amount is added without a cap; whoever shows the progress has to limit it.
template <class Predicate>
void countWhere(int amount, Predicate matches) {
    const auto count = [&](QVRTargetData& quest) {
        if (matches(quest)) quest.targetNum += amount;
    };
    for (const auto& quest : getTargets()) count(*quest);
    count(*player().mainTarget);
}

// The record's missionType holds the "type" column of the quest's row, not the kind word inside
// its "mission" column; acceptQuest sets it so.
void countKind(std::string_view missionType) {
    countWhere(1, [&](const QVRTargetData& quest) { return quest.missionType == missionType; });
}

void countKind(std::string_view missionType, int targetId) {
    countWhere(
        1, [&](const QVRTargetData& quest) { return quest.missionType == missionType && quest.targetID == targetId; });
}

}  // namespace

RecordListField<QVRTargetData>& getTargets() {
    return player().targets;
}

Record<QVRTargetData> getTarget(int npcId) {
    return getTargets().find([npcId](const auto& quest) { return quest->NPCID == npcId; });
}

int getTargetProgressNum(int npcIndex) {
    const auto quest = getTarget(npcIndex);
    return quest ? quest->targetNum.get() : 0;
}

int getMainTargetProgressNum() {
    return player().mainTarget->targetNum;
}

bool checkIfNpcCanDispatchTarget(int npcId) {
    return !getTarget(npcId);
}

// In dimension 0 a single quest in slot 3 or above is enough to keep the guide unfinished; quests
// in slots 0 to 2 don't matter.
bool checkIfPlayerFinishGuideTarget() {
    if (player().dimension != 0) return true;
    return !getTargets().find([](const auto& quest) { return quest->NPCID > lastCouncilSlot; });
}

void addToTargetList(int id, std::string_view targetType, int targetId, std::string_view missionType, int NPCId) {
    // The record's key is made from the slot, not from the quest: slot 0 uses "1target". Two
    // quests in one slot would share a key, which is why acceptQuest checks that the slot is free
    // first.
    const auto quest = openRecord<QVRTargetData>(std::to_string(NPCId + 1) + "target");
    quest->id = id;
    quest->targetType = targetType;
    quest->targetID = targetId;
    quest->missionType = missionType;
    quest->NPCID = NPCId;
    quest->targetNum = 0;
    getTargets().push_back(quest);
    player().Set_targets();
}

void removeTargetFromTargetList(int npcId) {
    getTargets().remove(getTarget(npcId));
    player().Set_targets();
}

RecordListField<QVRNpcData>& getNpcs() {
    return player().npcs;
}

SDConstants::NPCState getNpcState(int npcIndex) {
    const auto npc = findNpc(npcIndex);
    return npc ? static_cast<SDConstants::NPCState>(npc->state.get()) : SDConstants::NPCState::Idle;
}

void setNpcState(int npcIndex, SDConstants::NPCState state) {
    if (const auto npc = findNpc(npcIndex)) npc->state = static_cast<int>(state);
}

void setNpcTargetId(int npcIndex, int targetId) {
    if (const auto npc = findNpc(npcIndex)) npc->targetId = targetId;
}

std::string getCareerHireType(int career) {
    return wordAt(careerWords, career);
}

std::string getTargetHandheldForgeType(int handheldType) {
    return wordAt(weaponWords, handheldType);
}

// One kill can advance quests of both sorts: enemy 4 adds 1 to those of type "enemyAll" and 1 to
// those of type "enemy" whose targetID is 4.
void addTargetkilledMonsterNum(int enemyId) {
    countKind("enemyAll");
    countKind("enemy", enemyId);
}

void addTargetkilledBossNum(int floor) {
    countKind("killBoss", floor);
}

void addTargetForgeNum(std::string_view kindWord, int n) {
    countWhere(
        n, [&](const QVRTargetData& quest) { return quest.missionType == "forge" && quest.targetType == kindWord; });
}

// The level must be equal, not just reached: a level 3 sword doesn't count for a quest that asks
// for level 2.
void addTargetForgeWeaponNum(int handheldType, int forgeLevel, int n) {
    const std::string weapon = getTargetHandheldForgeType(handheldType);
    countWhere(n, [&](const QVRTargetData& quest) {
        return quest.missionType == "forgeWeapon" && quest.targetType == weapon && quest.targetID == forgeLevel;
    });
}

void addTargetHireNum() {
    countKind("hire");
}

void addCareerHireNum(std::string_view careerWord) {
    // Both words are tested in one predicate, so a quest gains 1 at most per call, and a
    // "hireKnight" quest advances whatever the career.
    countWhere(1, [&](const QVRTargetData& quest) {
        return quest.missionType == careerWord || quest.missionType == "hireKnight";
    });
}

void addRarity3HireNum() {
    countKind("hireRarity");
}

void addTrainKnightNum() {
    countKind("trainKnight");
}

void addTargetBuyNum() {
    countKind("buy");
}

void addTargetCoucilTargetCompleteNum() {
    countKind("coucilTarget");
}

}  // namespace game::SDDataManager
