#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vetora {

/// A convex shape that rays and triggers find on its object's layer while it is running. It follows the object's whole
/// transform, so an unevenly scaled sphere is an ellipsoid. Nothing collides, falls or is pushed.
class Collider : public Component {
public:
    Vec3 center{};

    /// How far along `ray` it enters the shape. A ray that starts inside never does, and a shape that is scaled to
    /// nothing cannot be hit.
    std::optional<float> Cast(const Ray& ray) const;
    /// An upright box about the shape's centre that holds the whole shape.
    struct UprightBounds {
        Vec3 middle;
        Vec3 half;

        bool Apart(const UprightBounds& other) const;
    };

    /// True for one that lies wholly inside the other, too.
    bool Overlaps(const Collider& other) const { return Overlaps(other, WorldBounds()); }
    /// The same, with this shape's bounds worked out once for a volume that is tested against many.
    bool Overlaps(const Collider& other, const UprightBounds& bounds) const;
    UprightBounds WorldBounds() const { return {WorldCenter(), WorldHalfExtent()}; }
    Vec3 WorldCenter() const;
    /// Half the size of an upright box about `WorldCenter` that holds the whole shape.
    Vec3 WorldHalfExtent() const;
    /// The point of the shape, in the world, that lies farthest along `direction`.
    Vec3 Farthest(Vec3 direction) const;

    VETORA_FIELDS(Component, center)

    /// These two work around `center`, in the object's space, where directions have any length but zero.
    virtual std::optional<float> CastLocal(const Ray& ray) const = 0;
    virtual Vec3 FarthestLocal(Vec3 direction) const = 0;

    void OnEnabled() final;
    void OnDisabled() final;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5F;

    VETORA_FIELDS(Collider, radius)

    std::optional<float> CastLocal(const Ray& ray) const override;
    Vec3 FarthestLocal(Vec3 direction) const override;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    VETORA_FIELDS(Collider, size)

    std::optional<float> CastLocal(const Ray& ray) const override;
    Vec3 FarthestLocal(Vec3 direction) const override;
};

class CapsuleCollider final : public Collider {
public:
    VETORA_NESTED_ENUM(Axis, x, y, z);

    float radius = 0.5F;
    /// From tip to tip.
    float height = 2;
    Axis axis = Axis::y;

    VETORA_FIELDS(Collider, radius, height, axis)

    std::optional<float> CastLocal(const Ray& ray) const override;
    Vec3 FarthestLocal(Vec3 direction) const override;
    /// The centre of the upper cap.
    Vec3 Pole() const;
};

/// A rectangle in its object's x-y plane, hit from both sides.
class QuadCollider final : public Collider {
public:
    Vec2 size{1};

    VETORA_FIELDS(Collider, size)

    std::optional<float> CastLocal(const Ray& ray) const override;
    Vec3 FarthestLocal(Vec3 direction) const override;
};

} // namespace vetora
