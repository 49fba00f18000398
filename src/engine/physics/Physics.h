#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace vetora {

/// Bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask everyLayer = -1;

/// Where a ray met a collider; empty if it met none.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    float distance = 0;

    Object* GetObject() const { return collider ? &collider->GetObject() : nullptr; }
    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions to the running colliders, answered from where their objects are at this moment.
class Physics {
public:
    static RayHit CastRay(const Ray& ray, float maxDistance, LayerMask layers = everyLayer);
    /// Nearest first.
    static std::vector<RayHit> CastRayThrough(const Ray& ray, float maxDistance, LayerMask layers = everyLayer);
    static std::vector<Collider*> Overlapping(const Collider& volume, LayerMask layers = everyLayer);
};

} // namespace vetora
