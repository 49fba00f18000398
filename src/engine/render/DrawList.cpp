/*
 * Collects triangles in shared vertex and index arrays, with batches as ranges of the indices.
 * Each shape ends up in `Append`, which applies the transform and the tint at once, so that later
 * changes to them leave earlier triangles alone.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <stdexcept>

namespace vetora {

// v grows downwards and y upwards, so the lower edge of `area` gets `uv.max.y`.
void DrawList::AddRect(const Box2& area, Color color, const Box2& uv) {
    AddQuad({{{{area.min, 0}, {uv.min.x, uv.max.y}, color},
              {{area.min.x, area.max.y, 0}, uv.min, color},
              {{area.max, 0}, {uv.max.x, uv.min.y}, color},
              {{area.max.x, area.min.y, 0}, uv.max, color}}});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    AddFan(corners);
}

void DrawList::AddFan(std::span<const Vertex> outline) {
    // With fewer points the unsigned `size() - 2` below would wrap round or the fan would be
    // empty.
    if (outline.size() < 3)
        return;
    // Five points make 3 triangles, or 9 indices. `Append` has to run before they are inserted,
    // because a new batch takes the current index count as its start.
    const std::uint32_t first = Append(outline, (outline.size() - 2) * 3);
    for (std::uint32_t corner = 2; corner < outline.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    ResetSettings();
}

void DrawList::ResetSettings() {
    texture.reset();
    blend = Blend::alpha;
    clip.reset();
    transform = Mat4(1);
    tint = {};
}

std::uint32_t DrawList::Append(std::span<const Vertex> corners, std::size_t indexCount) {
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != clip)
        batches.push_back({texture, blend, clip, static_cast<std::uint32_t>(indices.size()), 0});
    batches.back().indexCount += static_cast<std::uint32_t>(indexCount);

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& corner : corners)
        vertices.push_back({Vec3(transform * Vec4(corner.position, 1)), corner.uv, Pixel::From(corner.color * tint)});
    return first;
}

} // namespace vetora
