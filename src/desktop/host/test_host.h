#pragma once

#include <memory>

#include "platform/host_activity.h"

namespace platform {
class Device;
}

namespace desktop {

/// A host activity whose store takes no money, whose videos are placeholders and whose partner accounts need no
/// password. Like a phone's, it sends the price list and the readiness of its videos unasked.
std::unique_ptr<platform::HostActivity> makeTestHost(platform::Device& device);

}  // namespace desktop
