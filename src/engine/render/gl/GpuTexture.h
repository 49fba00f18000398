#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace vetora {

/// A texture on the graphics card. Its colours are multiplied by alpha, so that filtering leaves no dark fringes.
class GpuTexture final : public GpuCopy {
public:
    enum class Edge { clamped, repeated };

    /// Uploads whatever is new, and returns the texture's name.
    static GLuint Bind(const Texture& texture, int unit, Edge edge);

private:
    GlObject name{GlObject::Kind::texture};
    std::optional<Edge> edge;
    /// What each side was divided by.
    int reduction = 1;
};

} // namespace vetora
