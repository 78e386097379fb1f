/*
 * Copies old preference entries into the settings record, field by field. Single values and
 * numbered lists each have a helper, and both look entries up by the field's own name. The
 * fallback decides whether an entry is read as a number or as text, and also what a missing entry
 * yields. The fields are therefore grouped by type and by fallback.
 */
#include "data/rules/data_manager.h"
#include "data/rules/repairs.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"

// Each old preference entry has the name of the settings field that took its place.
namespace game::SDDataManager {
namespace {

// A list was stored as ten separate entries, with the indices 0 to 9 added to its name.
constexpr int listLength = 10;
constexpr int firstMainMission = 12001;

int readEntry(std::string_view key, int fallback) {
    return device().preferences.getInt(key, fallback);
}

// Chosen over the integer version when the fallback is text, such as the version code.
std::string readEntry(std::string_view key, std::string_view fallback) {
    return device().preferences.getString(key, fallback);
}

template <class Field, class Fallback>
void copyEntries(std::initializer_list<Field*> fields, Fallback fallback) {
    // The field's name is the lookup key, so renaming a field would lose its old entry. The fields
    // in one call must share a type, since Field is deduced from the whole braced list.
    for (Field* field : fields) *field = readEntry(field->name, fallback);
}

template <class T, class Fallback>
void copyList(ListField<T>& list, Fallback fallback) {
    // Cleared first, so that a repeated run again ends with ten elements instead of appending ten
    // more.
    list.clear();
    for (int i = 0; i < listLength; ++i) list.push_back(readEntry(list.name + std::to_string(i), fallback));
    // The elements are pushed into the list in memory, then written back to the record once at the
    // end.
    list.writeBack();
}

}  // namespace

// Overwrites the settings without looking at their present values: where the old entry is missing,
// the field gets the fallback. A setting changed since then would be lost by another run, apart
// from a non-zero isBigNumberVersion.
void fixSomeVariableBug() {
    QVRSettingData& s = settings();
    // clang-format off
    copyEntries({&s.WatchAdsSuccessNum, &s.reviveTimes, &s.doubleCoinTimes, &s.ForgeLockState,
                 &s.tut_reborn_enter_congress, &s.LastMainCastleMaxLevel, &s.tut_jobs, &s.doubleCoinState,
                 &s.tut_forge, &s.tut_hire, &s.RefreshEmployersOnce, &s.tut_introHUT, &s.tut_introMOUNTAIN,
                 &s.EnterTimeHUT, &s.EnterTimeMOUNTAIN, &s.firstTimePass100, &s.firstTimePass500, &s.tut_reborn,
                 &s.tut_ending, &s.JobsLockState, &s.tut_deco, &s.ExchangeMaterialState, &s.StartAnimWatchTimes,
                 &s.NoviceGift1Finish, &s.NoviceGift2Finish, &s.NoviceGift3Finish, &s.NoviceGift1Showed,
                 &s.NoviceGift2Showed, &s.NoviceGift3Showed, &s.PushPermission, &s.PushNoti10, &s.PushNoti20,
                 &s.signUpTimes, &s.showTrainReddot, &s.giftCodeRedeemed2, &s.giftCodeRedeemed5, &s.giftCodeRedeemed4,
                 &s.giftCodeRedeemed3, &s.GetElfStoneCompensation, &s.openSceneAnimPlayed,
                 &s.FirstTimeShowVersionContent201901, &s.battleTimes, &s.SignUpDone, &s.FixEquipIndexBug,
                 &s.fixEquipmentsBug, &s.isNewTargetVersion, &s.SkipAllAds, &s.isSubscibe, &s.VIPMonthCard,
                 &s.Intro_Help, &s.autoBattleHint, &s.badgeHint, &s.tut_start_game, &s.first_time_fail_game,
                 &s.speed3LeftTime, &s.QuillmarchRateState, &s.FirstTimeShowRelicStore, &s.FirstTimeShowShare,
                 &s.showDecoReddot, &s.FirstTimeShowAdsExplain}, 0);
    // These fields hold days, so a missing entry becomes the day that stands for never, not 0.
    copyEntries({&s.randomGoodsRefreshTime, &s.HUTRefreshTime, &s.MOUNTAINRefreshTime, &s.knightDailyRefreshTime,
                 &s.firstDaySignUpTime, &s.lastSubscribedWeeklyRewardTime, &s.SubscribeBuyTime, &s.lastReviveTime,
                 &s.lastDoubleCoinTime, &s.lastRefreshTimeMOUNTAIN, &s.lastRefreshTimeHUT, &s.goodsRefreshTime,
                 &s.lastLoginTime, &s.lastSubTimeSaveStr, &s.lastSubscribedDailyRewardTime,
                 &s.lastSubscribedWeeklyCheckTime}, DateTime::neverDay);
    // These hold moments, which have a never value of their own.
    copyEntries({&s.watchVideoFor5Gem, &s.missionRefreshTime, &s.lastDispatchCalculateTime, &s.doubleCoinStartTime,
                 &s.employersRefreshTime, &s.NoviceGift1StartTTime, &s.NoviceGift2StartTTime,
                 &s.NoviceGift3StartTTime}, DateTime::neverMoment);
    // clang-format on
    copyEntries({&s.mainMissionProgress}, firstMainMission);
    // Without an old entry, the player counts as being on the current version code.
    copyEntries({&s.PlayerVersion}, SDConstants::CURR_VERSION_CODE);
    // Read only while the field is still 0; otherwise a missing entry would reset a flag that is
    // already set.
    if (s.isBigNumberVersion == 0) copyEntries({&s.isBigNumberVersion}, 0);

    copyList(s.AndroidAdsSum, 0);
    // The fallback fills each missing element separately, so a partly stored list keeps the
    // entries it has.
    copyList(s.AndroidAdsGetTime, DateTime::neverDay);
    copyList(s.AndroidAdsGetState, 0);
    copyList(s.seatUnlocked, 0);
}

}  // namespace game::SDDataManager
