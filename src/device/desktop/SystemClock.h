/*
 * Reads time and offset afresh on each call, holding no state.
 */
#pragma once

#include "device/Clock.h"

namespace vetora::device {

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    std::optional<TimeSpan> UtcOffset() const override;
};

} // namespace vetora::device
