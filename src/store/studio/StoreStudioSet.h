#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace vetora::Store {

/// One stage of the store's studio: a camera that renders into a texture, and the anchor that a shown object stands on.
class StoreStudioSet final : public Component {
public:
    std::string id;
    Ref<Camera> cam;
    Ref<Object> position;

    VETORA_FIELDS(Component, id, cam, position)

public:
    /// Shows the set with `object` on its anchor, at its own local pose and at scale 1, and answers the camera's
    /// texture.
    std::shared_ptr<Texture> Activate(Object& object, const std::string& animation);
    /// Destroys the shown object and hides the set.
    void Deactivate();

    /// The object shown in the running session, or none.
    Ref<Object> obj;

private:
    void CheckContent() const override;
};

} // namespace vetora::Store
