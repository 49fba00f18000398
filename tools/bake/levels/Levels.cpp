#include "bake/levels/Levels.h"

#include "bake/levels/Collapser.h"

#include <meshoptimizer.h>

#include <array>
#include <limits>
#include <numbers>

namespace vetora {
namespace {

/// Below this a mesh costs less than a level's draw would save.
constexpr std::size_t fewestTriangles = 48;
/// The most levels a mesh keeps.
constexpr std::size_t mostLevels = 12;
/// Each level is as coarse as one of these strays allows, as a share of the mesh's size, each a square root of two
/// beyond the last, so that the renderer finds one close to what the screen allows; where one would gain too little,
/// the next takes its place. The first drops hardly more than what does not show at all.
constexpr std::array<float, 19> strays = [] {
    std::array<float, 19> growing{};
    float stray = 2e-4F;
    for (float& each : growing) {
        each = stray;
        stray *= std::numbers::sqrt2_v<float>;
    }
    return growing;
}();
/// After them come levels only for the sun's shadows, which keep nothing but the shape, as coarse as these strays.
constexpr std::array<float, 3> shadowStrays{8e-4F, 3.2e-3F, 0.0128F};
/// A level that keeps more than this share of the one before it is not worth its memory.
constexpr float leastGain = 0.85F;

/// Adds the level that the collapser has reached if it gains enough over `kept` triangles, and then counts its own.
bool AddLevel(ModelMesh& mesh, const Collapser& collapser, float shadedError, std::size_t& kept) {
    if (static_cast<float>(collapser.TriangleCount()) > leastGain * static_cast<float>(kept))
        return false;
    ModelDetail detail{collapser.Error(), shadedError, collapser.Indices()};
    meshopt_optimizeVertexCache(detail.indices.data(), detail.indices.data(), detail.indices.size(),
                                mesh.vertices.size());
    kept = collapser.TriangleCount();
    mesh.coarser.push_back(std::move(detail));
    return true;
}

void AddCoarserLevels(ModelMesh& mesh, Collapser::Keeps keeps) {
    if (mesh.indices.size() / 3 < fewestTriangles)
        return;
    const float scale =
        meshopt_simplifyScale(&mesh.vertices.front().position.x, mesh.vertices.size(), sizeof(ModelVertex));
    Collapser collapser(mesh, keeps);
    std::size_t kept = mesh.indices.size() / 3;
    for (const float stray : strays) {
        collapser.CollapseUpTo(stray * scale);
        if (AddLevel(mesh, collapser, collapser.ShadedError(), kept) && mesh.coarser.size() == mostLevels)
            break;
    }
    // The sun's shadow map sees no shade, so flat faces can go whole. Such a level is worth its memory where it has
    // fewer triangles than every level before it that strays no further, which the shadow would take otherwise.
    Collapser shape(mesh, Collapser::Keeps::shape);
    for (const float stray : shadowStrays) {
        shape.CollapseUpTo(stray * scale);
        std::size_t rival = mesh.indices.size() / 3;
        for (const ModelDetail& detail : mesh.coarser)
            if (detail.error <= shape.Error())
                rival = std::min(rival, detail.indices.size() / 3);
        AddLevel(mesh, shape, std::numeric_limits<float>::max(), rival);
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
            AddCoarserLevels(mesh, material.material.texture || !material.material.overlay.empty()
                                       ? Collapser::Keeps::shadeAndPicture
                                       : Collapser::Keeps::shade);
    }
}

} // namespace vetora
