#pragma once

#include <memory>

#include "platform/ad_mediation.h"
#include "platform/game_services.h"
#include "platform/share_kit.h"

namespace platform {
class Device;
}

namespace desktop {

/// Always has a placeholder video, once it has been started.
std::unique_ptr<platform::AdMediation> makeTestAds(platform::Device& device);
/// Offers the platforms, and posts nothing.
std::unique_ptr<platform::ShareKit> makeTestShareKit(platform::Device& device);
/// Keeps one player's best score and achievements on this machine. On iOS that player is signed in from the start.
std::unique_ptr<platform::GameServices> makeTestGameServices(platform::Device& device);

}  // namespace desktop
