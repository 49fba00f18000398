#pragma once

#include "core/conditions/Condition.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora::Seasonal {

/// An id of content that is there only while its conditions hold, such as a decoration sold at Christmas.
struct SeasonDependentID {
    std::string id;
    std::vector<Condition> conditions;

    VETORA_RECORD(SeasonDependentID, id, conditions)

    bool Equals(const std::string& other) const { return id == other; }
    /// Whether its conditions hold now; whichever holiday is asked about.
    bool IsActive(Holiday holiday) const;
    /// The holiday of its first holiday condition, else `none`.
    Holiday GetHoliday() const;
};

} // namespace vetora::Seasonal
