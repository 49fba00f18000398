#pragma once

#include <map>
#include <string>

namespace vetora {

/// The quest log.
class QuestSystem {
public:
    /// How often each known quest has been completed.
    static inline std::map<std::string, int, std::less<>> completionCounts;
    /// Numbers that quests keep under a key.
    static inline std::map<std::string, int, std::less<>> questValues;

    /// -1 when no quest has that id.
    static int GetCompletionCount(std::string_view id) {
        const auto found = completionCounts.find(id);
        return found == completionCounts.end() ? -1 : found->second;
    }
    static int GetQuestValue(std::string_view key, int defaultValue) {
        const auto found = questValues.find(key);
        return found == questValues.end() ? defaultValue : found->second;
    }
};

} // namespace vetora
