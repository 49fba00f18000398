#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Physics.h"

namespace vetora {

/// Makes the collider on its object a volume that reports who comes and goes. It looks once a frame, after animation.
/// Every enter is followed by one exit, whether the visitor walks out, jumps away, is switched off or is destroyed, or
/// the trigger itself is switched off.
class Trigger final : public Component {
public:
    LayerMask layers = everyLayer;

    Event<Collider&> onEnter;
    /// With none for a visitor that has been destroyed.
    Event<Collider*> onExit;

    const std::vector<Ref<Collider>>& Inside() const { return inside; }

    VETORA_FIELDS(Component, layers)

    void CheckContent() const override;
    void OnLateFrame() override;
    void OnDisabled() override;

    void DismissAllBut(const std::vector<Ref<Collider>>& staying);

    std::vector<Ref<Collider>> inside;
};

} // namespace vetora
