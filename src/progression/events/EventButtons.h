#pragma once

#include "engine/audio/AudioSource.h"
#include "progression/events/EventButtonType.h"

#include <vector>

namespace vetora {

class EventButton;

/// A queued or shown button of the event bar.
struct EventButtonInfo {
    EventButtonType type = EventButtonType::undef;
    Ref<EventButton> button;
    int count = 0;
};

/// The in-game screen's bar of event buttons. New buttons enter one at a time; each type has at most one, queued or
/// shown.
class EventButtons final : public Component {
public:
    float newButtonDelay = 0.2F;
    Ref<AudioSource> audioSource;

    VETORA_FIELDS(Component, newButtonDelay, audioSource)

public:
    std::vector<EventButtonInfo> pending;
    std::vector<EventButtonInfo> activeButtons;
    float pendingCounter = 0;

    /// A type already queued or shown takes the new count, or adds it, in the place it has.
    void AddButton(EventButtonType type, int count, bool overrideCount, bool playSoundIfAlreadyVisible);
    /// Also drops a queued button of that type, which would otherwise appear stale.
    void RemoveButton(EventButtonType type);
    void Reset();
    void OnButton(EventButton& button);
    void OnRemoveAniDone(EventButton& button);

private:
    void OnCreated() override;
    void OnFrame() override;

    void Make(const EventButtonInfo& entry);
    void PlaySound(const EventButton& button) const;

    std::vector<Ref<EventButton>> templates;
};

} // namespace vetora
