#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

namespace vetora::device {

/// The wall clock. Its owner can set it, so it may jump either way.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Local time.
    DateTime Now() const { return UtcNow() + UtcOffset().value_or(TimeSpan()); }
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at this moment; none if the time zone cannot be read.
    virtual std::optional<TimeSpan> UtcOffset() const = 0;
};

} // namespace vetora::device
