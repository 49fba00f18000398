#include "bake/levels/Levels.h"

#include <glm/geometric.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vetora {
namespace {

/// Below this a mesh costs less than a level's draw would save.
constexpr std::size_t fewestTriangles = 48;
/// Each level aims at this share of the full mesh's triangles.
constexpr std::array<float, 4> shares{0.5F, 0.25F, 0.12F, 0.05F};
/// As a share of the mesh's size: a level may not stray further, whatever it was aiming at.
constexpr float mostError = 0.08F;
/// A level that keeps more than this share of the one before it is not worth its memory.
constexpr float leastGain = 0.85F;
/// Shade, mottle and baked occlusion live on vertices, which the simplifier does not weigh. A neighbour whose steps
/// stay within this stands in for a dropped vertex; beyond it, a step counts by its share of the whole range.
constexpr int mostShadeStep = 4;

int ShadeStep(const ModelVertex& one, const ModelVertex& other) {
    return std::max({std::abs(one.occlusion - other.occlusion), std::abs(one.gloss - other.gloss),
                     std::abs(one.color.r - other.color.r), std::abs(one.color.g - other.color.g),
                     std::abs(one.color.b - other.color.b), std::abs(one.color.a - other.color.a)});
}

/// How much shade `coarser` loses: for each dropped vertex, how far it lies from its kept neighbours, weighed by how
/// much their shade differs from its own, the least among them; a full step of black to white counts its distance.
float LostShade(const ModelMesh& mesh, const std::vector<std::uint32_t>& coarser) {
    std::vector<bool> kept(mesh.vertices.size());
    for (const std::uint32_t index : coarser)
        kept[index] = true;
    constexpr float unmatched = std::numeric_limits<float>::max();
    std::vector<float> reach(mesh.vertices.size(), unmatched);
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const std::uint32_t vertex = mesh.indices[corner];
        if (kept[vertex])
            continue;
        const std::size_t first = corner - corner % 3;
        for (std::size_t other = first; other < first + 3; ++other) {
            const ModelVertex& neighbour = mesh.vertices[mesh.indices[other]];
            if (!kept[mesh.indices[other]])
                continue;
            const int step = ShadeStep(mesh.vertices[vertex], neighbour);
            const float distance = step <= mostShadeStep
                                       ? 0
                                       : glm::distance(mesh.vertices[vertex].position, neighbour.position) *
                                             static_cast<float>(step) / 255;
            reach[vertex] = std::min(reach[vertex], distance);
        }
    }
    float lost = 0;
    for (const float distance : reach)
        if (distance != unmatched)
            lost = std::max(lost, distance);
    return lost;
}

void AddCoarserLevels(ModelMesh& mesh) {
    if (mesh.indices.size() / 3 < fewestTriangles)
        return;
    const float* positions = &mesh.vertices.front().position.x;
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(ModelVertex));
    std::size_t kept = mesh.indices.size();
    for (const float share : shares) {
        ModelDetail detail{.indices = std::vector<std::uint32_t>(mesh.indices.size())};
        const auto target = static_cast<std::size_t>(static_cast<float>(mesh.indices.size()) * share) / 3 * 3;
        float error = 0;
        // Open edges stay where they are, so that meshes which meet leave no crack between them.
        detail.indices.resize(meshopt_simplify(detail.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                               positions, mesh.vertices.size(), sizeof(ModelVertex), target, mostError,
                                               meshopt_SimplifyLockBorder, &error));
        if (detail.indices.empty() || static_cast<float>(detail.indices.size()) > leastGain * static_cast<float>(kept))
            break;
        meshopt_optimizeVertexCache(detail.indices.data(), detail.indices.data(), detail.indices.size(),
                                    mesh.vertices.size());
        detail.error = error * scale;
        detail.shadedError = std::max(detail.error, LostShade(mesh, detail.indices));
        kept = detail.indices.size();
        mesh.coarser.push_back(std::move(detail));
    }
}

} // namespace

void AddCoarserLevels(ModelData& model) {
    for (ModelMesh& mesh : model.meshes) {
        mesh.coarser.clear();
        // What shows through a see-through mesh is its vertices' colours, such as a soft shadow's fading edge, which
        // the simplifier does not weigh; an eye draws its iris and lids from its coordinates.
        const ModelMaterial& material = model.materials.at(static_cast<std::size_t>(mesh.material));
        if (!material.material.IsBlended() && !material.eye)
            AddCoarserLevels(mesh);
    }
}

} // namespace vetora
