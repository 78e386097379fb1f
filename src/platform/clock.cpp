/*
 * Reads calendar time from the system, or from a virtual clock that holds UTC nanoseconds in an
 * atomic and rounds down to milliseconds when read.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

UtcTime SystemClock::utcNow() const {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds{local.tm_gmtoff};
}

UtcTime VirtualClock::utcNow() const {
    return UtcTime{floor<milliseconds>(nanoseconds{utcNanoseconds_.load()})};
}

void VirtualClock::set(LocalTime now) {
    // Local time less the zone is UTC: 10:00 local is stored as 02:00.
    utcNanoseconds_ = nanoseconds{now.time_since_epoch() - zone}.count();
}

}  // namespace platform
