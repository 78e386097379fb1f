/*
 * Uploads and restores the save under the player's Game Center id and shows when the last upload
 * was made. A tap first asks for confirmation, then checks the sign-in, and then starts a routine
 * that waits for the backend. The upload time is read from the cloud at start and again after a
 * successful upload. `buildPage` has to run before that time can be shown.
 */
#include "online/views/account/game_center_save.h"

#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "online/rules/backend_requests.h"
#include "online/rules/cloud_copy.h"
#include "online/views/account/account_page.h"
#include "online/views/download_alerts.h"

namespace game {

void HLLeanCloudManager::buildPage(ui::Box column) {
    // The actions hold `this`, so the component has to outlive the buttons.
    buildCloudCard(column.group(), [this] { uploadBtnTapped(); }, [this] { downloladBtnTapped(); });
    uploadDataTimeText = column.stat("uploadTime", "CloudUploadTime", "Icons/clock");
}

// The sign-in is tested on each call, before the stored id is looked at, so a player who has
// signed out gets an empty id even though one is still kept.
std::string HLLeanCloudManager::getUserUniqId() {
    if (!device().gameServices->isSignedIn()) return {};
    if (UserUniqId.empty()) UserUniqId = device().gameServices->playerId();
    return UserUniqId;
}

bool HLLeanCloudManager::requireSignIn() {
    const bool signedIn = !getUserUniqId().empty();
    if (!signedIn) popOutMsg(T("NOT_LOGIN_GAME_CENTER"));
    return signedIn;
}

// Hides the row first and shows it again once a cloud save has been found, so it stays hidden
// while waiting, when signed out and when the query brings nothing.
Routine HLLeanCloudManager::IEShowUploadTime() {
    if (!uploadDataTimeText) co_return;
    showUploadTime("");
    if (getUserUniqId().empty()) co_return;
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (CloudCopy::holdsSave(query.object())) showUploadTime(CloudCopy::updateTimeText(*query.object()));
}

void HLLeanCloudManager::showUploadTime(std::string time) {
    // A label with no time beside it reads as a failure; the row waits for a first upload.
    uploadDataTimeText->node().parent()->setActive(!time.empty());
    // The text is moved away here, so the test for an empty time has to come before this line.
    uploadDataTimeText->setText(std::move(time));
}

void HLLeanCloudManager::uploadBtnTapped() {
    askToConfirm(T("UPLOAD_DATA_HINT"), [this] {
        if (requireSignIn()) startRoutine(IEUpload());
    });
}

Routine HLLeanCloudManager::IEUpload() {
    // The upload reports its result through this flag. Shared ownership keeps it alive on both
    // sides while the routine is suspended.
    const auto uploaded = std::make_shared<bool>(false);
    co_await CloudCopy::IEUpload(getUserUniqId(), CloudCopy::Form::GameCenter, uploaded);
    popOutMsg(T(*uploaded ? "UPLOAD_DATA_SUCCESS_HINT" : "OP_FAIL"));
    if (*uploaded) co_await IEShowUploadTime();
}

void HLLeanCloudManager::downloladBtnTapped() {
    askToConfirm(T("DOWNLOAD_DATA_HINT"), [this] {
        if (requireSignIn()) startRoutine(IEDownload());
    });
}

Routine HLLeanCloudManager::IEDownload() {
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    // The order matters: the object is dereferenced only after `holdsSave` has accepted it. A
    // query without a usable save and a restore that fails end in the same message.
    if (CloudCopy::holdsSave(query.object()) && CloudCopy::restoreSaveAndSettings(*query.object())) {
        announceDownloadAndQuit();
    } else {
        popOutMsg(T("OP_FAIL"));
    }
}

void HLLeanCloudManager::popOutMsg(const std::string& message) {
    gameManager().createHintPopout(message);
}

void HLLeanCloudManager::registerUser() {
    CloudRequest::signUp(getUserUniqId());
}

}  // namespace game
