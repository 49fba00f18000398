#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/Button3DType.h"

namespace vetora {

/// A push button on a device in the scene, with one child object for each of its looks. Its collider lies on the
/// props' layer.
class Button3D final : public Component {
public:
    Button3DType type = Button3DType::undef;
    Ref<Object> objNormal;
    Ref<Object> objPressed;
    Ref<Object> objDeactivated;

    VETORA_FIELDS(Component, type, objNormal, objPressed, objDeactivated)

public:
    Button3DState state = Button3DState::undef;

    void SetState(Button3DState newState);
};

} // namespace vetora
