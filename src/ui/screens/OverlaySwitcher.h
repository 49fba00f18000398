#pragma once

#include "ui/screens/OverlayType.h"
#include "ui/screens/UIGroup.h"

#include <functional>

namespace vetora {

/// Covers the whole screen while the scene behind it changes. Its callback hears false once the screen is covered,
/// and true as the overlay uncovers it again.
class OverlaySwitcher final : public UIGroup {
public:
    static inline Ref<OverlaySwitcher> instance;

    std::vector<OverlayPicture> variations;
    std::function<void(bool)> callback = [](bool) {};

    VETORA_FIELDS(UIGroup, variations)

public:
    /// A callback not yet called is dropped.
    static void Switch(OverlayType type, std::function<void(bool)> callbackOnOverlaySwitched);
    static bool transitionActive() { return instance && instance->uiActive(); }

    void Init() override;
    void Reset() override;
    using UIGroup::OnAnimEvent;
    void OnAnimEvent(UIAnimEventType type) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowPictures(const OverlayType* type) const;
};

} // namespace vetora
