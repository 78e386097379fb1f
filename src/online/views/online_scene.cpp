/*
 * Hangs the online components on child nodes of a scene, one set for every scene and one for those
 * with a kingdom in play.
 */
#include "online/views/online_scene.h"

#include "online/rules/autosave.h"
#include "online/rules/external_manager.h"
#include "online/rules/host.h"
#include "online/rules/push_manager.h"
#include "online/views/partner/back_controller.h"
#include "online/views/partner/google_play_manager.h"

namespace game {

void addOnlineServices(Node& scene) {
    Node& services = scene.addChild("OnlineServices");
    services.add<HLGooglePlayManager>();
    services.add<ExternalManagerGP>();
    // Needs both the GP channel and the "Open" scene.
    if (isChannel(SDConstants::ChannelType::GP) && scene.name == "Open") services.add<AnalyticsInit>();
    // A question that was open has gone with the old scene.
    HLAndroidBackController::Instance().isExiting = false;
}

void addPlayServices(Node& scene) {
    Node& services = scene.addChild("PlayServices");
    services.add<HLSaveDataPerMin>();
    services.add<CalculateOnlineTime>();
    services.add<HLPushManager>();
    // Its `start` clears `isExiting` as well, and submits only when the dimension is not 0.
    services.add<HLCrossDimensionSubmitt>();
}

}  // namespace game
