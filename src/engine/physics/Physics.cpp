/*
 * Answers ray and overlap queries by walking the roster of colliders and sifting them by layer.
 * CastRay is the first of CastRayThrough's sorted hits, so it costs as much as asking for all of
 * them.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

#include <algorithm>

namespace vetora {
namespace {

bool IsOn(const Collider& collider, LayerMask layers) {
    // Layer 3 is let through by a mask of 8. The mask for every layer is -1, whose shift keeps all
    // bits set.
    return ((layers >> collider.GetObject().Layer()) & 1) != 0;
}

} // namespace

RayHit Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = CastRayThrough(ray, maxDistance, layers);
    return hits.empty() ? RayHit{} : hits.front();
}

std::vector<RayHit> Physics::CastRayThrough(const Ray& ray, float maxDistance, LayerMask layers) {
    // A direction of length 1 makes the distances world units, which the comparison with
    // maxDistance relies on.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : Roster<Collider>::All())
        if (IsOn(*collider, layers))
            if (const auto distance = collider->Cast(unit); distance && *distance <= maxDistance)
                hits.push_back({collider, unit.At(*distance), *distance});
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Collider*> Physics::Overlapping(const Collider& volume, LayerMask layers) {
    // The volume's upright bounds, once for all, part it from most shapes before the closer look.
    const Collider::UprightBounds bounds = volume.WorldBounds();
    std::vector<Collider*> found;
    // Skips every collider on the volume's own object, and so the volume itself.
    for (Collider* collider : Roster<Collider>::All())
        if (IsOn(*collider, layers) && &collider->GetObject() != &volume.GetObject() &&
            volume.Overlaps(*collider, bounds))
            found.push_back(collider);
    return found;
}

} // namespace vetora
