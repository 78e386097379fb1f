#pragma once

#include "data/rules/records/record.h"

namespace game {

/// A stack of unequipped armour. Item "armor" + index; upLv is the refine level.
struct QVRArmorData final : IQVRData {
    QVR_RECORD(QVRArmorData)

    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, lv);
    QVR_FIELD(IntField, num);
    QVR_FIELD(IntField, armorType);
    QVR_FIELD(IntField, index);
    QVR_FIELD(IntField, upLv);
};

/// A stack of unequipped handhelds. Item "handheld" + index.
struct QVRHandheldData final : IQVRData {
    QVR_RECORD(QVRHandheldData)

    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, lv);
    QVR_FIELD(IntField, num);
    QVR_FIELD(IntField, handheldType);
    QVR_FIELD(IntField, index);
    QVR_FIELD(IntField, upLv);
};

/// A stack of unequipped stones. Item "stone" + index.
struct QVRStoneData final : IQVRData {
    QVR_RECORD(QVRStoneData)

    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, lv);
    QVR_FIELD(IntField, num);
    QVR_FIELD(IntField, stoneType);
    QVR_FIELD(IntField, index);
    QVR_FIELD(IntField, upLv);
};

/// A stack of potions. Item "Potion" + index.
struct QVRPotionData final : IQVRData {
    QVR_RECORD(QVRPotionData)

    QVR_FIELD(BoolField, canUseInGame);
    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, num);
    QVR_FIELD(IntField, index);
};

/// A stack of one material. Item "Material" + id.
struct QVRHLMaterialData final : IQVRData {
    QVR_RECORD(QVRHLMaterialData)

    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, num);
};

/// A slot of the merchant's shop. Items "Good1" to "Good14".
struct QVRGoodData final : IQVRData {
    QVR_RECORD(QVRGoodData)

    QVR_FIELD(BoolField, isSold);
    QVR_FIELD(IntField, id);
    QVR_FIELD(IntField, goodType);
};

}  // namespace game
