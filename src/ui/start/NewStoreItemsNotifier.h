#pragma once

#include "core/session/Game.h"
#include "engine/scene/Component.h"

namespace vetora {

/// A badge that is on while the store's main view has something new, or a video of the day waits. It looks only once
/// a game has been loaded, and then whenever the store or the video's offer changes.
class NewStoreItemsNotifier final : public Component {
public:
    Ref<Object> objectToControl;
    /// The video of the day does not switch the badge.
    bool ignoreDailyVideo = false;

    VETORA_FIELDS(Component, objectToControl, ignoreDailyVideo)

public:
    bool initialized = false;

    void OnGameEvents(Game::Event event);
    void UpdateStatus(int count);
    void UpdateVideoStatus(bool active, bool isNew);

private:
    void OnStarted() override;
    void OnAppPause(bool paused) override;

    void SetBadge(bool on) const;
};

} // namespace vetora
