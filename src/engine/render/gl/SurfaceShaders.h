#pragma once

#include "engine/render/gl/Shader.h"

#include <map>

namespace vetora {

/// The shader of models, compiled on demand for each set of features, so that no pixel pays for one it does not use.
class SurfaceShaders {
public:
    enum Feature : unsigned {
        skinned = 1U << 0,
        textured = 1U << 1,
        overlaid = 1U << 2,
        eye = 1U << 3,
        lit = 1U << 4,
        shadowed = 1U << 5,
        spotlit = 1U << 6,
        depthOnly = 1U << 7,
        /// Light that is worked out at the corners and blended across each face, which is cheaper and coarser.
        litAtCorners = 1U << 8,
    };
    enum Unit { textureUnit, overlayUnit, shadowUnit };

    Shader& Use(unsigned features);

private:
    std::map<unsigned, Shader> variants;
};

} // namespace vetora
