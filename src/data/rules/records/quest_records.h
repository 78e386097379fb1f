#pragma once

#include "data/rules/records/record.h"

namespace game {

/// A council member. Items "NPC1" to "NPC8".
struct QVRNpcData final : IQVRData {
    QVR_RECORD(QVRNpcData)

    QVR_FIELD(IntField, state);  // an NPCState
    QVR_FIELD(IntField, targetId);
};

/// The main target (item "mainTarget") or an accepted council quest (NPCID + 1 followed by "target").
struct QVRTargetData final : IQVRData {
    QVR_RECORD(QVRTargetData)

    QVR_FIELD(IntField, targetNum);  // progress
    QVR_FIELD(IntField, targetID);   // what the mission refers to
    QVR_FIELD(IntField, NPCID);      // index of the council member who gave it
    QVR_FIELD(IntField, id);         // the table row, 0 for none
    QVR_FIELD(TextField, targetType);
    QVR_FIELD(TextField, missionType);  // selects the counter that advances it
};

/// Item "achievement" + id.
struct QVRAchievementData final : IQVRData {
    QVR_RECORD(QVRAchievementData)

    QVR_FIELD(BoolField, isRewardReceived);
    QVR_FIELD(IntField, id);
};

/// The counters that achievements watch. Item "achievementData".
struct QVRAchievementDataData final : IQVRData {
    QVR_RECORD(QVRAchievementDataData)

    QVR_FIELD(IntField, login);
    QVR_FIELD(IntField, killEnemy);
    QVR_FIELD(IntField, killBoss);
    QVR_FIELD(IntField, forgeEquip);
    QVR_FIELD(IntField, forgePotion);
    QVR_FIELD(IntField, usePotion);
    QVR_FIELD(IntField, ownKnight);
    QVR_FIELD(IntField, ownKnightFightForce);
    QVR_FIELD(IntField, ownEquip);
    QVR_FIELD(IntField, finishTarget);
    QVR_FIELD(IntField, earnGold);
    QVR_FIELD(IntField, earnGem);
};

}  // namespace game
