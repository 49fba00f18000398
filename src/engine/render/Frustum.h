#pragma once

#include "engine/render/ModelData.h"

namespace vetora {

/// The part of the world that a camera or the sun sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// Never false for a box that shows, but sometimes true for one near a corner.
    bool Touches(const ModelBounds& box) const;

private:
    std::array<Vec4, 6> planes{};
};

} // namespace vetora
