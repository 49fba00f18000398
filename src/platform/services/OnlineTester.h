#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Whether the internet can be reached, refreshed every frame for the buttons that need it.
class OnlineTester final : public Component {
public:
    static bool online() { return isOnline; }
    /// Raised when `online` changes; the first check raises it if the device is online.
    static inline Event<bool> onStateChanged;

    /// For tests: back to the state before the first check.
    static void Reset() { isOnline = false; }

private:
    void OnCreated() override;
    void OnFrame() override { Check(); }

    static void Check();

    static inline bool isOnline = false;
};

} // namespace vetora
