#pragma once

#include "bake/sculpt/Shape.h"
#include "engine/render/ModelData.h"

#include <optional>

namespace vetora {

using Palette = std::vector<Color>;

/// Shapes melted into one closed surface, as a field of distances: negative inside.
struct Shell {
    std::string name;
    std::vector<Shape> shapes;
    float gloss = 0;
    /// A symptom, such as a bandage: a mesh of its own on a node of its name, hidden until the game shows it.
    bool symptom = false;

    float Distance(Vec3 point) const;
    Vec3 Normal(Vec3 point) const;
    /// The place on the surface for a point close to it.
    Vec3 Settle(Vec3 point) const;
    /// Where a ray from outside first meets the surface.
    std::optional<Vec3> Cast(const Ray& ray) const;
    ModelBounds Bounds() const;

    /// Before any paint.
    Color ColorAt(Vec3 point, const Palette& palette) const;
    /// Lets the vertex follow the bones of the shapes nearest to `point`.
    void Skin(ModelVertex& vertex, Vec3 point) const;
};

} // namespace vetora
