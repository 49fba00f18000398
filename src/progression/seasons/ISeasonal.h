#pragma once

#include "engine/base/TimeSpan.h"
#include "progression/seasons/Holiday.h"
#include "progression/seasons/Season.h"

#include <string>

namespace vetora::Seasonal {

/// A `season` listener hears only of changes of the holiday; a `holiday` listener also hears its countdown.
VETORA_ENUM(ListenerType, undef, holiday, season);

/// Whatever changes with the season and the holidays.
class ISeasonal {
public:
    virtual ~ISeasonal() = default;

    /// About once a second: the holiday that runs, how long it has run and how long it still runs, and that as text.
    virtual void OnHolidayUpdate(Holiday holiday, TimeSpan timeElapsed, TimeSpan timeLeft,
                                 const std::string& timeString) = 0;
    /// When the holiday changes, and once when the listener registers.
    virtual void OnSeasonUpdate(Season season, Holiday holiday) = 0;
};

} // namespace vetora::Seasonal
