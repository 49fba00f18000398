#pragma once

#include "core/body/AnimalObjectPosition.h"
#include "core/body/AnimalObjectType.h"
#include "engine/scene/Component.h"

namespace vetora {

class Collider;

/// Labels a place on a patient's body with what it is for. Its object's collider, switched off at first, accepts
/// touches exactly while the marker is on.
class AnimalObject final : public Component {
public:
    AnimalObjectPosition position = AnimalObjectPosition::undef;
    AnimalObjectType type = AnimalObjectType::undef;
    /// Found when the marker is created; none if its object has no collider.
    Ref<Collider> collider;

    VETORA_FIELDS(Component, position, type)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
