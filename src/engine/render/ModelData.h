#pragma once

#include "engine/base/Math.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Material.h"

#include <array>

namespace vetora {

/// The one vertex layout of all models.
struct ModelVertex {
    Vec3 position{};
    Vec3 normal = upAxis;
    Vec2 uv{};
    /// Multiplies the material's colour and texture.
    Pixel color{255, 255, 255, 255};
    /// Indices of the model's nodes, and their shares, which add up to 255. Only skinned meshes use them.
    std::array<std::uint8_t, 4> bones{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
    /// From 0, open to the sky, to 255, buried in a crease.
    std::uint8_t occlusion = 0;
    /// Adds to the material's gloss.
    std::uint8_t gloss = 0;
    std::array<std::uint8_t, 2> padding{};
};

/// A bone or a movable part, in its rest pose relative to its parent.
struct ModelNode {
    static constexpr int none = -1;

    std::string name;
    /// Always an earlier node, or `none` directly below the model's object.
    int parent = none;
    Vec3 position{};
    Quat rotation = noRotation;
    Vec3 scale{1};
    /// False for a part that stays hidden until the game switches its object on, such as a bandage.
    bool shown = true;
};

struct ModelMaterial {
    std::string name;
    Material material;
    /// The shader draws an eye with its lids. The material's colour is the iris and the vertices' colour the lid;
    /// `uv` runs from -1 to 1 across the eye, away from the nose and upwards.
    bool eye = false;
};

/// A simpler set of a mesh's triangles over the same vertices, for when it is seen from afar.
struct ModelDetail {
    /// How far, at most, its surface strays from the full mesh's, in the mesh's units.
    float error = 0;
    /// At least `error`, and as large as the patches of shade, mottle, occlusion or gloss that it loses, each weighed
    /// by its contrast.
    float shadedError = 0;
    std::vector<std::uint32_t> indices;
};

/// Triangles of one material. For a triangle a, b, c, `cross(b - a, c - a)` points outwards.
struct ModelMesh {
    /// The node that carries it and in whose space its vertices lie; `none` is the model's object.
    int node = ModelNode::none;
    /// Then it has no node: the vertices lie in the model's space at rest, and follow their bones.
    bool skinned = false;
    int material = 0;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Ever coarser, each with larger errors; the bake makes them.
    std::vector<ModelDetail> coarser;
};

/// A picture that `Material::overlay` can ask for. It is blended over the material's texture by its alpha, at the same
/// coordinates.
struct ModelOverlay {
    std::string name;
    Asset<Texture> texture;
};

struct ModelBounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5F; }
};

/// A baked model, sculpted or hard-surface.
struct ModelData {
    static constexpr std::string_view assetKind = "model";
    /// How many of a model's first nodes can move a skinned mesh; the nodes after them carry no vertices.
    static constexpr std::size_t mostBones = 48;
    static std::shared_ptr<ModelData> Load(Resources& resources, const std::string& name);

    std::vector<ModelNode> nodes;
    std::vector<ModelMaterial> materials;
    /// A model read from a file lets go of its meshes' vertices and triangles once the graphics card has them, or
    /// after a frame that did not draw it (see `ReleaseGeometry`); their other fields stay.
    mutable std::vector<ModelMesh> meshes;
    std::vector<ModelOverlay> overlays;
    /// Around the rest pose. `Unpack` sets it; a model made in code calls `UpdateBounds`.
    ModelBounds bounds;
    GpuCopySlot gpuCopy;
    /// The asset it was read from; empty for a model made in code.
    std::string source;
    /// Set while `meshes` hold no vertices or triangles.
    mutable bool geometryReleased = false;

    std::string Pack() const;
    /// Throws `std::runtime_error` if the bytes are cut short or any index points at nothing.
    static ModelData Unpack(std::string_view bytes);
    void UpdateBounds();

    /// `ModelNode::none` if there is none of that name.
    int FindNode(std::string_view name) const;
    const ModelOverlay* FindOverlay(std::string_view name) const;
    /// For each node, from its space to the model's, at rest.
    std::vector<Mat4> RestMatrices() const;
    std::size_t TriangleCount() const;

    /// Empties the meshes' vertices and triangles of a model read from a file, which the graphics card keeps.
    void ReleaseGeometry() const;
    /// Reads them again, if they were let go of.
    void RestoreGeometry() const;
};

} // namespace vetora
