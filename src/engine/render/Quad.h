#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vetora {

/// An unlit picture in the world, upright for one who looks along its object's +z.
class Quad final : public Component, public DrawSource {
public:
    Asset<Texture> texture;
    Vec2 size{1};
    Color color;
    Vec2 textureOffset{};
    Vec2 textureScale{1};
    Blend blend = Blend::alpha;
    /// Turns to each camera that draws it.
    bool billboard = false;

    VETORA_FIELDS(Component, texture, size, color, textureOffset, textureScale, blend, billboard)
    const Object& DrawnObject() const override { return GetObject(); }
    void DrawInWorld(DrawList& list, const Viewpoint& viewpoint) override;
    void OnEnabled() override { Roster<DrawSource>::Add(this); }
    void OnDisabled() override { Roster<DrawSource>::Remove(this); }
};

} // namespace vetora
