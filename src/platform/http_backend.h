#pragma once

#include <chrono>
#include <memory>

#include "platform/backend.h"

namespace platform {

class Device;

/// The client of the backend at the device's backend address; docs/services.md has the wire format. A test server
/// cannot send an SMS and hands its text back instead: that goes to `onTestMessage`, on the main thread. A request
/// that the server takes and leaves unanswered for `patience` gets no answer at all.
std::unique_ptr<Backend> makeHttpBackend(Device& device, std::function<void(const std::string&)> onTestMessage = {},
                                         std::chrono::milliseconds patience = std::chrono::seconds(30));

}  // namespace platform
