#pragma once

#include "engine/base/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora {

/// One quest's counters as the save document keeps them.
struct QuestSaveData {
    std::string id;
    /// Since the quest last started.
    int counterCurrent = 0;
    /// Since the game began, whether the quest ran or not.
    int counterOverall = 0;
    /// How often it was collected.
    int numCompleted = 0;
    bool active = false;

    VETORA_RECORD(QuestSaveData, id, counterCurrent, counterOverall, numCompleted, active)
};

/// A number that the quest log keeps under a name; conditions read them.
struct QuestValue {
    std::string id;
    int value = 0;

    VETORA_RECORD(QuestValue, id, value)
};

/// The quest log's slot of the save document.
struct QuestSystemSaveData {
    int version = 1;
    std::vector<QuestSaveData> quests;
    /// The running quests, in the order in which they started.
    std::vector<std::string> active;
    /// Missing in records that are older than the values.
    std::optional<std::vector<QuestValue>> questValues;
    /// The story counter; -1 until the first patient arrives.
    int currentQuestState = -1;

    VETORA_RECORD(QuestSystemSaveData, version, quests, active, questValues, currentQuestState)

    /// The record of a new game, whose lists are all there and empty.
    static QuestSystemSaveData New() {
        QuestSystemSaveData record;
        record.questValues.emplace();
        return record;
    }
};

} // namespace vetora
