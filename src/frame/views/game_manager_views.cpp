/*
 * Opens the popouts, messages, settings and store that the game manager is asked for, mostly by
 * passing texts and flags on to the popout controller and the panels. The way to the store has two
 * steps, a question and then the opening itself, and the second can also be called alone.
 */
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/top_bar/player_info_controller.h"

namespace game {

void SDGameManager::popVersionContent() {
    // Set before the popout opens, so the announcement counts as shown whatever the player
    // answers.
    settings().FirstTimeShowVersionContent201901 = 1;
    SLPopoutController::CreateAnnoucePopout("PopoutConfirmConLong3", {.type = PopoutWindowAlertType::ConfrimOrCancel});
}

void SDGameManager::popUpploadingMessage() {
    showMessage(T("请到主页的设置页面中上传云存档"));
}

void SDGameManager::gotoSettingPanelVeskar() {
    if (!settingPanelVeskar) return;
    settingPanelVeskar->show();
    settingPanelVeskar->initSettingPanel();
}

void SDGameManager::goToStore(Ref<SLPlayerInfoController> playerInfoController, bool showTab2, bool showTab3) {
    // The lambda holds copies of the arguments because it can run after this call has returned; it
    // also holds `this`, so the manager must still exist then.
    askToConfirm(T("C7ShareText17"),
                 [=, this] { goToStoreWithoutPopoutWindow(playerInfoController, showTab2, showTab3); });
}

void SDGameManager::goToStoreWithoutPopoutWindow(Ref<SLPlayerInfoController> playerInfoController, bool showTab2,
                                                 bool showTab3) {
    // An empty reference makes the call do nothing.
    if (playerInfoController) playerInfoController->inPurchaseStoreBtnTapped(showTab2, showTab3);
}

void SDGameManager::createUnlockPopMsg(int lv) {
    showMessage(game::T("C7UpgradeLv", lv));
}

void SDGameManager::createHintPopout(const std::string& msg) {
    SLPopoutController::CreatePopoutAlert({.message = msg});
}

void SDGameManager::resetScollViewPosition(ScrollView& scrollRect) {
    uiEffects().ScrollToTopNoDelay(scrollRect);
}

}  // namespace game
