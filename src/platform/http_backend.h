#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {

class Device;

/// The client of the backend at the device's backend address; docs/services.md has the wire format. A test server
/// cannot send an SMS and hands its text back instead: that goes to `onTestMessage`, on the main thread.
std::unique_ptr<Backend> makeHttpBackend(Device& device, std::function<void(const std::string&)> onTestMessage = {});

}  // namespace platform
