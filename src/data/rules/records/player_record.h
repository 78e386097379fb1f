#pragma once

#include "data/rules/records/castle_records.h"
#include "data/rules/records/item_records.h"
#include "data/rules/records/knight_records.h"
#include "data/rules/records/quest_records.h"

namespace game {

/// The player's whole progress. Item "playerData". Fields that begin with n_ hold the digits of a `Number`.
struct QVRPlayerData final : IQVRData {
    QVR_RECORD(QVRPlayerData)

    QVR_FIELD(BoolField, rareKnight1Owned);
    QVR_FIELD(BoolField, rareKnight2Owned);
    QVR_FIELD(BoolField, rareKnight3Owned);
    QVR_FIELD(BoolField, rareKnight4Owned);
    QVR_FIELD(BoolField, rareKnight5Owned);
    QVR_FIELD(BoolField, refreshMainTarget);  // the main target is to become the one that mainTargetID names
    QVR_FIELD(BoolField, getShareReward);
    QVR_FIELD(BoolField, shareWechatMoments);
    QVR_FIELD(BoolField, shareWeibo);
    QVR_FIELD(BoolField, keepJob);  // the keep... tools: what survives a reincarnation
    QVR_FIELD(BoolField, keepForge);
    QVR_FIELD(BoolField, keepDeco);
    QVR_FIELD(BoolField, showChapterEndDia);  // the chapter-end dialog is due
    QVR_FIELD(BoolField, keepKnightsLv);
    QVR_FIELD(BoolField, keepCoin);
    QVR_FIELD(BoolField, upStarKey);

    QVR_FIELD(IntField, coin);       // gold of old integer saves; see n_coin
    QVR_FIELD(IntField, gem);        // changed through SDDataManager::ChangeGem
    QVR_FIELD(IntField, dimension);  // the generation: reincarnations and dimension-boss victories
    QVR_FIELD(IntField, maxPassLevel);
    QVR_FIELD(IntField, lastPassLevel);
    QVR_FIELD(IntField, handheldUnlockedNum);
    QVR_FIELD(IntField, potionUnlockedNum);
    QVR_FIELD(IntField, materialUnlockedNum);
    QVR_FIELD(IntField, armorUnlockedNum);
    QVR_FIELD(IntField, stoneUnlockedNum);
    QVR_FIELD(IntField, AdsTicketNum);
    QVR_FIELD(IntField, onlineTime);  // seconds
    QVR_FIELD(IntField, elfStone);    // of old integer saves; see n_elfStone
    QVR_FIELD(IntField, addHpPerc);
    QVR_FIELD(IntField, addStrPerc);
    QVR_FIELD(IntField, addMpPerc);
    QVR_FIELD(IntField, addMgDmgPerc);
    QVR_FIELD(IntField, addGoldPerc);
    QVR_FIELD(IntField, maxHutPassLevel);
    QVR_FIELD(IntField, maxMountainPassLv);
    QVR_FIELD(IntField, newBestLevel);
    QVR_FIELD(IntField, getCodeTimes);  // SMS code requests on the day lastGetCodeTimes
    QVR_FIELD(IntField, mainTargetID);
    QVR_FIELD(IntField, fixVariableBug);  // guards the copy of the old preference entries
    QVR_FIELD(IntField, playerChargeNum);
    QVR_FIELD(IntField, playerConsumeGemNum);
    QVR_FIELD(IntField, allBuffPerc);
    QVR_FIELD(IntField, unlockedChapter);
    QVR_FIELD(IntField, addKnightNum);  // roster extensions bought
    QVR_FIELD(IntField, sex);           // 0 not chosen, 1 male, 2 female
    QVR_FIELD(IntField, kingdomLv);

    QVR_FIELD(TextField, kingdomName);  // empty until the kingdom is founded
    QVR_FIELD(TextField, n_coin);
    QVR_FIELD(TextField, n_gem);  // unused, but part of the save
    QVR_FIELD(TextField, n_elfStone);
    QVR_FIELD(TextField, n_addHpPerc);           // unused, but part of the save
    QVR_FIELD(TextField, n_addStrPerc);          // unused, but part of the save
    QVR_FIELD(TextField, n_addMpPerc);           // unused, but part of the save
    QVR_FIELD(TextField, n_addMgDmgPerc);        // unused, but part of the save
    QVR_FIELD(TextField, n_addGoldPerc);         // unused, but part of the save
    QVR_FIELD(TextField, lastLoginPhoneNumber);  // empty when logged out
    QVR_FIELD(TextField, lastGetCodeTimes);
    QVR_FIELD(TextField, VQAccount);  // the partner account that owns this save
    QVR_FIELD(TextField, roleCreateUnixTime);
    QVR_FIELD(TextField, gemConsumEndTime);
    QVR_FIELD(TextField, manaGiftEndTime);
    QVR_FIELD(TextField, n_crystal);
    QVR_FIELD(TextField, n_medal);
    QVR_FIELD(TextField, n_essence);

    QVR_FIELD(ReferenceField<QVREmployeeTeamData>, employeeTeam);
    QVR_FIELD(ReferenceField<QVRLeagueData>, league);
    QVR_FIELD(ReferenceField<QVRDecorationData>, decorations);
    QVR_FIELD(ReferenceField<QVRDispatchData>, dispatch);
    QVR_FIELD(ReferenceField<QVRForgeData>, forge);
    QVR_FIELD(ReferenceField<QVRAchievementDataData>, achievementDatas);
    QVR_FIELD(ReferenceField<QVRTargetData>, mainTarget);
    QVR_FIELD(ReferenceField<QVRRelicData>, ride1);
    QVR_FIELD(ReferenceField<QVRRelicData>, ride2);
    QVR_FIELD(ReferenceField<QVRRelicData>, ride3);

    QVR_LIST(IntListField, heroesTeam);  // the hashCode in each battle seat, 0 when empty
    QVR_LIST(IntListField, firstTimePassLvReward);
    QVR_LIST(IntListField, firstTimeChargeStates);
    QVR_LIST(IntListField, templeSoldier);  // each temple list: six stat levels, then three skill levels
    QVR_LIST(IntListField, templeMage);
    QVR_LIST(IntListField, templePriest);
    QVR_LIST(IntListField, templeArcher);
    QVR_LIST(IntListField, templePaladin);
    QVR_LIST(IntListField, templeThief);
    QVR_LIST(IntListField, templeTramp);
    QVR_LIST(IntListField, templeElf);
    QVR_LIST(IntListField, templeAngel);
    QVR_LIST(IntListField, skillBuff);  // three skills for each career
    QVR_LIST(IntListField, bossKeys);
    QVR_LIST(IntListField, bossKeysUsed);

    QVR_LIST(RecordListField<QVRHeroData>, heroesOwned);
    QVR_LIST(RecordListField<QVRRelicData>, relics);
    QVR_LIST(RecordListField<QVRTargetData>, targets);      // the accepted council quests
    QVR_LIST(RecordListField<QVREmployerData>, employers);  // the hiring board
    QVR_LIST(RecordListField<QVRArmorData>, armors);
    QVR_LIST(RecordListField<QVRStoneData>, stones);
    QVR_LIST(RecordListField<QVRHandheldData>, handhelds);
    QVR_LIST(RecordListField<QVRHLMaterialData>, materials);
    QVR_LIST(RecordListField<QVRPotionData>, potions);
    QVR_LIST(RecordListField<QVRGoodData>, goods);  // the merchant's shelf
    QVR_LIST(RecordListField<QVRNpcData>, npcs);
    QVR_LIST(RecordListField<QVRAchievementData>, achievements);
    QVR_LIST(RecordListField<QVRJobsData>, jobs);
    QVR_LIST(RecordListField<QVREquipmentData>, equipments);  // every slot of every knight
    QVR_LIST(RecordListField<QVRStatueData>, statues);
};

}  // namespace game
