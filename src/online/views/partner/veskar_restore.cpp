/*
 * Looks up the partner account's cloud save and decides between it and the local kingdom.
 * `IERestore` hands a found save to `choose` and a clean "none" to `startWithoutCloudSave`; both
 * can lead to `enterGame`, which presses the start button after a delay and records the account as
 * the kingdom's owner.
 */
#include "online/views/partner/veskar_restore.h"

#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "frame/rules/device.h"
#include "frame/views/startup/start_scene.h"
#include "online/rules/backend_requests.h"
#include "online/rules/cloud_copy.h"
#include "online/views/download_alerts.h"
#include "online/views/loading_cover.h"
#include "store/rules/veskar_pay.h"

namespace game {
namespace {

/// The account's own cloud save wins only when it has been played this much longer than the local one.
constexpr int leadSeconds = 60;

constexpr float delayAsItIs = 0.1F;
constexpr float delayAfterRestore = 5;

}  // namespace

std::string HLVeskarLeanCloud::getUserUniqId() {
    return HLVeskarPay::Instance().p_userId;
}

void HLVeskarLeanCloud::downloadData() {
    startRoutine(IERestore());
}

Routine HLVeskarLeanCloud::IERestore() {
    panel<LoadingCover>().show("正在获取云端存档...");
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (CloudCopy::holdsSave(query.object())) co_return choose(*query.object());
    panel<LoadingCover>().hide();
    // A failed query stops here: taking it for "no cloud save" could reset another account's local
    // kingdom.
    if (!query.failed()) startWithoutCloudSave();
}

void HLVeskarLeanCloud::choose(const platform::BackendObject& cloud) {
    if (CloudCopy::isFromNewerGame(cloud)) {
        QVRDataManager::Save();
        return refuseNewerSave(cloud.getText("version"), [] { device().quit(); });
    }
    // With 1000 seconds in the cloud, a local time of 940 loses to it, while 941 is kept.
    const bool cloudIsAhead = cloud.getInt("onlineTime") - leadSeconds >= SDDataManager::GetPlayerOnlineTime();
    // Local progress counts only if it belongs to this account; otherwise the cloud save is
    // restored even when it is behind.
    if (!cloudIsAhead && player().VQAccount == getUserUniqId()) return enterGame(delayAsItIs);
    if (CloudCopy::restoreSave(cloud)) return enterGame(delayAfterRestore);
    panel<LoadingCover>().hide();
}

void HLVeskarLeanCloud::startWithoutCloudSave() {
    // A kingdom without a recorded account is kept, and `IEEnterGame` assigns it to this one.
    if (!player().VQAccount.empty() && player().VQAccount != getUserUniqId()) {
        // The local kingdom is another account's.
        SDDataManager::ResetDatas();
        SDDataManager::SetupDatas();
        player().VQAccount = getUserUniqId();
    }
    if (!player().kingdomName.empty()) return enterGame(delayAsItIs);
    if (auto* startScene = findPanel<HLStartScene>()) startScene->showNamePanel();
}

void HLVeskarLeanCloud::enterGame(float delay) {
    startRoutine(IEEnterGame(delay));
}

Routine HLVeskarLeanCloud::IEEnterGame(float delay) {
    co_await seconds(delay);
    panel<LoadingCover>().hide();
    // Must be set before the button is pressed, or the start would lead back into the restore.
    canEnterGameFlag = true;
    if (auto* startScene = findPanel<HLStartScene>()) startScene->startBtnTapped();
    player().VQAccount = getUserUniqId();
}

}  // namespace game
