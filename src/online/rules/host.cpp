/*
 * Passes requests to the host activity and answers questions about the edition. `callHost` looks
 * for the host anew each time, so without one every call costs a log line and nothing else.
 */
#include "online/rules/host.h"

#include "engine/core/log.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/localization.h"

namespace game {
namespace {

bool hasHost(std::string_view complaint) {
    if (!device().host) logDebug(complaint);
    return device().host != nullptr;
}

}  // namespace

bool InitGP() {
    return hasHost("Dovrel Init GP Not Found");
}

bool InitIPA() {
    return hasHost("Dovrel Init IPA Not Found");
}

// Arguments carry no names, so their order is part of what each method expects.
void callHost(const std::string& method, const std::vector<std::string>& arguments) {
    if (InitGP()) device().host->call(method, arguments);
}

// Every language other than Chinese is reported as "en".
void checkHostPermission() {
    callHost("checkPermission", {isChinese() ? "cn" : "en"});
}

bool isChannel(SDConstants::ChannelType channel) {
    return gameManager().channelType == channel;
}

std::string storePageLink() {
    const platform::Links& links = device().settings.links;
    return isChannel(SDConstants::ChannelType::DOVIVI) ? links.storePage : links.webPage;
}

void openLink(const std::string& link) {
    if (!link.empty()) device().shell->openUrl(link);
}

}  // namespace game
