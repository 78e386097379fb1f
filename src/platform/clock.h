#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Calendar time. Every clock may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual UtcTime utcNow() const = 0;
    /// How far the local time zone is ahead of UTC.
    virtual std::chrono::seconds utcOffset() const = 0;

    LocalTime localNow() const { return LocalTime{utcNow().time_since_epoch() + utcOffset()}; }
};

class SystemClock final : public Clock {
public:
    UtcTime utcNow() const override;
    std::chrono::seconds utcOffset() const override;
};

/// Stands still until it is moved. Its zone is fixed, so a run is the same wherever it is made.
class VirtualClock final : public Clock {
public:
    static constexpr std::chrono::hours zone{8};

    explicit VirtualClock(LocalTime start) { set(start); }

    UtcTime utcNow() const override;
    std::chrono::seconds utcOffset() const override { return zone; }

    void set(LocalTime now);
    void advance(std::chrono::nanoseconds span) { utcNanoseconds_ += span.count(); }

private:
    std::atomic<std::int64_t> utcNanoseconds_{0};
};

}  // namespace platform
