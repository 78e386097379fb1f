/*
 * Builds the alert that refuses a cloud save from a newer game and the one that quits after a
 * download, with the follow-up of each in its confirm handler.
 */
#include "online/views/download_alerts.h"

#include "frame/rules/device.h"
#include "frame/rules/localization.h"
#include "frame/views/popouts/popout_controller.h"
#include "online/rules/host.h"

namespace game {

void refuseNewerSave(const std::string& versionCloud, Action afterwards) {
    SLPopoutController::CreatePopoutAlert({.message = T("downloadVersionHint", versionCloud, device().settings.version),
                                           .action = onConfirm([afterwards = std::move(afterwards)] {
                                               // The store page comes before `afterwards`, because
                                               // a caller may pass a quit there, as the partner
                                               // restore does.
                                               openLink(storePageLink());
                                               afterwards();
                                           })});
}

void announceDownloadAndQuit() {
    SLPopoutController::CreatePopoutAlert(
        {.message = T("DOWNLOAD_DATA_SUCCESS_HINT"), .action = onConfirm([] { device().quit(); })});
}

}  // namespace game
