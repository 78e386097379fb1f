#pragma once

#include "data/rules/records/record.h"

namespace game {

/// The levels of the buildings.
struct QVRDecorationData final : IQVRData {
    QVR_RECORD(QVRDecorationData)

    QVR_FIELD(IntField, WallLv);
    QVR_FIELD(IntField, GardenLv);
    QVR_FIELD(IntField, CongressHallLv);
    QVR_FIELD(IntField, KnightResidenceLv);
    QVR_FIELD(IntField, KnightRestaurantLv);
    QVR_FIELD(IntField, AltarLv);
    QVR_FIELD(IntField, StableLv);
    QVR_FIELD(IntField, UtilityRoomLv);
    QVR_FIELD(IntField, MageHallLv);
    QVR_FIELD(IntField, TheaterLv);
    QVR_FIELD(IntField, MainCastleExp);
};

/// The mines and what they have yielded.
struct QVRDispatchData final : IQVRData {
    QVR_RECORD(QVRDispatchData)

    QVR_FIELD(IntField, WoodMineLv);
    QVR_FIELD(IntField, StoneMineLv);
    QVR_FIELD(IntField, CopperMineLv);
    QVR_FIELD(IntField, WoodNum);
    QVR_FIELD(IntField, StoneNum);
    QVR_FIELD(IntField, CopperNum);
};

/// The forge's level follows from its experience.
struct QVRForgeData final : IQVRData {
    QVR_RECORD(QVRForgeData)

    QVR_FIELD(IntField, forgeExp);
};

/// A gold job. Items "Jobs1" to "Jobs6".
struct QVRJobsData final : IQVRData {
    QVR_RECORD(QVRJobsData)

    QVR_FIELD(IntField, jobUnlockLv);  // 0 when locked
    QVR_FIELD(IntField, goldCurrNum);  // of old integer saves; see n_goldCurrNum
    QVR_FIELD(TextField, goldAddStartTime);
    QVR_FIELD(TextField, n_goldCurrNum);
};

/// A relic (items "Relic0" to "Relic49") or a ride ("RelicRide1" to "RelicRide3").
struct QVRRelicData final : IQVRData {
    QVR_RECORD(QVRRelicData)

    QVR_FIELD(BoolField, isOwned);
    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, upLv);
};

/// Items "Statue0" (the big one) to "Statue9".
struct QVRStatueData final : IQVRData {
    QVR_RECORD(QVRStatueData)

    QVR_FIELD(BoolField, isUnlocked);
    QVR_FIELD(BoolField, specialType);  // which of a small statue's two effects is active
    QVR_FIELD(IntField, upLv);
    QVR_FIELD(IntField, index);
};

/// The hashCode of the knight in each place, 0 when empty.
struct QVREmployeeTeamData final : IQVRData {
    QVR_RECORD(QVREmployeeTeamData)

    QVR_FIELD(IntField, employee1Hashcode);
    QVR_FIELD(IntField, employee2Hashcode);
    QVR_FIELD(IntField, employee3Hashcode);
};

/// The three places of a mine's team: the hashCode of the knight in each, 0 when empty.
struct MineTeamData : IQVRData {
    QVR_FIELD(IntField, knight1Hashcode);
    QVR_FIELD(IntField, knight2Hashcode);
    QVR_FIELD(IntField, knight3Hashcode);

protected:
    using IQVRData::IQVRData;
};

struct QVRWoodTeamData final : MineTeamData {
    QVR_RECORD(QVRWoodTeamData)
};

struct QVRStoneTeamData final : MineTeamData {
    QVR_RECORD(QVRStoneTeamData)
};

struct QVRCopperTeamData final : MineTeamData {
    QVR_RECORD(QVRCopperTeamData)
};

}  // namespace game
