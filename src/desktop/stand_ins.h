#pragma once

namespace platform {
class Device;
}

namespace desktop {

/// Plugs this machine's stand-ins into the device: the host activity, the ad, share and game-service kits, and a
/// backend client that shows its SMS codes. They draw their screens in the current world.
void installStandIns(platform::Device& device);

}  // namespace desktop
