/*
 * Converts the system's time and zone into the engine's DateTime and TimeSpan.
 */
#include "device/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace vetora::device {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from the start of 1970 in UTC, so that date is the base.
    return DateTime(1970, 1, 1) + TimeSpan::FromTicks(sinceEpoch.count());
}

std::optional<TimeSpan> SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return std::nullopt;
    // The offset is in seconds east of UTC and includes summer time: two hours ahead is 7200.
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::ticksPerSecond);
}

} // namespace vetora::device
