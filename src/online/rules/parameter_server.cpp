#include "online/rules/parameter_server.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/host.h"
#include "online/rules/server_reply.h"

namespace game {
namespace {

/// The start screen has already asked for this one.
constexpr int paymentSwitch = 1;

HttpClient::Dictionary question(ParameterAsker asker) {
    const bool ios = asker == ParameterAsker::IOS;
    const char* channel = ios ? "ios" : asker == ParameterAsker::Partner ? "veskar" : "official_dovivi";
    HttpClient::Dictionary entries{{"appName", "quillmarch"},
                                   {"platform", ios ? "ios" : "android"},
                                   {"language", "chinese"},
                                   {"channel", channel}};
    if (asker == ParameterAsker::RedeemPanel) std::swap(entries[2], entries[3]);
    return entries;
}

}  // namespace

ServerParameters askParameterServer(ParameterAsker asker) {
    try {
        const auto reply = askServer(device().settings.addresses.parameterServer + "/tamberluxstudio/tamberlux/cross",
                                     question(asker));
        return {.resultCode = numberField(reply, "resultCode"),
                .keys = {textField(reply, "key1"), textField(reply, "key2"), textField(reply, "key3")},
                .jumpUrl = textField(reply, "jumpUrl")};
    } catch (const HttpClient::HttpError&) {
        if (asker == ParameterAsker::Partner || asker == ParameterAsker::IOS) logDebug("tovic catch exception param");
        return {};
    }
}

std::optional<RedeemVerdict> verifyRedeemCode(const std::string& code) {
    try {
        const auto reply = askServer(device().settings.addresses.parameterServer + "/tamberluxstudio/tamberlux/verify",
                                     {{"appName", "quillmarch"}, {"redeemCode", code}});
        if (const auto resultCode = numberField(reply, "resultCode")) {
            return RedeemVerdict{*resultCode, textField(reply, "type").value_or("")};
        }
    } catch (const HttpClient::HttpError& error) {
        logError(cat("parameter server: ", error.what()));
    }
    return std::nullopt;
}

void OnlineSwitch::follow(ParameterAsker asker) {
    const ServerParameters answer = askParameterServer(asker);
    if (answer.resultCode) logDebug(cat("tovic 返回数据 resultCode ", *answer.resultCode));
    if (answer.resultCode != 0 || std::ranges::count(answer.keys, std::optional<std::string>()) > 0) {
        setActive(defaultShowState);
    } else if (paramIndex >= 0 && paramIndex < std::ssize(answer.keys)) {
        setActive(answer.isOn(paramIndex));
    }
}

void HLOnlineParam::refreshState() {
    if (!isChannel(SDConstants::ChannelType::DOVIVI)) return;
    if (paramIndex == paymentSwitch) {
        setActive(gameManager().DEBUG_ENBLE_PAY);
    } else {
        checkDovIvi();
    }
}

}  // namespace game
