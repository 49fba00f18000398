#pragma once

#include "device/Clock.h"

namespace vetora::device {

/// A clock that moves only when it is told to, for tests and recorded play.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime localTime) : utc(localTime) {}

    DateTime UtcNow() const override { return utc; }
    std::optional<TimeSpan> UtcOffset() const override { return offset; }

    void Set(DateTime localTime) { utc = localTime - offset.value_or(TimeSpan()); }
    void Advance(TimeSpan span) { utc = utc + span; }
    /// Travels to another zone: UTC stays, local time moves.
    void SetUtcOffset(std::optional<TimeSpan> newOffset) { offset = newOffset; }

private:
    DateTime utc;
    std::optional<TimeSpan> offset = TimeSpan();
};

} // namespace vetora::device
