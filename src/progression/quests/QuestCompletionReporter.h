#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vetora {

/// Tells the tracking studio when a tutorial quest reaches its target exactly.
class QuestCompletionReporter final : public Component {
public:
    std::vector<std::string> tutorialQuestIDs;

    VETORA_FIELDS(Component, tutorialQuestIDs)

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnQuestProgress(const std::string& id, float progress);
};

} // namespace vetora
