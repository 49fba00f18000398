/*
 * Answers what a sculpture looks like at a point: its coat's colour, and a mesh vertex with
 * normal, occlusion, gloss and bones. Both work from the shells' shapes, and colours go through
 * Painted, which overlays use too.
 */
#include "bake/sculpt/Sculpture.h"

#include <algorithm>

namespace vetora {
namespace {

/// Open space grows as fast as one walks away from the surface; in a crease it does not.
float Occlusion(const Sculpture& sculpture, Vec3 point, Vec3 normal) {
    float occlusion = 0;
    for (const float step : {0.025F, 0.05F, 0.09F, 0.14F}) {
        float room = step;
        for (const Shell& shell : sculpture.shells)
            if (!shell.symptom)
                room = std::min(room, shell.Distance(point + normal * step));
        // With room for 0.02 at a step of 0.05 this adds 0.25 * 0.6 = 0.15. A probe inside a shell
        // has negative room and adds the full 0.25.
        occlusion += 0.25F * Clamp01(1 - room / step);
    }
    return occlusion;
}

} // namespace

int Sculpture::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? ModelNode::none : static_cast<int>(found - bones.begin());
}

Color Sculpture::CoatAt(Vec3 point, int shell, const Painting& look) const {
    return Painted(shells[shell].ColorAt(point, look.palette), point, shell, look);
}

ModelVertex Sculpture::VertexAt(Vec3 point, const Shell& shell) const {
    ModelVertex vertex{.position = point, .normal = shell.Normal(point)};
    vertex.occlusion = static_cast<std::uint8_t>(255 * Occlusion(*this, point, vertex.normal));
    // Gloss is clamped here, as the reader sets no range for it.
    vertex.gloss = static_cast<std::uint8_t>(255 * Clamp01(shell.gloss));
    shell.Skin(vertex, point);
    return vertex;
}

Color Painted(Color below, Vec3 point, int shell, const Painting& painting) {
    // Later paints lie on top of earlier ones.
    for (const Paint& paint : painting.paints)
        if (paint.shell == shell || paint.shell == Paint::everyShell)
            below = paint.Over(below, point, painting.palette);
    return below;
}

} // namespace vetora
