#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shader.h"

namespace vetora {

/// Softens the steps along the edges in a finished picture, by blending across each edge where the brightness jumps.
/// Much cheaper than drawing several samples a pixel, and a little softer.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// `from` must be readable and of the size of `to`.
    void Apply(const Framebuffer& from, const Framebuffer& to);

private:
    Shader shader;
    GlObject noVertices{GlObject::Kind::vertexArray};
};

} // namespace vetora
