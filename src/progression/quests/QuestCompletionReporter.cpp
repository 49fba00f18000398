#include "progression/quests/QuestCompletionReporter.h"

#include "platform/tracking/TrackingController.h"
#include "progression/quests/QuestSystem.h"

#include <algorithm>

namespace vetora {

void QuestCompletionReporter::OnEnabled() {
    QuestSystem::onQuestProgressUpdated.Join(this, &QuestCompletionReporter::OnQuestProgress);
}

void QuestCompletionReporter::OnDisabled() {
    QuestSystem::onQuestProgressUpdated.Leave(this, &QuestCompletionReporter::OnQuestProgress);
}

void QuestCompletionReporter::OnQuestProgress(const std::string& id, float progress) {
    // A count that jumps past its target is not a completion that the studio hears of.
    if (progress == 1.F && std::ranges::find(tutorialQuestIDs, id) != tutorialQuestIDs.end())
        TrackingController::RecordQuestCompleted(id);
}

} // namespace vetora
