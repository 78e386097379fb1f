/*
 * Sends role reports to the host on the partner channel, once the account and the kingdom have
 * names. The channel is tested before the host, so other channels log no missing host.
 */
#include "online/rules/submit_controller.h"

#include "engine/core/log.h"
#include "frame/rules/date_time.h"
#include "home/rules/progress.h"
#include "online/rules/host.h"

namespace game {

void HLSubmitController::createRoleSubmit() {
    player().roleCreateUnixTime = getCurrUnixTime();
    summbit("createRoleSubmit");
}

void HLSubmitController::summbit(const std::string& report) {
    if (!isChannel(SDConstants::ChannelType::VESKAR) || !InitGP()) return;
    QVRPlayerData& role = player();
    if (role.VQAccount.empty() || role.kingdomName.empty()) return logDebug("Dovrel 角色没有创建完");
    // A role without a creation time is stamped at its first report, and later reports repeat that
    // time.
    if (role.roleCreateUnixTime.empty()) role.roleCreateUnixTime = getCurrUnixTime();
    callHost(report, {std::to_string(SDDataManager::GetDimension()), role.VQAccount.get(), role.kingdomName.get(),
                      role.roleCreateUnixTime.get()});
}

std::string HLSubmitController::getCurrUnixTime() {
    return std::to_string(DateTime::utcNow().unixSeconds());
}

}  // namespace game
