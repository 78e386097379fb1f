/*
 * Runs the cloud save of the account page: login state, upload, and a download in two steps, first
 * the offer with the time of the cloud copy, then the restore. Taps start routines that put up the
 * loading cover, wait for the backend and end in a message or in `fail`. `lastUploadTime` links
 * the two download steps: it is filled once the daily limit has been checked and emptied when the
 * cloud copy, the count or the account changes. On the iOS channel another component fills the
 * account tab, so `accountPage` is empty there and is tested before use.
 */
#include "online/views/account/save_manager.h"

#include "data/rules/data_manager.h"
#include "data/rules/store/save_files.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/count_down.h"
#include "online/rules/backend_requests.h"
#include "online/rules/cloud_copy.h"
#include "online/rules/host.h"
#include "online/views/account/account_page.h"
#include "online/views/account/game_center_save.h"
#include "online/views/download_alerts.h"
#include "online/views/loading_cover.h"
#include "quests/views/badges/badges.h"
#include "store/rules/veskar_pay.h"

namespace game {
namespace {

// Counted in the cloud record and not on the device, so the limit follows the account.
constexpr int downloadsPerDay = 2;

std::string downloadDay() {
    return DateTime::now().format("yyyy-MM-dd");
}

// Records the moment first, as `initState` sets the button from it.
void startCooldown(HLCountDown& button) {
    button.saveRefreshTime();
    button.initState();
}

}  // namespace

// Returns the manager that exists, or adds one to the active scene. Callers ask anew each time
// instead of keeping the reference.
HLSaveManager& saveManager() {
    HLSaveManager* existing = findPanel<HLSaveManager>();
    return existing ? *existing : world().scenes().active().addChild("HLSaveManager").add<HLSaveManager>();
}

// Builds both pages and returns the basic one for the caller to fill. The account page starts
// hidden.
ui::Box HLSaveManager::buildTabs(ui::Box page) {
    tabs_ = page.tabs("tabs", {{"basicTab", "BasicSettings"}, {"accountTab", "AccountSettings"}},
                      [this](int index) { showTab(index == 1); });
    const auto pages = page.stack().grow();
    const auto basic = pages.column().into(basicPage_);
    const auto account = pages.column().hidden().into(accountPanel_);
    if (isChannel(SDConstants::ChannelType::IOS)) {
        node().add<HLLeanCloudManager>().buildPage(account);
    } else {
        accountPage = account.add<AccountPage>("account");
        // Two badges for the same news: one on the account tab, which is the last one, and one on
        // the invite button inside it.
        for (Node* holder : {&tabs_->buttons.back()->node(), &accountPage->inviteCD->node()}) {
            inviteRedDots.emplace_back(holder->add<HLReddotInvite>());
        }
    }
    return basic;
}

// The login state is applied before the invite switch is known; `IEReadInviteSwitch` applies it
// again when the answer is there.
void HLSaveManager::start() {
    device().backend->setRequestLog([](const std::string& line) { logDebug(line); });
    checkUserLogInState();
    startRoutine(IEReadInviteSwitch());
}

void HLSaveManager::showTab(bool account) {
    showSavePanel = account;
    tabs_->select(account ? 1 : 0);
    basicPage_->setActive(!account);
    accountPanel_->setActive(account);
    checkUserLogInState();
}

bool HLSaveManager::isPlayerLogin() const {
    return isDebugAccount || !getUserUniqId().empty();
}

// The id under which the cloud record is kept. The debug account goes before everything else, then
// the partner's user id, then the verified phone number; an empty result means logged out.
std::string HLSaveManager::getUserUniqId() const {
    if (isDebugAccount) return device().settings.keys.developerId;
    if (gameManager().isPartnerEdition()) return HLVeskarPay::Instance().p_userId;
    return player().lastLoginPhoneNumber;
}

// Brings the page in line with the current id. It can be called at any time and is called after
// whatever may change the login, the tab or the invite switch.
void HLSaveManager::checkUserLogInState() {
    if (!accountPage) return;
    const bool loggedIn = isPlayerLogin();
    accountPage->loginBtn->setActive(!loggedIn);
    accountPage->accountBtn->setActive(loggedIn);
    accountPage->accountText->setText(loggedIn ? getUserUniqId() : T("NotLoggedIn"));
    accountPage->inviteCD->refreshBtnState(loggedIn && inviteOpenState != false);
    for (const Ref<HLCountDown>& button : {accountPage->uploadCD, accountPage->downloadCD}) {
        if (loggedIn) {
            button->initState();
        } else {
            // A countdown that ran on would enable the button at its end.
            button->remainT = -1;
            button->refreshBtnState(false);
        }
    }
}

bool HLSaveManager::requireLogin() const {
    if (!isPlayerLogin()) popOutMsg(T("NOT_LOGIN"));
    return isPlayerLogin();
}

void HLSaveManager::uploadBtnTapped() {
    askToConfirm(T("uploadHint", device().settings.version) + T("UPLOAD_DATA_HINT"), [this] {
        // The login is tested after the confirmation, so a player who is logged out still sees the
        // question first.
        if (requireLogin()) startRoutine(IEUpload());
    });
}

Routine HLSaveManager::IEUpload() {
    showLoading("ac_uploading");
    // `CloudCopy::IEUpload` reports through these two flags; they are shared so that they last
    // while the routine waits. The second one tells a missing answer from a refusal.
    const auto succeeded = std::make_shared<bool>(false);
    const auto unanswered = std::make_shared<bool>(false);
    co_await CloudCopy::IEUpload(getUserUniqId(), CloudCopy::Form::Account, succeeded, unanswered);
    *succeeded ? uploaded() : fail(*unanswered);
}

void HLSaveManager::uploaded() {
    hideLoading();
    // The known time is that of the copy just replaced, so the next download has to ask again.
    lastUploadTime.clear();
    if (accountPage) startCooldown(*accountPage->uploadCD);
    popOutMsg(T("UPLOAD_DATA_SUCCESS_HINT"));
}

void HLSaveManager::downloladBtnTapped() {
    if (!requireLogin()) return;
    // Runs on each tap by a logged-in player, before the cloud is asked and before the player has
    // agreed to a download.
    QVRDataManager::SaveDownloadingBackup();
    showLoading("ac_downloading");
    startRoutine(checkLastUploadDataTime());
}

Routine HLSaveManager::checkLastUploadDataTime() {
    // A known time means that the limit has been checked and no download counted since, so the
    // offer is repeated without a query.
    if (!lastUploadTime.empty()) co_return offerDownload();

    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (query.started() && query.failed()) co_return fail(query.unanswered());
    if (!CloudCopy::holdsSave(query.object())) {
        hideLoading();
        SLPopoutController::CreatePopoutAlert({.title = T("ac_NoDataTitle"),
                                               .message = T("ac_NoDataMsg"),
                                               .type = PopoutWindowAlertType::ConfrimOrCancel,
                                               .style = "con"});
        co_return;
    }

    platform::BackendObject& cloud = *query.object();
    const int downloads = cloud.getInt("downloadTimes");
    const bool countedToday = cloud.getText("lastDownloadTime") == downloadDay();
    // With a limit of 2, one download today lets another through, and two are refused. A count
    // from another day does not refuse anything.
    if (countedToday && downloads >= downloadsPerDay) {
        hideLoading();
        co_return popOutMsg(T("一天只能同步两次数据"));
    }
    // A count of 2 from yesterday is saved as 0 under today's date. A count that is already 0
    // needs no write, because the download stores the date itself.
    if (!countedToday && downloads > 0) {
        cloud.set("downloadTimes", 0);
        cloud.set("lastDownloadTime", downloadDay());
        const CloudRequest reset = CloudRequest::save(cloud);
        co_await reset.answered();
        if (!reset.succeeded()) co_return fail(reset.unanswered());
    }
    // Kept only after the limit has been passed, which is what lets the shortcut at the top skip
    // the test.
    lastUploadTime = CloudCopy::updateTimeText(cloud);
    offerDownload();
}

void HLSaveManager::offerDownload() {
    hideLoading();
    askToConfirm(fillPlaceholders(T("ac_data_updateTime") + "\n" + T("ac_data_updateTime2"), {lastUploadTime}),
                 [this] { startRoutine(IEDownload()); });
}

// Fetches the record again, since the player may have taken a while to confirm and the copy could
// have been replaced.
Routine HLSaveManager::IEDownload() {
    showLoading("ac_downloading");
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (!CloudCopy::holdsSave(query.object())) co_return fail(query.unanswered());

    platform::BackendObject& cloud = *query.object();
    versionCloud = cloud.getText("version");
    // Both tests come before the count, so a save that this game cannot take does not use up one
    // of the day's downloads.
    if (CloudCopy::isFromNewerGame(cloud)) co_return refuseNewerSave(versionCloud, [] { fail(); });
    if (!CloudCopy::isReadable(cloud)) co_return fail();

    // Counted and saved before anything is restored: if the count cannot be stored, the local save
    // stays untouched. A restore that fails afterwards has still been counted.
    cloud.set("downloadTimes", cloud.getInt("downloadTimes") + 1);
    cloud.set("lastDownloadTime", downloadDay());
    const CloudRequest counting = CloudRequest::save(cloud);
    co_await counting.answered();
    if (!counting.succeeded()) co_return fail(counting.unanswered());

    lastUploadTime.clear();
    savePlayerPrefsData(cloud);
}

void HLSaveManager::savePlayerPrefsData(const platform::BackendObject& cloud) {
    if (!CloudCopy::restoreSaveAndSettings(cloud)) return fail();
    // Started after the restore has worked and before the announcement, which ends the game.
    if (accountPage) startCooldown(*accountPage->downloadCD);
    announceDownloadAndQuit();
}

void HLSaveManager::showLoading(std::string_view textKey) {
    panel<LoadingCover>().show(textKey);
}

void HLSaveManager::hideLoading() {
    panel<LoadingCover>().hide();
}

void HLSaveManager::popOutMsg(const std::string& message) {
    gameManager().createHintPopout(message);
}

// The common end of the routines that did not succeed. Without an argument it stands for a
// definite failure.
void HLSaveManager::fail(bool unanswered) {
    // The backend may have done what it was asked, so no failure is claimed; the player can try again.
    if (unanswered) return;
    hideLoading();
    popOutMsg(T("OP_FAIL"));
}

void HLSaveManager::testUpload() {
    startRoutine(IETestUpload());
}

// Saves a small sample record directly, without `CloudCopy`, and ends in the same two ways as a
// real upload, cooldown included.
Routine HLSaveManager::IETestUpload() {
    platform::BackendObject sample("gameData");
    sample.set("userName", TEST_USER_UPLAD_NAME);
    sample.set("coin", 20);
    sample.set("gem", 123456);
    const CloudRequest saving = CloudRequest::save(sample);
    co_await saving.answered();
    saving.succeeded() ? uploaded() : fail(saving.unanswered());
}

void HLSaveManager::registerUser() const {
    CloudRequest::signUp(getUserUniqId());
}

}  // namespace game
