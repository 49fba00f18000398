/*
 * Works out how dark the vertices of a model get from the geometry around them. Both passes start
 * from the opaque meshes gathered per node: one tests the vertices of a node against an Occluder
 * of that node alone, the other joins the nodes and tests a grid laid on the ground. They change
 * the model in place, the second by adding a material and a mesh at the end.
 */
#include "bake/solids/Shading.h"

#include "bake/solids/Occluder.h"
#include "bake/solids/Shapes.h"

#include <algorithm>
#include <map>

namespace vetora {
namespace {

constexpr float shadowLift = 0.012F;
constexpr float shadowCells = 14;
constexpr Color shadowColor{0.1F, 0.12F, 0.16F};

/// The opaque meshes of each node as one, in the model's space.
std::map<int, ModelMesh> OpaqueByNode(const ModelData& model) {
    std::map<int, ModelMesh> merged;
    for (const ModelMesh& mesh : model.meshes) {
        // The entry is made before the test, so that a node with only blended meshes is in the map
        // too and its vertices still get baked.
        ModelMesh& ofNode = merged[mesh.node];
        if (!model.materials.at(mesh.material).material.IsBlended())
            Append(ofNode, mesh);
    }
    const std::vector<Mat4> rest = model.RestMatrices();
    for (auto& [node, mesh] : merged)
        if (node != ModelNode::none)
            Transform(mesh, rest.at(node));
    return merged;
}

} // namespace

void BakeOcclusion(ModelData& model, float reach, bool ground) {
    const std::vector<Mat4> rest = model.RestMatrices();
    for (const auto& [node, opaque] : OpaqueByNode(model)) {
        const Occluder occluder(opaque, ground);
        const Mat4 toModel = node == ModelNode::none ? Mat4(1) : rest.at(node);
        for (ModelMesh& mesh : model.meshes) {
            if (mesh.node != node || model.materials.at(mesh.material).material.unlit)
                continue;
            for (ModelVertex& vertex : mesh.vertices) {
                const Vec3 normal = Normalized(Vec3(toModel * Vec4(vertex.normal, 0)));
                const float occlusion = occluder.Occlusion(toModel * Vec4(vertex.position, 1), normal, reach);
                vertex.occlusion = static_cast<std::uint8_t>(RoundToInt(255 * occlusion));
            }
        }
    }
}

void AddContactShadow(ModelData& model, float strength) {
    ModelMesh whole;
    for (const auto& [node, mesh] : OpaqueByNode(model))
        Append(whole, mesh);
    if (whole.vertices.empty())
        return;
    const ModelBounds bounds = BoundsOf(whole);
    const Vec2 footprint{bounds.Size().x, bounds.Size().z};
    // A model 2 high on a footprint of 1 by 3 gets a margin of 0.4 * min(2, 3) = 0.8, and so a
    // patch of 2.6 by 4.6. A margin of 0, as for a model that does not rise above y = 0, ends
    // here, since the fade divides by it.
    const float margin = 0.4F * std::min(bounds.max.y, std::max(footprint.x, footprint.y));
    if (margin <= 0)
        return;

    const Vec2 size = footprint + 2 * margin;
    ModelMesh shadow = Quad(size, {.cell = (size.x + size.y) / 2 / shadowCells});
    Transform(shadow, ComposeMatrix({bounds.Center().x, shadowLift, bounds.Center().z}, noRotation, Vec3(1)));
    const Occluder occluder(whole, false);
    for (ModelVertex& vertex : shadow.vertices) {
        // The distance to the edge along both axes, measured in margins: 0 at the rim, 1 or more
        // over the footprint. With a width of 2.6 and a margin of 0.8, a uv.x of 0.1 gives 0.1 *
        // 2.6 / 0.8 = 0.325.
        const Vec2 toEdge = (0.5F - Vec2(std::abs(vertex.uv.x - 0.5F), std::abs(vertex.uv.y - 0.5F))) * size / margin;
        const float fade = SmoothStep(Clamp01(toEdge.x)) * SmoothStep(Clamp01(toEdge.y));
        const float dark = occluder.Occlusion(vertex.position, upAxis, 2 * bounds.max.y);
        vertex.color = Pixel::From(shadowColor.WithAlpha(strength * fade * dark));
    }

    Material material;
    material.unlit = material.transparent = true;
    shadow.material = static_cast<int>(model.materials.size());
    model.materials.push_back({"shadow", material});
    model.meshes.push_back(std::move(shadow));
}

} // namespace vetora
