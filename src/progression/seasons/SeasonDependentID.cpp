/*
 * Answers from an id's conditions alone: ConditionChecker decides whether they hold, and a search
 * finds the holiday they name.
 */
#include "progression/seasons/SeasonDependentID.h"

#include "core/conditions/ConditionChecker.h"

#include <algorithm>

namespace vetora::Seasonal {

bool SeasonDependentID::IsActive(Holiday /*holiday*/) const {
    return ConditionChecker::Check(conditions, id);
}

Holiday SeasonDependentID::GetHoliday() const {
    const auto found = std::ranges::find_if(conditions, [](const Condition& condition) {
        // Both types carry a holiday in `valueHoliday`; other conditions are passed over.
        return condition.type == ConditionType::holiday || condition.type == ConditionType::holidayAndSeason;
    });
    return found != conditions.end() ? found->valueHoliday : Holiday::none;
}

} // namespace vetora::Seasonal
