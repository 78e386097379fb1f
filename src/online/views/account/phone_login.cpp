/*
 * The login half of `HLSaveManager`: sends an SMS code, has the backend verify it and keeps the
 * phone number as the account. A stored number means logged in and an empty one logged out, so
 * login and logout come down to changing it and calling `checkUserLogInState`. The partner edition
 * has no logout here but returns to the start to switch accounts.
 */
#include "data/rules/data_manager.h"
#include "frame/rules/date_time.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/count_down.h"
#include "online/rules/account.h"
#include "online/rules/backend_requests.h"
#include "online/views/account/account_page.h"
#include "online/views/account/save_manager.h"
#include "online/views/partner/google_play_manager.h"

namespace game {
namespace {

constexpr int smsCodesPerDay = 5;

// Any answer but a confirmation counts as staying, and brings the reminder to upload.
void answerAccountSwitch(SLPopoutController& /*window*/, PopoutWindowAlertActionType answer) {
    if (answer != PopoutWindowAlertActionType::OnConfirm) return remindToUpload();
    returnToStartForAccountSwitch();
    gameManager().isVQLogin = false;
}

}  // namespace

// The panel keeps its widgets between openings, so the hints of the last try are cleared and the
// countdown of the code button is brought up to date.
void HLSaveManager::login() {
    loginPanel->show();
    loginPanel->phoneHint->setActive(false);
    loginPanel->codeHint->setActive(false);
    loginPanel->codeCD->initState();
    checkUserLogInState();
}

void HLSaveManager::closeLoginPanel() {
    if (const auto* shown = loginPanel.ifShown()) shown->hide();
}

bool HLSaveManager::checkPhoneRight() const {
    return looksLikePhoneNumber(loginPanel->phoneInput->text());
}

bool HLSaveManager::checkCodeRight() const {
    return looksLikeSmsCode(loginPanel->codeInput->text());
}

void HLSaveManager::getCodeBtnTapped() {
    // The count belongs to the stored day, so the first tap on another day sets it back to 0. With
    // a limit of 5, the fifth code is still sent and the sixth tap is refused.
    if (player().lastGetCodeTimes != todayText()) {
        player().lastGetCodeTimes = todayText();
        player().getCodeTimes = 0;
    }
    if (player().getCodeTimes >= smsCodesPerDay) return popOutMsg(T("验证码获取次数过多"));
    loginPanel->phoneHint->setActive(!checkPhoneRight());
    if (!checkPhoneRight()) return;

    // Counted when the request is sent, without waiting for an answer, so a code that never
    // arrives uses up a try too. A malformed number has returned above and costs nothing.
    ++player().getCodeTimes;
    CloudRequest::requestSmsCode(loginPanel->phoneInput->text());
    // The start of the wait is recorded first, and the countdown is then set from it.
    loginPanel->codeCD->saveRefreshTime();
    loginPanel->codeCD->initState();
    world().input().setFocus(loginPanel->codeInput.get());
}

// Tests the number before the code, so that one hint at a time asks for a correction.
void HLSaveManager::loginByPhone() {
    loginPanel->phoneHint->setActive(!checkPhoneRight());
    if (!checkPhoneRight()) return;
    loginPanel->codeHint->setActive(!checkCodeRight());
    if (checkCodeRight()) startRoutine(IEVerifyPhone(loginPanel->phoneInput->text(), loginPanel->codeInput->text()));
}

Routine HLSaveManager::IEVerifyPhone(std::string phone, std::string code) {
    const CloudRequest verifying = CloudRequest::verifySmsCode(phone, code);
    co_await verifying.answered();
    // Shows the same hint as for a malformed code, and the window stays open for another try.
    if (!verifying.succeeded()) co_return loginPanel->codeHint->setActive(true);
    // The field may have been edited meanwhile.
    player().lastLoginPhoneNumber = phone;
    // What is known of the cloud save was another account's.
    lastUploadTime.clear();
    checkUserLogInState();
    closeLoginPanel();
}

void HLSaveManager::logoutBtnTapped() {
    if (gameManager().isPartnerEdition()) {
        SLPopoutController::CreatePopoutAlert(
            {.message = T("切换账号前请使用云存档功能手动上传游戏数据，以避免游戏存档丢失。是否要切换账号？"),
             .type = PopoutWindowAlertType::ConfrimOrCancel,
             .action = answerAccountSwitch,
             .style = "con"});
        return;
    }
    askToConfirm(T("是否退出当前登录手机号？"), [this] {
        // Emptying the number is the whole logout: the id is then empty, and the refresh below
        // swaps the buttons and stops the countdowns.
        player().lastLoginPhoneNumber = "";
        checkUserLogInState();
    });
}

void HLSaveManager::onGameCenterSignIn(bool succeeded) {
    succeeded ? checkUserLogInState() : logDebug("Game Center login failed");
}

void HLSaveManager::onGooglePlaySignIn(bool succeeded) {
    if (succeeded) checkUserLogInState();
}

}  // namespace game
