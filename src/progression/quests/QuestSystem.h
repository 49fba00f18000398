#pragma once

#include "core/diseases/DiseaseID.h"
#include "core/diseases/TherapyType.h"
#include "core/helpers/HelperType.h"
#include "core/items/ItemVariation.h"
#include "core/patients/AnimalCertificate.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "world/rooms/RoomType.h"

#include <map>
#include <string>

namespace vetora {

VETORA_ENUM(ActionType, undef, feed, water, clean, examine, room_upgrade, stroke, collect_loot, deprecated_1,
            deprecated_2, deprecated_3, collect_daily_bonus, treats, heal, therapy, collect_coins, have_coins,
            hire_helper, buy_room, status_full_care, status_full_food, status_full_comfort, status_full_condition,
            decorate_room, place_decoration, buy_animal, level_up, finished_quest_state, open_door, treatment,
            level_reached, daily_video_quest, preventive_treatment, turnWheel, turnWheelFree, COUNT);

/// The quest log.
class QuestSystem {
public:
    /// The active quests that are done or not yet seen.
    static inline int numCompleted = 0;
    static inline Event<int> OnNumCompletedChanged;
    /// How often each known quest has been completed.
    static inline std::map<std::string, int, std::less<>> completionCounts;
    /// Numbers that quests keep under a key.
    static inline std::map<std::string, int, std::less<>> questValues;

    /// -1 when no quest has that id.
    static int GetCompletionCount(std::string_view id) {
        const auto found = completionCounts.find(id);
        return found == completionCounts.end() ? -1 : found->second;
    }
    static bool OnAction(ActionType /*action*/, int /*value*/ = 1) { return false; }
    static bool OnAction(ActionType /*action*/, HelperType /*helper*/) { return false; }
    static bool OnAction(ActionType /*action*/, RoomType /*room*/, int /*value*/) { return false; }
    static bool OnAction(ActionType /*action*/, AnimalCertificate /*animal*/, const std::string& /*animalVariation*/) {
        return false;
    }
    static bool OnAction(ActionType /*action*/, AnimalCertificate /*animal*/, const std::string& /*animalVariation*/,
                         DiseaseID /*disease*/, TherapyType /*therapy*/) {
        return false;
    }
    static bool OnAction(ActionType /*action*/, AnimalCertificate /*animal*/, const std::string& /*animalVariation*/,
                         ItemVariation /*item*/) {
        return false;
    }
    /// A new patient arrived.
    static void OnAnimalSpawned() {}
    static int GetQuestValue(std::string_view key, int defaultValue) {
        const auto found = questValues.find(key);
        return found == questValues.end() ? defaultValue : found->second;
    }
};

} // namespace vetora
