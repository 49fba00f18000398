#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace vetora {

/// A texture on the graphics card. Its colours are multiplied by alpha, so that filtering leaves no dark fringes.
class GpuTexture final : public GpuCopy {
public:
    enum class Edge { clamped, repeated };

    /// Uploads whatever is new, and returns the texture's name. A texture that `mayCompress` loses a little of its
    /// detail for far less of the card's memory: the pictures of models, but not those of the interface.
    static GLuint Bind(const Texture& texture, int unit, Edge edge, bool mayCompress = false);

private:
    GlObject name{GlObject::Kind::texture};
    std::optional<Edge> edge;
    /// What each side was divided by.
    int reduction = 1;
    bool compressed = false;
};

} // namespace vetora
