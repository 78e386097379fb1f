/*
 * Asks the parameter server for its switches and for verdicts on gift codes, and shows or hides
 * nodes accordingly. A switch component calls `follow`, which sends its own blocking request
 * through `askParameterServer` and applies one key of the answer to its node. Failed requests and
 * unreadable answers are caught here and become empty results, so a switch falls back to its
 * default.
 */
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

namespace reply = platform::reply;

/// The start screen has already asked for this one.
constexpr int paymentSwitch = 1;

HttpClient::Dictionary question(ParameterAsker asker) {
    const bool ios = asker == ParameterAsker::IOS;
    const char* channel = ios ? "ios" : asker == ParameterAsker::Partner ? "veskar" : "official_dovivi";
    HttpClient::Dictionary entries{{"appName", "quillmarch"},
                                   {"platform", ios ? "ios" : "android"},
                                   {"language", "chinese"},
                                   {"channel", channel}};
    // The form keeps the order of its entries, so for the redeem panel "channel" goes out before
    // "language"; the values are those of the DovIvi asker.
    if (asker == ParameterAsker::RedeemPanel) std::swap(entries[2], entries[3]);
    return entries;
}

}  // namespace

ServerParameters askParameterServer(ParameterAsker asker) {
    // Only the Partner and IOS askers leave a log line; for the others the empty result is the
    // only sign of failure.
    const auto failed = [asker] {
        if (asker == ParameterAsker::Partner || asker == ParameterAsker::IOS) logDebug("tovic catch exception param");
        return ServerParameters{};
    };
    try {
        const auto answer = askServer(device().settings.addresses.parameterServer + "/tamberluxstudio/tamberlux/cross",
                                      question(asker));
        // A switch that is missing holds the default, but one that is there is a text.
        return {.resultCode = reply::whole(answer, "resultCode"),
                .keys = {reply::optionalText(answer, "key1"), reply::optionalText(answer, "key2"),
                         reply::optionalText(answer, "key3")},
                .jumpUrl = reply::optionalText(answer, "jumpUrl")};
    } catch (const HttpClient::HttpError&) {
        return failed();
    } catch (const reply::Unreadable&) {
        return failed();
    }
}

std::optional<RedeemVerdict> verifyRedeemCode(const std::string& code) {
    try {
        const auto answer = askServer(device().settings.addresses.parameterServer + "/tamberluxstudio/tamberlux/verify",
                                      {{"appName", "quillmarch"}, {"redeemCode", code}});
        const auto resultCode = reply::whole(answer, "resultCode");
        // A good code names its gift.
        if (resultCode == 0) return RedeemVerdict{resultCode, reply::text(answer, "type")};
        return RedeemVerdict{resultCode, reply::optionalText(answer, "type").value_or("")};
    } catch (const HttpClient::HttpError& error) {
        logError(cat("parameter server: ", error.what()));
    } catch (const reply::Unreadable& error) {
        logError(cat("parameter server: ", error.what()));
    }
    // None does not prove that the code is still unused: the server may have acted on it before
    // its answer was lost.
    return std::nullopt;
}

void OnlineSwitch::follow(ParameterAsker asker) {
    const ServerParameters answer = askParameterServer(asker);
    if (answer.resultCode) logDebug(cat("tovic 返回数据 resultCode ", *answer.resultCode));
    // An empty `resultCode` also differs from 0, so a failed request ends here. One missing key is
    // enough for every switch: with "ON", "OFF" and no third key, index 0 takes its default and
    // ignores its "ON".
    if (answer.resultCode != 0 || std::ranges::count(answer.keys, std::optional<std::string>()) > 0) {
        setActive(defaultShowState);
    } else if (paramIndex >= 0 && paramIndex < std::ssize(answer.keys)) {
        // The range is tested first because `isOn` throws for an index outside the array.
        setActive(answer.isOn(paramIndex));
    }
}

void HLOnlineParam::refreshState() {
    if (!isChannel(SDConstants::ChannelType::DOVIVI)) return;
    // A local flag decides this switch, so it sends no request and does not block.
    if (paramIndex == paymentSwitch) {
        setActive(gameManager().DEBUG_ENBLE_PAY);
    } else {
        checkDovIvi();
    }
}

}  // namespace game
