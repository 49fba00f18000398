#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shader.h"

namespace vetora {

/// Everything is blended with colours that are multiplied by alpha.
void ApplyBlend(Blend blend);

/// Draws `DrawList`s.
class ListPainter {
public:
    explicit ListPainter(Renderer::Statistics& statistics);

    /// `viewport` is the pixels that the screen's units cover.
    void DrawOnScreen(const DrawList& list, const Box2& viewport);
    void DrawInWorld(const DrawList& list, const Mat4& worldToClip);

private:
    /// Clips only with a `viewport`.
    void Draw(const DrawList& list, const Mat4& toClip, const std::optional<Box2>& viewport);

    Renderer::Statistics& statistics;
    Shader shader;
    Texture white{Picture(1, 1, {255, 255, 255, 255}), Texture::Filter::plain};
    GlObject layout{GlObject::Kind::vertexArray};
    GlObject vertices{GlObject::Kind::buffer};
    GlObject indices{GlObject::Kind::buffer};
};

} // namespace vetora
