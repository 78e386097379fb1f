#include "platform/device.h"

namespace platform {

Device::Device(Settings settings, const std::string& folder, const Clock& clock, Answers::Pace pace)
    : settings(std::move(settings)), clock(clock), files(folder), preferences(files), answers(pace) {}

Device::~Device() {
    http->shutDown();
}

void Device::fetch(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    answers.await([this, request = std::move(request), done = std::move(done)]() mutable -> Answers::Answer {
        // `done` is moved on, so that what it captured is released on the main thread.
        return [done = std::move(done), response = http->send(request)] { done(response); };
    });
}

}  // namespace platform
