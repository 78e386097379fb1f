#include "online/views/partner/google_play_manager.h"

#include "frame/rules/device.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/startup/start_scene.h"
#include "home/rules/progress.h"
#include "online/rules/cloud_copy.h"
#include "online/rules/host.h"
#include "online/views/loading_cover.h"
#include "online/views/partner/back_controller.h"
#include "store/rules/veskar_pay.h"

namespace game {
namespace {

/// A host message that sets a field of the start screen, when that is showing.
auto tellStartScreen(bool HLStartScene::* field, bool value) {
    return [field, value](const std::string&) {
        if (auto* startScene = findPanel<HLStartScene>()) startScene->*field = value;
    };
}

const std::string& activeScene() {
    return world().scenes().activeName();
}

/// A scene change that is asked for while another is under way is dropped, and what is shown then goes with the scene
/// that is left: the upload's end waits for it.
Wait untilNoSceneChange() {
    return until([] { return !SLLoadingSceneController::isTransitingScene(); });
}

}  // namespace

void HLGooglePlayManager::awake() {
    listener_ =
        device().answers.listen(platform::HostReceiver::login,
                                {{"LoginSuccess", tellStartScreen(&HLStartScene::isDeviceSupportGooglePlay, true)},
                                 {"LoginFail", tellStartScreen(&HLStartScene::isDeviceSupportGooglePlay, false)},
                                 {"CheckPermissionSuccess", tellStartScreen(&HLStartScene::isAllPermissionOK, true)},
                                 {"CheckPermissionFail", tellStartScreen(&HLStartScene::isAllPermissionOK, false)},
                                 {"VQLoginSuccess", &VQLoginSuccess},
                                 {"VQLoginFail", [](const std::string&) { gameManager().isVQLogin = false; }},
                                 {"SwitchToOpenScene", [this](const std::string&) { SwitchToOpenScene(); }}});
}

void HLGooglePlayManager::loginVQ() {
    callHost("loginBtnTapped", {""});
}

void HLGooglePlayManager::VQLoginSuccess(const std::string& userId) {
    HLVeskarPay::Instance().p_userId = userId;
    gameManager().isVQLogin = true;
}

void HLGooglePlayManager::SwitchToOpenScene() {
    // Raised only while something follows, so that a switch that came to nothing never shuts out the next one.
    if (isUploading) return;
    if (sceneHoldsProgress()) {
        isUploading = true;
        SLPopoutController::CreatePopoutAlert(
            {.message = T("点击“好的”后会自动上传当前账号的存档，上传成功后会自动回到游戏开始页，再进行账号切换。"),
             .action = [this](SLPopoutController&, PopoutWindowAlertActionType answer) {
                 if (answer != PopoutWindowAlertActionType::OnConfirm) {
                     isUploading = false;
                     return;
                 }
                 gameManager().isUploadingVQData = true;
                 uploadData();
             }});
    } else if (activeScene() == "new" || activeScene() == "Open") {
        // A switch that is refused because another is under way leaves with this scene all the same.
        isUploading = true;
        returnToStartForAccountSwitch();
    }
}

void HLGooglePlayManager::uploadData() {
    // Once the cover has given up, the player may leave this scene while the save is still on its way. The upload
    // goes on all the same, so that it ends in the switch or in its failure wherever the player is by then.
    HLAndroidBackController::Instance().startRoutine(IEUploadAndSwitch(Ref(this)));
}

Routine HLGooglePlayManager::IEUploadAndSwitch(Ref<HLGooglePlayManager> manager) {
    const auto uploaded = std::make_shared<bool>(false);
    co_await IEUploadPartnerSave(uploaded);
    if (manager) manager->isUploading = false;
    if (*uploaded) returnToStartForAccountSwitch();
}

void HLGooglePlayManager::popOutMsg(const std::string& message) {
    hideLoading();
    gameManager().createHintPopout(message);
}

void HLGooglePlayManager::showLoading() {
    panel<LoadingCover>().show("ac_uploading", LoadingCover::backendTimeout, CoverClock::Real);
}

void HLGooglePlayManager::hideLoading() {
    panel<LoadingCover>().hide();
}

Routine IEUploadPartnerSave(std::shared_ptr<bool> uploaded) {
    HLGooglePlayManager::showLoading();
    logDebug("Dovrel自动上传数据中...");
    co_await CloudCopy::IEUpload(gameManager().lastVQLoginAccount, CloudCopy::Form::Account, uploaded);
    if (*uploaded) co_return;
    logDebug("Dovrel自动上传数据失败1");
    gameManager().isUploadingVQData = false;
    co_await untilNoSceneChange();
    HLGooglePlayManager::popOutMsg(T("OP_FAIL"));
}

bool sceneHoldsProgress() {
    if (activeScene() == "new") return SDDataManager::GetDimension() != 0;
    return activeScene() == "HomeScene" || activeScene() == "GameScene";
}

void returnToStartForAccountSwitch() {
    // On the back key's controller, which outlives the scene that it may still have to wait for.
    HLAndroidBackController::Instance().startRoutine(IEReturnToStartForAccountSwitch());
}

Routine IEReturnToStartForAccountSwitch() {
    co_await untilNoSceneChange();
    gameManager().isChangeVQAccount = true;
    SLLoadingSceneController::LoadScene("Open");
}

void remindToUpload() {
    if (activeScene() == "HomeScene") gameManager().gotoSettingPanelVeskar();
    if (activeScene() == "GameScene") gameManager().popUpploadingMessage();
}

}  // namespace game
