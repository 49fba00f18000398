/*
 * Bakes a sculpture into finished models: one wrapped mesh and atlas serve all the looks, and each
 * look gets a coat texture, a model and, with markers, an icon. BakeSculpture reads the source,
 * wraps the shapes within a triangle budget, and gathers nodes, meshes and overlays in a model
 * called `bare`. Each look then copies it and adds its own coat and details. The nodes go in as
 * bones, then markers, then symptoms, since bone indices must match node indices.
 */
#include "bake/sculpt/SculptBaker.h"

#include "bake/BakeTask.h"
#include "bake/levels/Levels.h"
#include "bake/sculpt/Atlas.h"
#include "bake/sculpt/Details.h"
#include "bake/sculpt/Icon.h"
#include "bake/sculpt/Markers.h"

#include <algorithm>
#include <map>

namespace vetora {
namespace {

constexpr float cellsAlongBody = 150;
constexpr int overlayStep = 2;
constexpr int iconSide = 256;
/// Out of the budget, for all the things that symptoms put on the body, though only one or two show at a time.
constexpr int mostSymptomTriangles = 1500;

// One node for each bone, in the same order, so that a bone's index is also its node's. Joints are
// in the model's space and become offsets from the parent's joint.
std::vector<ModelNode> NodesOf(const Sculpture& sculpture) {
    std::vector<ModelNode> nodes;
    for (const Sculpture::Bone& bone : sculpture.bones) {
        const Vec3 origin = bone.parent == ModelNode::none ? Vec3{} : sculpture.bones[bone.parent].joint;
        nodes.push_back({bone.name, bone.parent, bone.joint - origin});
    }
    return nodes;
}

/// The atlas's mesh, with each symptom's shell split off onto a hidden node of its own.
void AddMeshes(const Sculpture& sculpture, const Atlas& atlas, ModelData& model) {
    // Zero is the shared mesh, which takes all the shells that are no symptom.
    std::vector<int> meshOfShell(sculpture.shells.size(), 0);
    model.meshes.push_back({.skinned = true});
    for (std::size_t shell = 0; shell < sculpture.shells.size(); ++shell)
        if (sculpture.shells[shell].symptom) {
            meshOfShell[shell] = static_cast<int>(model.meshes.size());
            // The node's index is its place before it is added, so the mesh goes in first.
            model.meshes.push_back({.node = static_cast<int>(model.nodes.size()), .skinned = true});
            model.nodes.push_back({.name = sculpture.shells[shell].name, .shown = false});
        }
    const ModelMesh& whole = atlas.Mesh();
    std::vector<std::map<std::uint32_t, std::uint32_t>> copies(model.meshes.size());
    for (std::size_t i = 0; i < whole.indices.size(); ++i) {
        const std::uint32_t index = whole.indices[i];
        // A triangle goes where its first corner's shell belongs: for i = 7, 7 / 3 * 3 is 6. Its
        // three corners thus stay in one mesh even if their shells differ.
        const auto mesh = static_cast<std::size_t>(meshOfShell[atlas.Shells()[whole.indices[i / 3 * 3]]]);
        ModelMesh& part = model.meshes[mesh];
        // Maps an index in the whole mesh to one in this part. Corners shared within a part stay
        // shared, and a vertex used by two parts is copied into both.
        const auto [copy, isNew] = copies[mesh].try_emplace(index, part.vertices.size());
        if (isNew)
            part.vertices.push_back(whole.vertices[index]);
        part.indices.push_back(copy->second);
    }
}

/// Whether a point may lie under any of the painting's paints: an overlay covers little of a body.
bool MayBePainted(const Painting& painting, Vec3 point) {
    return std::ranges::any_of(painting.paints, [&](const Paint& paint) {
        // A sphere of the longest radius holds the ellipsoid however it is turned.
        const float reach = std::max({paint.region.radii.x, paint.region.radii.y, paint.region.radii.z}) + paint.soft;
        const Vec3 centre = paint.region.center;
        return glm::distance(point, centre) <= reach ||
               (paint.mirrored && glm::distance(point, Mirrored(centre)) <= reach);
    });
}

Hide WrapWithinBudget(const Sculpture& sculpture, const Node& source) {
    ModelData details;
    // Counted on a throwaway model, as the details are added later, to each look.
    AddDetails(sculpture, sculpture.looks.front(), details);
    const int budget = source.Get("triangles", 9000) - static_cast<int>(details.TriangleCount());
    if (budget <= 0)
        source.Fail("the details alone take all the triangles");
    float longest = 0;
    for (const Shell& shell : sculpture.shells) {
        const Vec3 size = shell.Bounds().Size();
        longest = std::max({longest, size.x, size.y, size.z});
    }
    const bool hasSymptoms = std::ranges::any_of(sculpture.shells, &Shell::symptom);
    // With 600 triangles of details out of 9000, 8400 remain: a sixth, 1400, goes to the symptoms
    // and 7000 to the rest.
    const int symptomBudget = hasSymptoms ? std::min(budget / 6, mostSymptomTriangles) : 0;
    Hide hide = Hide::Wrap(sculpture, longest / cellsAlongBody, budget - symptomBudget, symptomBudget);
    if (hide.mesh.indices.empty())
        source.Fail("nothing is left of the shapes");
    // This counts the body and the symptoms together against the undivided budget.
    if (std::ssize(hide.mesh.indices) / 3 > budget)
        source.Fail("the shapes need more triangles");
    return hide;
}

Asset<Texture> WriteTexture(BakeTask& task, const std::string& name, const Picture& picture) {
    task.Write(name, std::string(Texture::assetKind), picture.EncodePng());
    return Asset<Texture>(name);
}

} // namespace

void BakeSculpture(BakeTask& task) {
    const Node& source = task.Source();
    source.AllowOnly({"triangles", "texture", "markers"});
    const int side = source.Get("texture", 1024);
    if (side < 64 || side > 2048)
        source.Fail("a texture's side runs from 64 to 2048");
    const Sculpture sculpture = Sculpture::Read(source);
    const Atlas atlas(WrapWithinBudget(sculpture, source), side);

    ModelData bare{.nodes = NodesOf(sculpture), .materials = {{"coat"}}};
    if (source.Get("markers", true)) {
        CheckSymptoms(sculpture, source);
        std::ranges::move(MarkersOf(sculpture, source), std::back_inserter(bare.nodes));
    }
    AddMeshes(sculpture, atlas, bare);
    for (const Painting& overlay : sculpture.overlays) {
        // Filtering mixes in the colour of clear texels, so they take that of the paint.
        const Color clear = overlay.palette[overlay.paints.empty() ? 0 : overlay.paints[0].colors[0]].WithAlpha(0);
        // Symptoms are blotches, which a quarter of the coat's texels draw as well.
        const Picture picture = atlas.Draw(
            clear,
            [&](Vec3 point, int shell) {
                return MayBePainted(overlay, point) ? Painted(clear, point, shell, overlay) : clear;
            },
            overlayStep);
        bare.overlays.push_back({overlay.name, WriteTexture(task, task.Name() + "_overlay_" + overlay.name, picture)});
    }
    for (const Painting& look : sculpture.looks) {
        // For a task `cat`, the look without a name writes `cat` and `cat_coat`, and a look `grey`
        // writes `cat_grey` and `cat_grey_coat`.
        const std::string name = look.name.empty() ? task.Name() : task.Name() + "_" + look.name;
        const Picture coat = atlas.Draw(look.palette[sculpture.Body().shapes[0].color],
                                        [&](Vec3 point, int shell) { return sculpture.CoatAt(point, shell, look); });
        // A fresh copy for each look, or the details of one would pile up in the next.
        ModelData model = bare;
        model.materials[0].material.texture = WriteTexture(task, name + "_coat", coat);
        AddDetails(sculpture, look, model);
        model.UpdateBounds();
        if (source.Get("markers", true))
            WriteTexture(task, name + "_icon", DrawIcon(model, coat, iconSide));
        AddCoarserLevels(model);
        task.Write(name, std::string(ModelData::assetKind), model.Pack());
    }
}

} // namespace vetora
