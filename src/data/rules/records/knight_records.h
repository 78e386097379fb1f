#pragma once

#include "data/rules/records/record.h"

namespace game {

/// One equipment slot of one knight. Item: the slot's key word followed by the knight's index.
struct QVREquipmentData final : IQVRData {
    QVR_RECORD(QVREquipmentData)

    QVR_FIELD(IntField, equipId);  // 0 when the slot is empty
    QVR_FIELD(IntField, equipLv);
    QVR_FIELD(IntField, equipType);
    QVR_FIELD(IntField, equipFightForce);
    QVR_FIELD(IntField, equipUpLv);  // refine level
};

/// An owned knight. Item "hero" + index.
struct QVRHeroData final : IQVRData {
    QVR_RECORD(QVRHeroData)

    QVR_FIELD(IntField, id);          // career, rarity and the seed of the base stats
    QVR_FIELD(IntField, lv);          // base star rarity
    QVR_FIELD(IntField, state);       // 0 idle, 1 battle team, 2 mine, 4 employee team
    QVR_FIELD(IntField, hashCode);    // how seats and teams refer to this knight
    QVR_FIELD(IntField, fightForce);  // from here to mgDamagePotionAdd: of old integer saves; see the n_ fields
    QVR_FIELD(IntField, hpPotionAdd);
    QVR_FIELD(IntField, strPotionAdd);
    QVR_FIELD(IntField, defPotionAdd);
    QVR_FIELD(IntField, mpPotionAdd);
    QVR_FIELD(IntField, exp);
    QVR_FIELD(IntField, mgDamagePotionAdd);
    QVR_FIELD(IntField, starNumUpgradeTimes);  // stars gained on top of lv
    QVR_FIELD(IntField, index);
    QVR_FIELD(IntField, wakeNum);

    QVR_FIELD(TextField, name);
    QVR_FIELD(TextField, n_exp);
    QVR_FIELD(TextField, n_fightForce);
    QVR_FIELD(TextField, n_hpPotionAdd);
    QVR_FIELD(TextField, n_strPotionAdd);
    QVR_FIELD(TextField, n_defPotionAdd);
    QVR_FIELD(TextField, n_mpPotionAdd);
    QVR_FIELD(TextField, n_mgDamagePotionAdd);

    QVR_FIELD(ReferenceField<QVREquipmentData>, equipedStone2);
    QVR_FIELD(ReferenceField<QVREquipmentData>, equipedStone1);
    QVR_FIELD(ReferenceField<QVREquipmentData>, equipedArmor);
    QVR_FIELD(ReferenceField<QVREquipmentData>, equipedSlaveHand);
    QVR_FIELD(ReferenceField<QVREquipmentData>, equipedMasterHand);
};

/// A slot of the hiring board. Items "Employer1" to "Employer9".
struct QVREmployerData final : IQVRData {
    QVR_RECORD(QVREmployerData)

    QVR_FIELD(BoolField, isHired);
    QVR_FIELD(IntField, employerId);  // the knight id on offer, 0 when empty
    QVR_FIELD(IntField, employerLv);
    QVR_FIELD(IntField, employerExp);  // of old integer saves; see n_employerExp
    QVR_FIELD(TextField, n_employerExp);
};

/// Roster and hire limits.
struct QVRLeagueData final : IQVRData {
    QVR_RECORD(QVRLeagueData)

    QVR_FIELD(IntField, maxKnightNum);  // roster places
    QVR_FIELD(IntField, maxDispatchNum);
    QVR_FIELD(IntField, maxKnightHireLevel);
    QVR_FIELD(IntField, unlockLvPaladin);  // hire level per career, 0 when locked
    QVR_FIELD(IntField, unlockLvArcher);
    QVR_FIELD(IntField, unlockLvPriest);
    QVR_FIELD(IntField, unlockLvMage);
    QVR_FIELD(IntField, unlockLvSoldier);
    QVR_FIELD(IntField, currentMineID);
    QVR_FIELD(IntField, unlockLvThief);
    QVR_FIELD(IntField, unlockLvTramp);
    QVR_FIELD(IntField, unlockLvAngel);
    QVR_FIELD(IntField, unlockLvElf);
};

}  // namespace game
