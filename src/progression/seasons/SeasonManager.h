#pragma once

#include "progression/seasons/Holiday.h"
#include "progression/seasons/Season.h"

namespace vetora {

/// Knows the season, and the holiday that runs now.
class SeasonManager {
public:
    static inline Season currentSeason = Season::undef;
    static inline Holiday currentHoliday = Holiday::undef;

    /// `undef` matches whatever is current.
    static bool Check(Season season, Holiday holiday) {
        return (season == Season::undef || season == currentSeason) &&
               (holiday == Holiday::undef || holiday == currentHoliday);
    }
};

} // namespace vetora
