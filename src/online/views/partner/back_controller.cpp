/*
 * Polls the back key, asks before leaving and, where the scene holds progress, uploads the partner
 * save before calling the host's exit. `isExiting` spans that path: it is raised with the question
 * and lowered by an answer that needs no upload, by the end of the upload or by a new scene. The
 * controller outlives scenes, so its flags and routines carry over from one to the next.
 */
#include "online/views/partner/back_controller.h"

#include "frame/rules/device.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "online/rules/autosave.h"
#include "online/rules/host.h"
#include "online/rules/submit_controller.h"
#include "online/views/loading_cover.h"
#include "online/views/partner/google_play_manager.h"

namespace game {
namespace {

bool inScene(std::string_view name) {
    return world().scenes().activeName() == name;
}

/// The other scenes with something to save have the autosave.
void saveOutsideTheKingdom() {
    if (inScene("Open") || inScene("new")) saveIfOpen();
}

}  // namespace

void HLAndroidBackController::update() {
    // During the cooldown the key is not even read, so a press is dropped rather than queued. At
    // 0.1 seconds a frame, 0.3 blocks about three updates.
    if (cdTime > 0) {
        cdTime -= world().time().delta;
        return;
    }
    if (!enableBackBtn || !world().input().keyPressed(Key::Back)) return;
    cdTime = backKeyCooldown;
    if (!gameManager().isPartnerEdition() || isExiting) return;
    // These two scenes exit without a question; the four below ask first.
    if (inScene("Logo") || inScene("begin")) exitVQ();
    if (inScene("GameScene") || inScene("HomeScene") || inScene("new") || inScene("Open")) askToExit();
}

void HLAndroidBackController::askToExit() {
    isExiting = true;
    const auto answered = [this](SLPopoutController&, PopoutWindowAlertActionType answer) {
        const bool confirmed = answer == PopoutWindowAlertActionType::OnConfirm;
        // Returns with `isExiting` still raised, so the back key cannot open a second question
        // while the upload is pending; `IEUploadAndExit` lowers it.
        if (confirmed && sceneHoldsProgress()) return saveDataBeforeExit();
        isExiting = false;
        confirmed ? exitVQ() : remindToUpload();
    };
    SLPopoutController::CreatePopoutAlert(
        {.message = T("退出游戏前请使用云存档功能上传数据，以避免游戏进度丢失。是否要退出游戏？"),
         .type = PopoutWindowAlertType::ConfrimOrCancel,
         .action = answered,
         .style = "con"});
}

void HLAndroidBackController::exitVQ() {
    // The local save comes first, since the host may end the game once it is called.
    saveIfOpen();
    callHost("exitVQ", {""});
}

void HLAndroidBackController::saveDataBeforeExit() {
    SLPopoutController::CreatePopoutAlert({.message = T("点击“好的”后会自动上传当前账号的存档，上传成功后会自动退出。"),
                                           .action = onConfirm([this] {
                                               gameManager().isUploadingVQData = true;
                                               uploadData();
                                           })});
}

void HLAndroidBackController::uploadData() {
    startRoutine(IEUploadAndExit());
}

Routine HLAndroidBackController::IEUploadAndExit() {
    // Shared with the upload routine, which reports success through it.
    const auto uploaded = std::make_shared<bool>(false);
    co_await IEUploadPartnerSave(uploaded);
    isExiting = false;
    // On failure `IEUploadPartnerSave` has already lowered `isUploadingVQData` and shown the
    // message. With `isExiting` lowered too, the player can press back and try again.
    if (!*uploaded) co_return;
    hideLoading();
    gameManager().isUploadingVQData = false;
    exitVQ();
}

void HLAndroidBackController::popOutMsg(const std::string& message) {
    HLGooglePlayManager::popOutMsg(message);
}

void HLAndroidBackController::showLoading() {
    loadingPanel->show("ac_uploading", LoadingCover::backendTimeout, CoverClock::Real);
}

void HLAndroidBackController::hideLoading() {
    loadingPanel->hide();
}

void HLAndroidBackController::changeScene() {
    if (inScene("HomeScene")) {
        // The stack refers to popups of the scene being left, so it is emptied before the load.
        clearStack();
        SLLoadingSceneController::LoadScene("Open");
    } else if (inScene("Open")) {
        askToConfirm(T("ASK_QUIT_GAME"), [] {
            logDebug("==========================QUIT");
            device().quit();
        });
    } else if (inScene("GameScene")) {
        askToConfirm(T("BACK_HOME_HINT"), [this] {
            clearStack();
            SLLoadingSceneController::LoadScene("HomeScene");
            // Speed and gold settings of the battle must not follow the player home.
            gameManager().goldRate = 1;
            gameManager().isSpeed3ModeEnabled = false;
            gameManager().isShowInteAds = true;
        });
    }
}

void HLAndroidBackController::resumeGame() {
    // A finished battle stays paused; an unfinished one runs again.
    if (inScene("GameScene")) gameManager().isGamePaused = gameManager().isGameFinished;
}

void HLAndroidBackController::removeFromStack() {
    // `pop_back` on an empty vector is undefined behaviour.
    if (!popStacks.empty()) popStacks.pop_back();
}

void HLAndroidBackController::onApplicationFocus(bool focused) {
    if (!focused) saveOutsideTheKingdom();
}

void HLAndroidBackController::onApplicationPause(bool paused) {
    if (paused) saveOutsideTheKingdom();
}

void HLCrossDimensionSubmitt::start() {
    if (SDDataManager::GetDimension() != 0) HLSubmitController::Instance().crossDimensionSubmit();
    HLAndroidBackController::Instance().isExiting = false;
}

}  // namespace game
