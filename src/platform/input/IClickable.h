#pragma once

#include "engine/scene/Component.h"

namespace vetora {

class IClickTarget;

/// Something in the 3D scene that can be tapped. Its object needs a collider and must lie on the clickable layer.
class IClickable : public Component {
public:
    static constexpr int clickableLayer = 8;

    /// What a tap selects; by default the click target on the same object.
    Ref<IClickTarget> target;

    /// True uses the tap up, so that the target does not hear of it.
    virtual bool OnClick() { return false; }

    void ReportNotClickable() const;

    VETORA_FIELDS(Component, target)

protected:
    void OnStarted() override;
};

} // namespace vetora
