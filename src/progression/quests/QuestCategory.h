#pragma once

#include "progression/quests/QuestInfo.h"

#include <string>
#include <vector>

namespace vetora {

/// Quests that may run together, within the category's limits. A story category walks through numbered steps; the
/// main pool mixes the quests of every category that is a member of it.
struct QuestCategory {
    std::string id;
    /// Higher ones choose first.
    int priority = 0;
    int minQuests = 0;
    int maxQuests = 3;
    std::vector<QuestInfo> quests;
    bool memberOfMainPool = false;
    /// Its running quests count against the quest log's own maximum.
    bool countForGlobalMaximum = false;

    VETORA_RECORD(QuestCategory, id, priority, minQuests, maxQuests, quests, memberOfMainPool, countForGlobalMaximum)

    bool mainPool = false;
    /// The quests it chooses from: its own, or for the main pool those of its members.
    std::vector<QuestInfo*> members;

    /// The main pool over the given quests.
    static QuestCategory MainPool(std::vector<QuestInfo*> quests, int maximum);

    /// The lowest story step that was never collected; 0 when none is left.
    int GetState() const;
    /// The first open story step up to `state`, else a random pool quest up to it, else none.
    QuestInfo* GetNextQuest(int state) const;
    int CountActive() const;
    QuestInfo* GetInfo(std::string_view questId) const;
};

} // namespace vetora
