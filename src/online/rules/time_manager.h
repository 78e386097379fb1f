#pragma once

#include <optional>
#include <string>

#include "frame/rules/date_time.h"
#include "frame/rules/singleton.h"

namespace platform {
struct HttpResponse;
}  // namespace platform

namespace game {

/// Confirms the device clock against network time, so that winding the clock earns no timed reward.
class HLTimeManager : public PersistentSingleton<HLTimeManager> {
public:
    HLTimeManager();

    /// The device clock was found within a minute of network time. Not stored.
    bool flag = false;
    std::string timeURL;

    /// Starts a comparison unless the clock is confirmed already. `showMsg` asks for an alert on a mismatch; a page
    /// that does not answer shows nothing.
    void checkRealNetTime(bool showMsg);
    void CompareTime(bool showMsg);
    /// The refusal of everything that needs a confirmed clock.
    void popMsg();
    void Test();

private:
    void judge(const platform::HttpResponse& response, bool showMsg);
};

/// The time that the time page gives, in UTC+8; none unless the page has answered as it should: a JSON object whose
/// first field, by whatever name, holds it as "yyyy-MM-dd HH:mm:ss".
std::optional<DateTime> readTimePage(const platform::HttpResponse& response);

/// The gate of timed rewards: true when the clock is confirmed, and otherwise shows the refusal.
bool requireConfirmedClock();

}  // namespace game
