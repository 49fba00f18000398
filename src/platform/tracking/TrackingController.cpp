/*
 * Passes the game's calls on to the tracking manager and swallows any std::exception that comes
 * back.
 */
#include "platform/tracking/TrackingController.h"

#include "platform/tracking/BalsorTrackingManager.h"

namespace vetora {

using BalsorGames::Tracking::BalsorTrackingManager;
using BalsorGames::Tracking::GameEvent;

void TrackingController::Initialize() try {
    if (!BalsorTrackingManager::Instance->Initialized())
        BalsorTrackingManager::Instance->Initialize({}, false, false);
} catch (const std::exception&) {
}

// The try covers the whole body, so an exception from building the event is dropped too.
void TrackingController::RecordQuestCompleted(const std::string& questID) try {
    BalsorTrackingManager::Instance->RecordEvent(
        GameEvent(NameOf(eTrackedEvents::questCompleted)).AddParam("questID", questID));
} catch (const std::exception&) {
}

} // namespace vetora
