#pragma once

#include "engine/audio/Sound.h"
#include "engine/content/Asset.h"
#include "platform/toolkit/Notifier.h"
#include "progression/events/EventButtonType.h"

#include <string>

namespace vetora {

class EventButtons;

/// One button of the event bar, with its count badge. Its template lies below the bar, switched off.
class EventButton final : public Component {
public:
    EventButtonType type = EventButtonType::undef;
    Ref<Notifier> notifier;
    /// Played when it appears.
    Asset<Sound> sound;
    std::string removeClipName;

    VETORA_FIELDS(Component, type, notifier, sound, removeClipName)

public:
    Ref<EventButtons> buttonParent;
    /// The removal clip is playing.
    bool remove = false;
    int count = 0;

    void Init(EventButtons& parent, int newCount);
    void SetCounter(int newCount);
    void Remove();
    void OnClick();

private:
    void OnFrame() override;
};

} // namespace vetora
