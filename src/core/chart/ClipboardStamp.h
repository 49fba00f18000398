#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace vetora {

class ClipPlayer;

/// The discharge stamp: it comes down, thumps, lifts, and then calls back once.
class ClipboardStamp final : public Component {
public:
    static constexpr std::string_view clipHide = "StampHide";
    static constexpr std::string_view clipIn = "StampIn";
    static constexpr std::string_view clipOut = "StampOut";

    bool isActive() const { return static_cast<bool>(callback); }
    /// 0 while it comes down, 1 while it lifts.
    int phase() const { return stage; }

    void Stamp(std::function<void()> onStamped);
    /// Drops the callback; the clip plays on.
    void Cancel() { callback = nullptr; }

private:
    void OnEnabled() override;
    void OnFrame() override;

    std::function<void()> callback;
    Ref<ClipPlayer> animation;
    int stage = 0;
};

} // namespace vetora
