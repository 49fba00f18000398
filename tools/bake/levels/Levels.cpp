#include "bake/levels/Levels.h"

#include "bake/levels/Collapser.h"

#include <meshoptimizer.h>

#include <array>

namespace vetora {
namespace {

/// Below this a mesh costs less than a level's draw would save.
constexpr std::size_t fewestTriangles = 48;
/// The most levels a mesh keeps.
constexpr std::size_t mostLevels = 8;
/// Each level is as coarse as one of these strays allows, as a share of the mesh's size; where one would gain too
/// little, the next takes its place. The first drops hardly more than what does not show at all.
constexpr std::array<float, 10> strays{2e-4F, 4e-4F, 8e-4F, 1.6e-3F, 3.2e-3F, 6.4e-3F, 0.0128F, 0.0256F, 0.05F, 0.1F};
/// A level that keeps more than this share of the one before it is not worth its memory.
constexpr float leastGain = 0.85F;

void AddCoarserLevels(ModelMesh& mesh, bool textured) {
    if (mesh.indices.size() / 3 < fewestTriangles)
        return;
    const float scale =
        meshopt_simplifyScale(&mesh.vertices.front().position.x, mesh.vertices.size(), sizeof(ModelVertex));
    Collapser collapser(mesh, textured);
    std::size_t kept = mesh.indices.size() / 3;
    for (const float stray : strays) {
        collapser.CollapseUpTo(stray * scale);
        if (static_cast<float>(collapser.TriangleCount()) > leastGain * static_cast<float>(kept))
            continue;
        ModelDetail detail{collapser.Error(), collapser.ShadedError(), collapser.Indices()};
        meshopt_optimizeVertexCache(detail.indices.data(), detail.indices.data(), detail.indices.size(),
                                    mesh.vertices.size());
        kept = collapser.TriangleCount();
        mesh.coarser.push_back(std::move(detail));
        if (mesh.coarser.size() == mostLevels)
            break;
    }
}

} // namespace

void AddCoarserLevels(ModelData& model) {
    for (ModelMesh& mesh : model.meshes) {
        // An eye draws its iris and lids from its coordinates, and keeps the level that its maker gave it.
        const ModelMaterial& material = model.materials.at(static_cast<std::size_t>(mesh.material));
        if (material.eye)
            continue;
        mesh.coarser.clear();
        // What shows through a see-through mesh is its vertices' colours, such as a soft shadow's fading edge, which
        // fade across triangles that a level would merge.
        if (!material.material.IsBlended())
            AddCoarserLevels(mesh, material.material.texture || !material.material.overlay.empty());
    }
}

} // namespace vetora
