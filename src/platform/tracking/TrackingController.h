#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The game's only way to the tracking client. It drops every error, so that tracking never interrupts play.
class TrackingController {
public:
    /// A member's name is the event's.
    VETORA_NESTED_ENUM(eTrackedEvents, questCompleted, Count);

    /// Only the first call of a run has an effect.
    static void Initialize();
    static void RecordQuestCompleted(const std::string& questID);
};

} // namespace vetora
