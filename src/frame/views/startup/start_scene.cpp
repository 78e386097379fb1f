/*
 * Runs the title screen: it prepares the services and the look, then leads the player through what
 * is missing before the game can start. start() calls refreshLogo(), which offers either the start
 * button or the name panel. After that, startBtnTapped() drives everything: it asks
 * passPartnerAccount() and passSexAndName(), and each of these opens what is needed and returns
 * false, so that the player has to tap again. The state they test lives in the shared player data,
 * the game manager and the save manager, not in this class.
 */
#include "frame/views/startup/start_scene.h"

#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "online/rules/host.h"
#include "online/rules/parameter_server.h"
#include "online/rules/submit_controller.h"
#include "online/rules/time_manager.h"
#include "online/views/partner/veskar_restore.h"
#include "store/rules/store_gate.h"
#include "store/rules/veskar_pay.h"

namespace game {
namespace {

constexpr float spinnerTime = 1.5F;
/// "key2" of the parameter server's answer.
constexpr int remoteSwitch = 1;

// Picks the analytics key and the channel label from the edition's channel. VESKAR has a key of
// its own only in a partner edition; otherwise it falls through and reports exactly as DOVIVI
// does. IOS and GP start no analytics here.
void startAnalytics() {
    const SDGameManager& edition = gameManager();
    const platform::Keys& keys = device().settings.keys;
    platform::Analytics& analytics = *device().analytics;
    switch (edition.channelType) {
        using enum SDConstants::ChannelType;
        case OFFICIAL:
            if (edition.isOfficialFennroVersion) return analytics.start(keys.analyticsPublisher, "OfficialFennro");
            return analytics.start(keys.analyticsCommon, "Official");
        case VESKAR:
            if (edition.isPartnerEdition()) return analytics.start(keys.analyticsPhoneMaker, "VIVO");
            [[fallthrough]];
        case DOVIVI: return analytics.start(keys.analyticsCommon, "DovIvi");
        case ADSONLY: return analytics.start(keys.analyticsCommon, "VIVO");
        case IOS:
        case GP: return;
    }
}

// While the version notes are unseen, this shows them and returns without loading a scene.
// Otherwise the opening animation decides: once played it leads to "HomeScene", before that to
// "new".
void enterGameAfterVersionNotes() {
    if (settings().FirstTimeShowVersionContent201901 == 0) return gameManager().popVersionContent();
    SLLoadingSceneController::LoadScene(settings().openSceneAnimPlayed == 1 ? "HomeScene" : "new");
}

}  // namespace

void HLStartScene::start() {
    stampStoreGate();
    settings().IsDebug = false;
    HLTimeManager::Instance().checkRealNetTime(false);
    refreshLogo();
    refreshFire();
    sound().ChangeMusicTo("musicMapScene");
    startAnalytics();
    checkDovIvi();
    gameManager().isUploadingVQData = false;
}

void HLStartScene::refreshLogo() {
    const bool partnerChannel = isChannel(SDConstants::ChannelType::VESKAR);
    logoImg->setSprite(partnerChannel ? Sprite("Start/logo_simplified") : gameLogo());
    kingdomNamePanel->setActive(false);
    // In the partner channel the panel stays shut at first, because the login comes before it;
    // passSexAndName() opens it on a later tap.
    kingdomSexPanel->setActive(player().sex == 0 && !partnerChannel);
    // A partner edition gets the start button even without a name, since its button also starts
    // the login. Other editions get the name panel first, and confirmNameBtnTapped() brings the
    // button.
    if (checkKindomNameExist() || gameManager().isPartnerEdition()) {
        ShowButtonStart();
    } else {
        showNamePanel();
    }
}

void HLStartScene::refreshFire() const {
    const bool burns = settings().openSceneAnimPlayed == 1;
    fireEffect->setActive(burns);
    fire->setActive(burns);
}

Routine HLStartScene::IEShowButtonStart() {
    buttonStartText->setActive(false);
    buttonStartLoading->setActive(true);
    // The rotation lasts 5 seconds but the spinner is hidden after 1.5, so an earlier one may
    // still be running when the button is shown again. It has to be stopped before the angle goes
    // back to 0.
    killTweens(*buttonStartLoading);
    buttonStartLoading->rotation = 0;
    rotateTo(*buttonStartLoading, 720, 5);
    co_await seconds(spinnerTime);
    buttonStartText->setActive(true);
    buttonStartLoading->setActive(false);
}

void HLStartScene::startBtnTapped() {
    // The visible spinner is itself the lock: there is no separate flag for "not ready".
    if (buttonStartLoading->activeSelf()) return;
    sound().playStartButtonEffect();
    const bool partner = gameManager().isPartnerEdition();
    // The order matters, because both checks open panels or call the host. When the partner check
    // fails, the second is not run, so the sex and name panels do not come up over a login.
    if ((partner && !passPartnerAccount()) || !passSexAndName()) return;
    if (partner) {
        gameManager().lastVQLoginAccount = HLVeskarPay::Instance().p_userId;
        HLSubmitController::Instance().enterGameSubmit();
        startAnalytics();
    }
    enterGameAfterVersionNotes();
}

bool HLStartScene::passPartnerAccount() const {
    if (!checkVQLogin()) {
        loginVQ();
        return false;
    }
    const std::string owner = player().VQAccount;
    // An empty owner never counts as a match. Without that test, a save with no account and a user
    // id that is still empty would be equal, and the save would pass as the player's own.
    const bool ownsSave = !owner.empty() && owner == HLVeskarPay::Instance().p_userId;
    if (ownsSave || saveManager->canEnterGameFlag) return true;
    // The download does not let this tap through. A later tap looks again, and passes if the
    // accounts then match or canEnterGameFlag is set.
    saveManager->downloadData();
    return false;
}

bool HLStartScene::passSexAndName() const {
    if (player().sex == 0) {
        uiEffects().showAnimFadeIn(*kingdomSexPanel);
        return false;
    }
    if (checkKindomNameExist()) return true;
    showNamePanel();
    return false;
}

bool HLStartScene::checkKindomNameExist() {
    const std::string name = player().kingdomName;
    logDebug("Dovrel checkKindomNameExist:" + name);
    return !name.empty();
}

void HLStartScene::showNamePanel() const {
    kingdomNameHint->setActive(false);
    uiEffects().showAnimFadeIn(*kingdomNamePanel);
}

void HLStartScene::confirmNameBtnTapped() {
    const std::string& name = inputField->text();
    kingdomNameHint->setActive(name.empty());
    // The panel can still be tapped while it fades out. Leaving here keeps a second tap from
    // saving the name and submitting the new role twice.
    if (name.empty() || uiEffects().isHiding(*kingdomNamePanel)) return;
    player().kingdomName = name;
    logDebug("saveName:" + name);
    uiEffects().hideAnimFadeOut(*kingdomNamePanel);
    ShowButtonStart();
    HLSubmitController::Instance().createRoleSubmit();
}

void HLStartScene::loginVQ() {
    if (InitGP()) callHost("loginBtnTapped", {""});
}

void HLStartScene::changeVQAccount() {
    if (InitGP()) callHost("changeVQAccount", {""});
}

void HLStartScene::checkPermission() {
    checkHostPermission();
}

void HLStartScene::nextBtnTapped() const {
    uiEffects().hideAnimToTop(*permissionPanel);
    checkPermission();
}

Routine HLStartScene::IEShowPermissionPanel() {
    // Gives the host a second to answer the request made by nextBtnTapped(). If isAllPermissionOK
    // is still false by then, the panel slides back in and the player can try again; if it is
    // true, the game is entered without another tap.
    co_await seconds(1);
    if (!isAllPermissionOK) co_return uiEffects().showAnimFromTop(*permissionPanel);
    startAnalytics();
    enterGameAfterVersionNotes();
}

void HLStartScene::popoutDownLoadAlert() {
    // With no group set, the invitation names none rather than leaving a gap in the sentence.
    const std::string& group = device().settings.links.chatGroup;
    const std::string invitation = group.empty() ? T("TestPhaseNews") : T("TestPhaseGroup", group);
    SLPopoutController::CreateDownloadCNVersionPopoutAlert(
        {.message = cat(T("目前游戏仍处于测试阶段，"), '\n', invitation),
         .type = PopoutWindowAlertType::ConfrimOrCancel,
         .action = onConfirm(gotoDownloadPage)});
}

void HLStartScene::gotoDownloadPage() {
    openLink(device().settings.links.officialDownload);
}

void HLStartScene::checkDovIvi() {
    logDebug("marlo 官网开关");
    const ServerParameters answer = askParameterServer(ParameterAsker::DovIvi);
    if (answer.resultCode) logDebug(cat("tovic 返回数据 resultCode ", *answer.resultCode));
    // A missing result code reads as 0 and passes this test, but the next line then sets the flag
    // to false. A code other than 0 returns here and leaves the flag as it was.
    if (answer.resultCode.value_or(0) != 0) return;
    gameManager().DEBUG_ENBLE_PAY = answer.resultCode && answer.isOn(remoteSwitch);
}

void HLStartScene::check() {
    const ServerParameters answer = askParameterServer(ParameterAsker::IOS);
    if (answer.resultCode.value_or(0) != 0) return;
    // The reverse sense of the payment switch: ads are shown only if a result code came and the
    // switch is on, so an answer without a code hides them.
    gameManager().DEBUG_HIDE_ADS = !(answer.resultCode && answer.isOn(remoteSwitch));
}

}  // namespace game
