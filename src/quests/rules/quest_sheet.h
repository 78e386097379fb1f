#pragma once

#include <string>
#include <string_view>

#include "frame/rules/table.h"

namespace game {

/// Who reads a quest. An "items" mission is read live, and each of these knows the kinds of the one before it and
/// some more; a kind that it does not know stands at 0.
enum class QuestReader { Stock, Council, List, MainTarget };

/// The "mission" column of a quest: a kind word, what it refers to, and the number needed.
struct Mission {
    std::string kind;
    int id = 0;
    int need = 0;

    static Mission parse(std::string_view text);
};

/// A row of "target" or "mainTarget" as it stands now: its texts, its progress and what a claim would pay.
struct QuestSheet {
    std::string targetName;
    std::string targetType;
    Mission targetMission;
    std::string targetDes;
    std::string targetDialog;
    std::string targetDialogComplete;
    int targetBonusGoldNum = 0;
    int targetBonusGemNum = 0;
    int targetCurrentNum = 0;
    int targetReqNum = 0;
    bool isMissionDone = false;
    bool canBeCancel = false;
    bool isMainMission = false;

    /// `counted` is the progress in the quest's record.
    void readQuest(const Row& row, QuestReader reader, int counted);

    int getTagetReqId() const { return targetMission.id; }
    int getTagetReqNum() const { return targetMission.need; }
    /// What stands for "{0}" in a quest's texts.
    static std::string getTagetReqName(int id, std::string_view kind, QuestReader reader);
    /// "3/5", never past the need.
    std::string progressCount() const;
    std::string progressText() const;
    float progressFraction() const;

    void payReward() const;
    void checkIfConsumeItem() const;
    /// Ends the slot's quest: it is counted, takes its items and pays.
    void claimQuest(int npcId) const;
};

/// The row of table "target"; absent when there is none.
Row questRow(int id);
bool isQuestDone(int id, int npcId, QuestReader reader);
/// Puts a row of "target" on the accepted list. Does nothing without such a row, or when the slot holds a quest.
void acceptQuest(int npcId, int id);
/// Takes the slot's quest off the list, and leaves the slot idle.
void dropQuest(int npcId);

int getKnightPowerOverXNum(int x);
int getKnightLevelOverXNum(int x);
int getKnightStarNumOverXNum(int x);

}  // namespace game
