/*
 * Decides whether content is available by reading the current state of the player, quests,
 * seasons, animals and facility. Most types work out a yes or no and compare it with has, so has =
 * false turns the test round. The list version runs the single check on its entries in order.
 */
#include "core/conditions/ConditionChecker.h"

#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "engine/base/Log.h"
#include "progression/quests/QuestSystem.h"
#include "progression/seasons/SeasonManager.h"
#include "world/facility/Facility.h"

#include <algorithm>

namespace vetora {

bool ConditionChecker::Check(const Condition* condition, std::string_view id) {
    if (!condition)
        return true;
    const Condition& c = *condition;
    switch (c.type) {
    // Ignores has, so it holds even with has = false.
    case ConditionType::none: return true;
    case ConditionType::animalAvailable: {
        const AnimalTypeInfo* info = AnimalFactory::instance->animalInfos.at(IndexOf(c.valueAnimalCertificate));
        // A missing info counts as not available, which satisfies has = false.
        return (info && info->available) == c.has;
    }
    case ConditionType::questCompleted: {
        const int count = QuestSystem::GetCompletionCount(c.valueString);
        // A negative count fails the condition before has is compared, so an unknown quest does
        // not pass as "not completed".
        if (count < 0) {
            Log::Error("ConditionChecker.Check(): condition not found: {} in {}", c.valueString, id);
            return false;
        }
        return (count != 0) == c.has;
    }
    // The bound is included: with valueInt 4, level 4 passes and level 3 fails; has = false swaps
    // the two.
    case ConditionType::levelMin: return (PlayerData::playerLevel >= c.valueInt) == c.has;
    // Also includes its bound: with valueInt 4, level 4 passes and level 5 fails.
    case ConditionType::levelMax: return (c.valueInt >= PlayerData::playerLevel) == c.has;
    case ConditionType::season: return (SeasonManager::currentSeason == c.valueSeason) == c.has;
    case ConditionType::questValue: return (QuestSystem::GetQuestValue(c.valueString, -1) >= c.valueInt) == c.has;
    case ConditionType::holiday: return (c.valueHoliday == SeasonManager::currentHoliday) == c.has;
    case ConditionType::holidayAndSeason: return SeasonManager::Check(c.valueSeason, c.valueHoliday) == c.has;
    case ConditionType::unpurchasedAnimalBoxes: return Facility::instance->HasUnpurchasedRoom(RoomType::box) == c.has;
    default: break;
    }
    // A condition left at undef ends here and fails whatever has says.
    Log::Error("ConditionChecker.Check(): unhandled condition type \"{}\" in {}", NameOf(c.type), id);
    return false;
}

bool ConditionChecker::Check(std::span<const Condition> conditions, std::string_view id) {
    return std::ranges::all_of(conditions, [&](const Condition& condition) { return Check(&condition, id); });
}

} // namespace vetora
