#pragma once

#include "engine/scene/Object.h"
#include "progression/quests/QuestSystem.h"

#include <string>
#include <utility>
#include <vector>

namespace vetora {

/// A quest log in the current world with one category of quests, each collected as often as given, and these
/// quest values.
inline QuestSystem& MakeQuestLog(const std::vector<std::pair<std::string, int>>& completions,
                                 std::vector<QuestValue> values = {}) {
    QuestSystem& log = Object::Create("QuestLog").Add<QuestSystem>();
    QuestCategory& category = log.questCategories.emplace_back();
    category.id = "log";
    for (const auto& [id, count] : completions)
        category.quests.push_back({.id = id, .objective = {.action = ActionType::feed, .count = 1}});
    log.SetUpCategories();
    for (std::size_t quest = 0; quest < completions.size(); ++quest)
        category.quests[quest].savedata.numCompleted = completions[quest].second;
    log.savedata.questValues = std::move(values);
    return log;
}

} // namespace vetora
