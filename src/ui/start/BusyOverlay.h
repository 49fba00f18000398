#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace vetora {

/// Dots that run while the store is busy, on an overlay that covers whatever waits for it. The overlay hides itself
/// when the store is done, and comes back on the next time that the store turns busy.
class BusyOverlay final : public Component {
public:
    static constexpr std::array<std::string_view, 4> busyStrings{"", ".", "..", "..."};

    /// Steps of the dots a second.
    float busySpeed = 1.2F;
    Ref<Text> text;

    VETORA_FIELDS(Component, busySpeed, text)

public:
    float busyCounter = 0;

    void OnBusy(bool busy);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void ShowDots();
};

} // namespace vetora
