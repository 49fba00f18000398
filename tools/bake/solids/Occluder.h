#pragma once

#include "engine/render/ModelData.h"

namespace vetora {

/// Triangles that keep light away, sorted into nested boxes so that rays find them quickly.
class Occluder {
public:
    /// With `ground`, the plane y = 0 blocks light as well.
    Occluder(const ModelMesh& mesh, bool ground);

    /// From 0 for a point open to the sky to 1 for one shut in. Things count less the nearer they are to `reach`.
    float Occlusion(Vec3 point, Vec3 normal, float reach) const;

private:
    using Triangle = std::array<Vec3, 3>;

    /// Its first half follows it directly, and `skip` is the next box that is no part of it.
    struct Box {
        ModelBounds bounds;
        std::size_t first = 0;
        std::size_t end = 0;
        std::size_t skip = 0;
    };

    void Divide(std::size_t first, std::size_t end);
    float FreeDistance(const Ray& ray, float reach) const;

    std::vector<Triangle> triangles;
    std::vector<Box> boxes;
    bool ground;
};

} // namespace vetora
