#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/answers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/host_activity.h"
#include "platform/http.h"
#include "platform/http_backend.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/share_kit.h"
#include "platform/shell.h"

namespace platform {

/// All that the phone supplies. A new one has real files and HTTP, and no host; the launcher or a test plugs in more.
class Device {
public:
    /// `clock` must outlive the device.
    Device(Settings settings, const std::string& folder, const Clock& clock,
           Answers::Pace pace = Answers::Pace::Lockstep);
    ~Device();

    /// Sends the request without holding up the frames; `done` runs on the main thread.
    void fetch(HttpRequest request, std::function<void(const HttpResponse&)> done);
    /// Ends the game after this frame.
    void quit() { quitRequested = true; }

    Settings settings;
    const Clock& clock;
    Files files;
    Preferences preferences;
    std::unique_ptr<Http> http = makeCurlHttp();
    std::unique_ptr<Analytics> analytics = makeLogAnalytics();
    std::unique_ptr<Shell> shell = std::make_unique<RecordingShell>();
    std::unique_ptr<Backend> backend = makeHttpBackend(*this);
    std::unique_ptr<AdMediation> adMediation = std::make_unique<AdMediation>();
    std::unique_ptr<ShareKit> shareKit = std::make_unique<ShareKit>();
    std::unique_ptr<GameServices> gameServices = std::make_unique<GameServices>();
    /// Absent where the game has no host activity: callers check.
    std::unique_ptr<HostActivity> host;

    bool keepScreenAwake = false;
    bool quitRequested = false;

    /// Last, so that its background work ends before anything that the work uses.
    Answers answers;
};

}  // namespace platform
