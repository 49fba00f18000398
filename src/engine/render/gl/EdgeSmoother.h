#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shader.h"

namespace vetora {

/// Softens the steps along the edges in a finished picture, by blending across each edge where the brightness jumps.
/// Much cheaper than drawing several samples a pixel, and a little softer.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Into the bound framebuffer, whose viewport must be of the size of `from`, which must be readable. `origin` is
    /// the viewport's bottom left corner.
    void Apply(const Framebuffer& from, Vec2 origin = {});

private:
    Shader shader;
    GlObject noVertices{GlObject::Kind::vertexArray};
};

} // namespace vetora
