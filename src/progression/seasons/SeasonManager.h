#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(Holiday, undef, none, easter, xmas, halloween, COUNT);

/// The season and holiday of the calendar.
class SeasonManager {
public:
    static inline Holiday currentHoliday = Holiday::undef;
};

} // namespace vetora
