// What the home scene does each time the player arrives: the daily and the one-time checks, and the free gems' timer.

#include <array>

#include "data/rules/player_time.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/device.h"
#include "frame/rules/notification_center.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/settings/setting_panel.h"
#include "home/rules/currencies.h"
#include "home/views/reborn/reborn_info.h"
#include "home/views/scene/home_scene.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "online/rules/time_manager.h"
#include "online/views/partner/back_controller.h"
#include "quests/rules/achievements.h"
#include "quests/views/activity/mana_gift.h"
#include "store/rules/ads_tickets.h"
#include "store/views/ads/ads_manager.h"
#include "store/views/offers/charge_gift.h"
#include "store/views/offers/double_coin_panel.h"

namespace game {
namespace {

using SDConstants::ChannelType;

bool onChannel(ChannelType channel) {
    return gameManager().channelType == channel;
}

// Pays first and shows the popup afterwards, so the gift does not depend on how the player closes
// the window. Both gifts are rolled before anything is added, because the same numbers go into the
// stock and into the popup's texts.
void giveSubscriberReward() {
    constexpr int gems = 30;
    constexpr int medals = 5;
    struct Gift {
        int id = world().random().range(10001, 10021);
        int count = world().random().range(20, 30);
    };
    const Gift first;
    const Gift second;

    gameManager().showPopoutHome = true;
    SDDataManager::addMaterial(first.id, first.count);
    SDDataManager::addMaterial(second.id, second.count);
    SDDataManager::addMedalNum(medals);
    SDDataManager::ChangeGem(gems);
    showMessage(cat(T("C7DiaHero2"), medals));
    SLPopoutController::CreateDailySubRewardPopoutAlert({.fileName = cat("material", first.id),
                                                         .equipName = SDDataManager::getMaterialNameById(first.id),
                                                         .fileName2 = cat("material", second.id),
                                                         .equipName2 = SDDataManager::getMaterialNameById(second.id),
                                                         .num1 = cat('X', gems),
                                                         .num2 = cat('X', first.count),
                                                         .num3 = cat('X', second.count)},
                                                        {.type = PopoutWindowAlertType::ConfrimOrCancel});
}

// Adds up the 500 gems for everybody and, once the fund is bought, the amount of each step whose
// state is 1. With steps 1 and 2 taken that is 500 + 400 + 300 = 1200; with the whole table taken,
// 2100.
int compensationGems() {
    constexpr int forEverybody = 500;
    constexpr std::array forFundSteps{0, 400, 300, 200, 100, 300, 200, 100, 0, 0, 0};
    int gems = forEverybody;
    if (!settings().fondPurchaseState) return gems;
    // The index runs over the table here, so `fondGotState` needs at least its 11 entries.
    for (int step = 0; step < std::ssize(forFundSteps); ++step) {
        if (settings().fondGotState[step] == 1) gems += forFundSteps[step];
    }
    return gems;
}

/// The offer returns at every arrival until it is confirmed.
void offerCompensation(BoolField QVRSettingData::* taken) {
    constexpr int aboveOtherPopouts = 990;
    // `taken` points to the settings member that remembers this offer, which lets the two channel
    // checks share the code with a flag each.
    if (settings().tut_deco == 0 || settings().*taken) return;
    gameManager().showPopoutHome = true;
    // Worked out once and captured by value, so the sum in the message is the sum paid, even if
    // the fund's states change while the popup is open.
    const int gems = compensationGems();
    SLPopoutController::CreatePopoutAlert({.message = T("CompensationNewVersion", gems),
                                           .sortingOrder = aboveOtherPopouts,
                                           .action = onConfirm([taken, gems] {
                                               settings().*taken = true;
                                               SDDataManager::ChangeGem(gems);
                                           }),
                                           .style = "con"});
}

}  // namespace

void SDHomeScene::start() {
    gameManager().isVQLogin = false;
    // Cleared before the checks below, some of which set it again when they open a popup; clearing
    // it later would wipe out their mark.
    gameManager().showPopoutHome = false;
    gameManager().isGaming = false;
    // A restored save reloads the scene under whatever was open.
    gameManager().isQuickSellItems = gameManager().isStrengthenEquip = false;
    world().time().scale = 1;
    logDebug(cat("Homescene Current Language:", languageName()));
    logDebug("YOUR ID:" + getUserUniqId());
    startRoutine(IEPlayMusic());

    refreshKindomName();
    checkWatchVideoBtn();
    checkGuideActiveSignState();
    refreshHomeInfo();
    rebornInfo->initRebornInfoPanel();
    NotificationCenter::DefaultCenter().AddObserver(*this, notifications::KnightsNumberChanged,
                                                    [this] { KnightsNumberChanged(); });

    checkUserSubscribeState();
    checkVersion();
    checkVeskarVersion();
    checkAllVersion();
    checkInteAds();
    refreshRedDots();
    checkLoginDays();
    refreshDoubleCoin();
    refreshStorePanel();
    chargeGift->initChargeGiftState();
    manaGift->initManaGiftPanel();
}

// While a countdown runs, takes the frame's time off and redraws the text. The frame that reaches
// zero writes its text first and then goes to showWatchAdsReady(), which wipes it and frees the
// button.
void SDHomeScene::update() {
    refreshHintArrows();
    fadeCutPlates();
    if (remainT < 0) return;
    remainT -= world().time().delta;
    watchAdsCDTimeText->setText(countdownText(remainT));
    if (remainT <= 0) showWatchAdsReady(true);
}

Routine SDHomeScene::IEPlayMusic() {
    co_await seconds(0.1F);
    sound().ChangeMusicTo("musicHomeScene");
}

// Compares the time since the last free gems with the wait. On the partner channel, 1 h 30 min
// since then leaves 7200 - 5400 = 1800 seconds, and from two hours on the button is ready.
// Elsewhere, a clock ten minutes behind the stored moment gives 600 + 600 = 1200 seconds.
void SDHomeScene::checkWatchVideoBtn() {
    const bool partner = onChannel(ChannelType::VESKAR);
    const float cooldown = partner ? 7'200 : 600;
    const TimeSpan since = SDDataManager::getMyCurrTime() - DateTime::parseMoment(settings().watchVideoFor5Gem);
    // Only the partner channel, whose gems need no video, makes the player wait; elsewhere only a clock set back does.
    const bool ready = since.days() > 0 || since.hours() > 1 || (!partner && since.minutes() >= 0);
    showWatchAdsReady(ready);
    // A ready button gets -1, which makes update() skip the countdown.
    remainT = ready ? -1 : cooldown - static_cast<float>(since.totalSeconds());
}

void SDHomeScene::showWatchAdsReady(bool ready) {
    watchAdsBtn->setInteractable(ready);
    watchAdsImage->setSprite(onChannel(ChannelType::VESKAR) ? "Store/gemPack/0" : "Store/adReward");
    watchAdsCDTimeText->setText("");
}

// Hides the badge until the state is known. Without the time manager's flag it ends there, and the
// speed mode and gold rate keep their former values. For a subscriber last checked more than one
// day ago, the check time is saved and the subscription resumed first, so the refresh at the end
// reads the state after that.
void SDHomeScene::checkUserSubscribeState() {
    VIP_FLAG->setActive(false);
    if (!HLTimeManager::Instance().flag) return;
    const int days = SDDataManager::GetDaysSinceLastSubStateCheck();
    logDebug(cat("Dovrel days since last check:", days));
    if (days > 1 && SDDataManager::GetSubscibeState()) {
        SDDataManager::SaveSubscribedCheckTime();
        SDDataManager::resumeSubscirbe();
    }
    refreshUserSubscribeState();
}

void SDHomeScene::refreshUserSubscribeState() {
    const bool subscribed = SDDataManager::GetSubscibeState();
    // The perks are granted only while the time manager's flag is set, but taken away without it:
    // a player who is not subscribed passes this line either way.
    if (subscribed && !HLTimeManager::Instance().flag) return;
    VIP_FLAG->setActive(subscribed);
    settings().isSpeed3ModeEnabled = subscribed;
    gameManager().goldRate = subscribed ? 2 : 1;
    if (subscribed && SDDataManager::GetDaysSinceLastDailyReward()) giveSubscriberReward();
}

void SDHomeScene::checkVersion() {
    constexpr std::string_view versionWithFreeSeats = "20180912";
    if (settings().tut_start_game == 0) return;
    TextField& version = settings().PlayerVersion;
    logDebug("PlayerVersion:" + version);
    // An empty version or the one named above goes on; any other ends here. Since the current
    // version is stored next, the seats are not opened again at later arrivals once it differs
    // from both.
    if (!version.empty() && version != versionWithFreeSeats) return;
    version = SDDataManager::getCurrVersion();
    for (int seat = 0; seat < SDConstants::maxKnightBattleNum; ++seat) settings().seatUnlocked[seat] = 1;
    settings().Set_seatUnlocked();
}

void SDHomeScene::checkVeskarVersion() {
    if (onChannel(ChannelType::VESKAR)) offerCompensation(&QVRSettingData::veskarNewVersion);
}

void SDHomeScene::checkAllVersion() {
    if (onChannel(ChannelType::DOVIVI) || onChannel(ChannelType::OFFICIAL)) {
        offerCompensation(&QVRSettingData::allNewVersion);
    }
}

void SDHomeScene::checkInteAds() {
    if (settings().tut_deco == 0) return;
    // This also sets `SkipAllAds` for a player who holds enough tickets.
    SDDataManager::changeAdsTicketsNum(0);
    if (settings().SkipAllAds != 0 || !gameManager().isShowInteAds || onChannel(ChannelType::DOVIVI)) return;
    // With the explanation already shown, the ad check comes at once. The first time, the flag is
    // set before the popup opens, and the check follows a confirmation by one second. The debug
    // switch also takes this way, and showInterstitialAds() then returns without an ad.
    if (gameManager().DEBUG_HIDE_ADS || settings().FirstTimeShowAdsExplain != 0) return showInterstitialAds();

    settings().FirstTimeShowAdsExplain = 1;
    if (onChannel(ChannelType::VESKAR)) return;
    SLPopoutController::CreateFirstAdsExplainPopoutAlert(
        {.message = T("ADS_EXPLAIN"), .action = onConfirm([this] { startRoutine(IEShowInterAdsWithDelay()); })});
}

Routine SDHomeScene::IEShowInterAdsWithDelay() {
    co_await seconds(1);
    showInterstitialAds();
}

// `battleTimes` decides: an ad is due when it stands at 0, 3, 6, 9 or 14, and past 14 none is due.
// A call that finds 4 shows nothing and moves the counter on to 5.
void SDHomeScene::showInterstitialAds() {
    constexpr std::array returnsWithAnAd{0, 3, 6, 9, 14};
    SDGameManager& manager = gameManager();
    if (onChannel(ChannelType::VESKAR) || manager.DEBUG_HIDE_ADS) return;
    if (std::ranges::count(returnsWithAnAd, manager.battleTimes) > 0) {
        // The one kind of reward that grants nothing.
        manager.type = SDConstants::AdsRewardType::Gem1000;
        if (manager.isOfficialFennroVersion) return;
        if (manager.useByteDance) return HLAdsInit::ALI_ShowVideoAds("");

        const auto& units = device().settings.keys.adUnits;
        const std::string unit = units.contains("interstitial") ? units.at("interstitial") : "";
        if (device().adMediation->couldShow(unit)) {
            device().adMediation->show(unit);
        } else {
            HLAdsInit::ALI_ShowInsertAds();
        }
    }
    ++manager.battleTimes;
}

// The date is stamped before anything else, so further arrivals on the same day stop at the first
// line and the login achievement grows by one a day. The sign-up panel opens by itself under the
// same limit, when `tut_deco` is exactly 1 and the sign-up is not done.
void SDHomeScene::checkLoginDays() {
    if (settings().lastLoginTime == todayText()) return;
    settings().lastLoginTime = todayText();
    SDDataManager::addAchievementDataByType("login", 1);
    if (settings().tut_deco != 1 || settings().SignUpDone != 0) return;
    gameManager().showPopoutHome = true;
    if (!gameManager().isHideToApple) signUpBtnTappped();
}

void SDHomeScene::refreshDoubleCoin() {
    doubleCoin->initDoubleCoinPanel();
}

void SDHomeScene::refreshStorePanel() {
    if (gameManager().isPartnerEdition()) gameManager().settingPanelVeskar = panel<HLSettingPanel>();
    HLAndroidBackController::Instance().isExiting = false;
}

void SDHomeScene::popOutMsg(const std::string& message) {
    SLPopoutController::CreatePopoutAlert({.message = message});
}

std::string SDHomeScene::getUserUniqId() {
    // Asked before the cache, so that a stored id is not given out once the player has signed out.
    if (!device().gameServices->isSignedIn()) return "";
    if (UserUniqId.empty()) UserUniqId = device().gameServices->playerId();
    return UserUniqId;
}

void SDHomeScene::clearDataBtnTapped() {
    SDDataManager::ResetDatas();
}

}  // namespace game
