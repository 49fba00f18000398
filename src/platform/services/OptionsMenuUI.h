#pragma once

#include "engine/base/Math.h"
#include "platform/services/OptionsMenu.h"

namespace vetora {

/// The option overlay's face: a start button that slides up into place, and the version.
class OptionsMenuUI final : public Component {
public:
    static constexpr float timeFadeStartButton = 0.5F;

    Ref<Object> objStartButton;
    Ref<Object> objVersion;
    OptionsMenu::State state = OptionsMenu::State::hide;
    /// Seconds into the slide.
    float counterStartButton = 0;
    /// Where the button rests.
    Vec3 posStartButton{};

    VETORA_FIELDS(Component, objStartButton, objVersion)

public:
    void Init();
    /// The button and the version show exactly in `start`.
    void SetState(OptionsMenu::State newState);
    void OnClick(Object& clicked);

private:
    void OnFrame() override;
};

} // namespace vetora
