#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"

namespace vetora {

/// A soft dark oval under its object, which seats it on the ground at every quality.
class BlobShadow final : public Component, public DrawSource {
public:
    /// Along the object's x and z.
    Vec2 size{1};
    Vec3 center{};
    Color color{0.05F, 0.2F, 0.34F, 0.26F};

    VETORA_FIELDS(Component, size, center, color)
    const Object& DrawnObject() const override { return GetObject(); }
    void DrawInWorld(DrawList& list, const Viewpoint& viewpoint) override;
    void OnEnabled() override { Roster<DrawSource>::Add(this); }
    void OnDisabled() override { Roster<DrawSource>::Remove(this); }
};

} // namespace vetora
