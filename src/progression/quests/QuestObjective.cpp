/*
 * Decides whether a report counts for a quest, and how high the quest's target lies after earlier
 * completions.
 */
#include "progression/quests/QuestObjective.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace vetora {

bool QuestObjective::IsRelevant(const QuestReport& report) const {
    if (report.action != action)
        return false;
    // Each filter applies only when it is set, and all that are set must match. Here `all` and any
    // value below it set none.
    if (animalCertificate > AnimalCertificate::all && report.animal != animalCertificate)
        return false;
    if (!animalVariation.empty() && report.animalVariation != animalVariation)
        return false;
    if (therapy != TherapyType::undef && report.therapy != therapy)
        return false;
    if (!diseases.empty() && std::ranges::find(diseases, report.disease) == diseases.end())
        return false;
    if (room != RoomType::undef && report.room != room)
        return false;
    if (helper != HelperType::undef && report.helper != helper)
        return false;
    return lootBoxType == LootBoxType::undef || report.lootType == lootBoxType;
}

int QuestObjective::Target(int completions) const {
    // With a count of 10, a factor of 2 and an addition of 5, the target is 10 at first, 25 after
    // one completion and 50 after two (40 + 10).
    const float grown = std::pow(repetitionFactor, static_cast<float>(completions)) * static_cast<float>(count);
    return RoundToInt(grown + static_cast<float>(completions * repetitionAddition));
}

} // namespace vetora
