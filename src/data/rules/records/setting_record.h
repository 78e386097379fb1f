#pragma once

#include "data/rules/records/record.h"

namespace game {

/// Everything that is not progress: options, tutorial states, one-time offers, daily counters and their dates.
/// Item "settings". Most int fields are 0/1 states; dates are "yyyyMMdd" or "yyyyMMddHHmmss" on the local clock.
struct QVRSettingData final : IQVRData {
    QVR_RECORD(QVRSettingData)

    QVR_FIELD(BoolField, isMusicOn);
    QVR_FIELD(BoolField, isSoundEffectOn);
    QVR_FIELD(BoolField, isAutoBattle);
    QVR_FIELD(BoolField, isAutoHang);
    QVR_FIELD(BoolField, isSpeed3ModeEnabled);
    QVR_FIELD(BoolField, enableHapticTouch);
    QVR_FIELD(BoolField, enablePush);
    QVR_FIELD(BoolField, fondPurchaseState);  // the growth fund is bought
    QVR_FIELD(BoolField, veskarNewVersion);
    QVR_FIELD(BoolField, ChargeGiftGotState);
    QVR_FIELD(BoolField, show7DaysActivity);
    QVR_FIELD(BoolField, newFlagReplace);  // unused, but part of the save
    QVR_FIELD(BoolField, newFlagWake);     // unused, but part of the save
    QVR_FIELD(BoolField, giftCodeRedeemed1);
    QVR_FIELD(BoolField, allNewVersion);
    QVR_FIELD(BoolField, show7Days0524);
    QVR_FIELD(BoolField, newFlagSkillTample);  // unused, but part of the save
    QVR_FIELD(BoolField, showTutPhyMag);
    QVR_FIELD(BoolField, newFlagHire);  // unused, but part of the save
    QVR_FIELD(BoolField, fixDimensionBossBug);
    QVR_FIELD(BoolField, IsShowCrossTip);  // the reincarnation hint is due
    QVR_FIELD(BoolField, IsDebug);         // the hidden developer mode

    QVR_FIELD(IntField, battleSpeed);
    QVR_FIELD(IntField, WatchAdsSuccessNum);
    QVR_FIELD(IntField, reviveTimes);      // on the day lastReviveTime
    QVR_FIELD(IntField, doubleCoinTimes);  // on the day lastDoubleCoinTime
    QVR_FIELD(IntField, ForgeLockState);
    QVR_FIELD(IntField, tut_reborn_enter_congress);
    QVR_FIELD(IntField, mainMissionProgress);
    QVR_FIELD(IntField, LastMainCastleMaxLevel);
    QVR_FIELD(IntField, tut_jobs);
    QVR_FIELD(IntField, doubleCoinState);
    QVR_FIELD(IntField, tut_forge);
    QVR_FIELD(IntField, tut_hire);
    QVR_FIELD(IntField, RefreshEmployersOnce);
    QVR_FIELD(IntField, tut_introHUT);
    QVR_FIELD(IntField, tut_introMOUNTAIN);
    QVR_FIELD(IntField, EnterTimeHUT);       // on the day lastRefreshTimeHUT
    QVR_FIELD(IntField, EnterTimeMOUNTAIN);  // on the day lastRefreshTimeMOUNTAIN
    QVR_FIELD(IntField, firstTimePass100);
    QVR_FIELD(IntField, firstTimePass500);
    QVR_FIELD(IntField, tut_reborn);
    QVR_FIELD(IntField, tut_ending);
    QVR_FIELD(IntField, JobsLockState);
    QVR_FIELD(IntField, tut_deco);
    QVR_FIELD(IntField, ExchangeMaterialState);
    QVR_FIELD(IntField, StartAnimWatchTimes);
    QVR_FIELD(IntField, NoviceGift1Finish);
    QVR_FIELD(IntField, NoviceGift2Finish);
    QVR_FIELD(IntField, NoviceGift3Finish);
    QVR_FIELD(IntField, NoviceGift1Showed);
    QVR_FIELD(IntField, NoviceGift2Showed);
    QVR_FIELD(IntField, NoviceGift3Showed);
    QVR_FIELD(IntField, PushPermission);
    QVR_FIELD(IntField, PushNoti10);
    QVR_FIELD(IntField, PushNoti20);
    QVR_FIELD(IntField, signUpTimes);
    QVR_FIELD(IntField, showTrainReddot);
    QVR_FIELD(IntField, giftCodeRedeemed2);
    QVR_FIELD(IntField, giftCodeRedeemed3);
    QVR_FIELD(IntField, giftCodeRedeemed4);
    QVR_FIELD(IntField, giftCodeRedeemed5);
    QVR_FIELD(IntField, GetElfStoneCompensation);
    QVR_FIELD(IntField, openSceneAnimPlayed);
    QVR_FIELD(IntField, FirstTimeShowVersionContent201901);
    QVR_FIELD(IntField, battleTimes);
    QVR_FIELD(IntField, SignUpDone);
    QVR_FIELD(IntField, FixEquipIndexBug);
    QVR_FIELD(IntField, isBigNumberVersion);
    QVR_FIELD(IntField, fixEquipmentsBug);
    QVR_FIELD(IntField, isNewTargetVersion);
    QVR_FIELD(IntField, SkipAllAds);
    QVR_FIELD(IntField, isSubscibe);
    QVR_FIELD(IntField, VIPMonthCard);
    QVR_FIELD(IntField, Intro_Help);
    QVR_FIELD(IntField, autoBattleHint);
    QVR_FIELD(IntField, badgeHint);
    QVR_FIELD(IntField, tut_start_game);
    QVR_FIELD(IntField, first_time_fail_game);
    QVR_FIELD(IntField, speed3LeftTime);  // seconds
    QVR_FIELD(IntField, QuillmarchRateState);
    QVR_FIELD(IntField, FirstTimeShowRelicStore);
    QVR_FIELD(IntField, FirstTimeShowShare);
    QVR_FIELD(IntField, showDecoReddot);
    QVR_FIELD(IntField, FirstTimeShowAdsExplain);
    QVR_FIELD(IntField, allSignUpTimes);
    QVR_FIELD(IntField, getLevelGemNum);    // on the day lastGetGem10Time
    QVR_FIELD(IntField, lastBuySummonNum);  // on the day lastBuySummonTime
    QVR_FIELD(IntField, tut_house);
    QVR_FIELD(IntField, tut_altar);
    QVR_FIELD(IntField, RedeemVeskar1);
    QVR_FIELD(IntField, RedeemVeskar2);
    QVR_FIELD(IntField, RedeemVeskar3);
    QVR_FIELD(IntField, freeAdsTimes);     // on the day lastWatchFreeAdsTime
    QVR_FIELD(IntField, freeAdsTimes2);    // unused, but part of the save
    QVR_FIELD(IntField, allInputTimes);    // medal-hire energy inputs since its last free knight
    QVR_FIELD(IntField, onlineTimeToday);  // on the day lastRefreshTimeOnline

    QVR_FIELD(TextField, watchVideoFor5Gem);
    QVR_FIELD(TextField, randomGoodsRefreshTime);
    QVR_FIELD(TextField, missionRefreshTime);
    QVR_FIELD(TextField, HUTRefreshTime);
    QVR_FIELD(TextField, MOUNTAINRefreshTime);
    QVR_FIELD(TextField, lastDispatchCalculateTime);
    QVR_FIELD(TextField, doubleCoinStartTime);
    QVR_FIELD(TextField, employersRefreshTime);
    QVR_FIELD(TextField, knightDailyRefreshTime);
    QVR_FIELD(TextField, NoviceGift1StartTTime);
    QVR_FIELD(TextField, NoviceGift2StartTTime);
    QVR_FIELD(TextField, NoviceGift3StartTTime);
    QVR_FIELD(TextField, firstDaySignUpTime);
    QVR_FIELD(TextField, lastSubscribedWeeklyRewardTime);
    QVR_FIELD(TextField, SubscribeBuyTime);
    QVR_FIELD(TextField, lastReviveTime);
    QVR_FIELD(TextField, lastDoubleCoinTime);
    QVR_FIELD(TextField, PlayerVersion);
    QVR_FIELD(TextField, lastRefreshTimeMOUNTAIN);
    QVR_FIELD(TextField, lastRefreshTimeHUT);
    QVR_FIELD(TextField, goodsRefreshTime);
    QVR_FIELD(TextField, lastLoginTime);
    QVR_FIELD(TextField, lastSubTimeSaveStr);
    QVR_FIELD(TextField, lastSubscribedDailyRewardTime);
    QVR_FIELD(TextField, lastSubscribedWeeklyCheckTime);
    QVR_FIELD(TextField, lastSignUpTime);
    QVR_FIELD(TextField, lastGetDailyGem5Time);
    QVR_FIELD(TextField, lastGetDailyGiftTime);
    QVR_FIELD(TextField, lastGetGem10Time);
    QVR_FIELD(TextField, lastBonusSpeed5Time);
    QVR_FIELD(TextField, lastBuySummonTime);
    QVR_FIELD(TextField, lastSaleRefeshTime);
    QVR_FIELD(TextField, lastOpenStoreTime);
    QVR_FIELD(TextField, lastBuyStar5Time);
    QVR_FIELD(TextField, lastWatchFreeAdsTime);
    QVR_FIELD(TextField, lastWatchFreeAdsTime2);  // unused, but part of the save
    QVR_FIELD(TextField, lastGetDailyGem20Time);
    QVR_FIELD(TextField, lastInputTime);
    QVR_FIELD(TextField, lastRefreshTimeOnline);
    QVR_FIELD(TextField, DovIviGemTimer);  // start of the store's test period, as signed ticks

    QVR_LIST(ListField<bool>, newTuts);  // one-time feature hints already shown

    QVR_LIST(IntListField, AndroidAdsSum);
    QVR_LIST(IntListField, AndroidAdsGetState);
    QVR_LIST(IntListField, seatUnlocked);
    QVR_LIST(IntListField, fondGotState);
    QVR_LIST(IntListField, chargeGotState);
    QVR_LIST(IntListField, consumeGotState);
    QVR_LIST(IntListField, saleItemsBuyTimes);
    QVR_LIST(IntListField, onlineGotState);
    QVR_LIST(IntListField, newFlagState);

    QVR_LIST(ListField<std::string>, AndroidAdsGetTime);
};

}  // namespace game
