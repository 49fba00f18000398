/*
 * Picks the quest that may start next and tells how far a story has come. Both work on `members`,
 * which holds plain pointers, so the quests must stay alive and in place as long as the category
 * uses them.
 */
#include "progression/quests/QuestCategory.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <limits>

namespace vetora {

QuestCategory QuestCategory::MainPool(std::vector<QuestInfo*> quests, int maximum) {
    QuestCategory pool;
    pool.maxQuests = maximum;
    pool.mainPool = true;
    pool.members = std::move(quests);
    return pool;
}

int QuestCategory::GetState() const {
    int state = std::numeric_limits<int>::max();
    // Steps 0, 1 and 2 with only step 0 collected give 1. If two quests share step 1, the state
    // stays at 1 until both are collected.
    for (const QuestInfo* quest : members)
        if (quest->IsStory() && quest->numCompleted() == 0)
            state = std::min(state, quest->questState);
    return state == std::numeric_limits<int>::max() ? 0 : state;
}

QuestInfo* QuestCategory::GetNextQuest(int state) const {
    std::vector<QuestInfo*> pool;
    for (QuestInfo* quest : members) {
        // A story step is told once.
        if (quest->active() || quest->questState > state || (quest->IsStory() && quest->numCompleted() > 0))
            continue;
        if (!quest->ConditionsHold() || quest->MaxRepetitionsReached())
            continue;
        // The first open story step in list order wins at once, even over pool quests gathered
        // before it. Pool quests have a negative step, so a `state` of 0 or more never holds them
        // back.
        if (quest->IsStory())
            return quest;
        pool.push_back(quest);
    }
    if (pool.empty())
        return nullptr;
    return pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

int QuestCategory::CountActive() const {
    return static_cast<int>(std::ranges::count_if(members, [](const QuestInfo* quest) { return quest->active(); }));
}

QuestInfo* QuestCategory::GetInfo(std::string_view questId) const {
    const auto found = std::ranges::find(members, questId, &QuestInfo::id);
    return found == members.end() ? nullptr : *found;
}

} // namespace vetora
