#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace vetora {

class Texture;

VETORA_ENUM(Blend, alpha, additive);

/// Unlit, two-sided triangles, drawn in the order in which they were added: in screen units for the interface, or in
/// world space through a `DrawSource`. Neighbours with the same texture, blend and clip cost one draw together.
class DrawList {
public:
    struct Vertex {
        Vec3 position{};
        /// 0,0 is the texture's top left corner.
        Vec2 uv{};
        Color color;
    };
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Blend blend;
        std::optional<Box2> clip;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// These hold for what is added from now on. No texture is plain white.
    void SetTexture(std::shared_ptr<const Texture> newTexture) { texture = std::move(newTexture); }
    void SetBlend(Blend newBlend) { blend = newBlend; }
    /// In screen units; not used in world space.
    void SetClip(std::optional<Box2> newClip) { clip = newClip; }
    const std::optional<Box2>& Clip() const { return clip; }
    /// Moves the positions.
    void SetTransform(const Mat4& newTransform) { transform = newTransform; }
    const Mat4& Transform() const { return transform; }
    /// Multiplies the colours.
    void SetTint(Color newTint) { tint = newTint; }
    Color Tint() const { return tint; }

    /// `uv.min` lands on the top left corner of `area` and `uv.max` on its bottom right.
    void AddRect(const Box2& area, Color color, const Box2& uv = {{0, 0}, {1, 1}});
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Fills an outline whose every point can be seen from the first.
    void AddFan(std::span<const Vertex> outline);

    /// Forgets the triangles and the settings, and keeps the memory.
    void Clear();
    /// Back to no texture, alpha blending, no clip, no transform and no tint.
    void ResetSettings();
    bool IsEmpty() const { return indices.empty(); }

    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Returns the index of the first corner.
    std::uint32_t Append(std::span<const Vertex> corners, std::size_t indexCount);

    std::shared_ptr<const Texture> texture;
    Blend blend = Blend::alpha;
    std::optional<Box2> clip;
    Mat4 transform{1};
    Color tint;

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace vetora
