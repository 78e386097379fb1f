/*
 * Chooses when to ask the player for a rating and routes the answer. checkIfShowRate opens the
 * question if the channel, the edition flag and checkRateState allow it; answered then leads to
 * goToRate or to a second question about feedback. Both paths set QuillmarchRateState to 1, and
 * checkRateState asks only while it is 0.
 */
#include "online/views/rate_controller.h"

#include <algorithm>
#include <array>

#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "online/rules/host.h"

namespace game {
namespace {

using SDConstants::ChannelType;

constexpr std::array askingBattleCounts{3, 8, 15, 25, 50, 100, 150};

Alert question(const char* key, PopoutCallback action) {
    return {
        .message = T(key), .type = PopoutWindowAlertType::ConfrimOrCancel, .action = std::move(action), .style = "con"};
}

void answered(SLPopoutController& /*window*/, PopoutWindowAlertActionType answer) {
    if (answer == PopoutWindowAlertActionType::OnConfirm) return HLRateController::goToRate();
    // Set before the feedback question opens, so that whatever the player does there, the rating
    // question stays answered.
    settings().QuillmarchRateState = 1;
    SLPopoutController::FeedbackPopout(
        question("RATE_FEEDBACK_CONTENT", onConfirm(HLRateController::goToSendFeedBack)));
}

}  // namespace

bool HLRateController::checkRateState() {
    // The battle count must equal a listed number exactly: with the state at 0, 8 battles pass, 9
    // to 14 do not, and 15 passes again.
    return settings().QuillmarchRateState == 0 &&
           std::ranges::count(askingBattleCounts, settings().battleTimes.get()) > 0;
}

void HLRateController::checkIfShowRate() {
    const bool storeTakesRatings =
        isChannel(ChannelType::IOS) || isChannel(ChannelType::DOVIVI) || isChannel(ChannelType::GP);
    if (!storeTakesRatings || gameManager().isOfficialFennroVersion || !checkRateState()) return;
    SLPopoutController::RatePopout(question("RATE_CONTENT", answered));
}

void HLRateController::goToRate() {
    settings().QuillmarchRateState = 1;
    if (isChannel(ChannelType::DOVIVI)) openLink(storePageLink());
}

void HLRateController::goToSendFeedBack() {
    const std::string& address = device().settings.links.feedbackMail;
    if (!address.empty()) openLink("mailto:" + address);
}

}  // namespace game
