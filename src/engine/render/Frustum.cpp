/*
 * Cuts six planes out of a matrix, facing inwards, and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace vetora {

Frustum::Frustum(const Mat4& worldToClip) {
    // The planes are sums and differences of the matrix's rows, while GLM indexes columns.
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const ModelBounds& box) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // The second term is the box's reach along the plane's normal, so a box fails only if it
        // lies wholly behind one plane. Only the sign counts, so the planes need no normalising.
        return glm::dot(plane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(plane)), box.Size() / 2.F) >= 0;
    });
}

} // namespace vetora
