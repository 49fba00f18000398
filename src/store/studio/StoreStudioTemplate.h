#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace vetora::Store {

/// Marks a template of a presentation set, with the camera it renders through.
class StoreStudioTemplate final : public Component {
public:
    Ref<Camera> cam;

    VETORA_FIELDS(Component, cam)
};

} // namespace vetora::Store
