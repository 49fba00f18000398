/*
 * Reads a tree of lines into a model, shades it and writes it out. SolidsReader walks the tree
 * from the top and hands down a Scope by value, so a line changes the place and the style of what
 * is below it and not of its neighbours. A shape is built, transformed, painted and then appended
 * to the mesh of its node and material. BuildSolids adds occlusion, the contact shadow and coarser
 * levels to the result, in that order.
 */
#include "bake/solids/Solids.h"

#include "bake/BakeTask.h"
#include "bake/levels/Levels.h"
#include "bake/solids/Shading.h"
#include "bake/solids/ShapeReader.h"
#include "engine/base/Random.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vetora {
namespace {

using Keys = std::vector<std::string_view>;

constexpr int standardBudget = 6000;
constexpr int mostCopies = 10000;

const Keys poseKeys{"at", "turn", "scale"};
const Keys styleKeys{"color", "fade", "mottle", "patch", "gloss", "glow", "texture", "material", "detail", "cell"};

/// What a line hands down to the lines below it.
struct Scope {
    /// To the space of `node`.
    Mat4 matrix{1};
    int node = ModelNode::none;
    Color color;
    std::optional<Color> fade;
    std::optional<Color> mottle;
    float patch = 1;
    float gloss = 0;
    bool glow = false;
    std::string texture;
    std::string material;
    Fineness fineness;
};

// Place and style are open to all lines checked here, since they are handed down; any other key
// must be in `own`, so a misspelt one is reported.
void AllowKeys(const Node& line, const Keys& own) {
    for (const auto& [key, value] : line.attributes)
        if (!std::ranges::count(own, key) && !std::ranges::count(poseKeys, key) && !std::ranges::count(styleKeys, key))
            line.Fail(fmt::format("{} has no attribute \"{}\"", line.keyword, key));
}

Scope Restyled(Scope scope, const Node& line) {
    // A colour of its own ends a gradient or a mottle from above.
    if (line.Find("color"))
        scope.fade = scope.mottle = std::nullopt;
    scope.color = line.Get("color", scope.color);
    // Read after the reset above, so that a line with both `color` and `fade` keeps its own
    // gradient.
    if (line.Find("fade"))
        scope.fade = line.Get<Color>("fade");
    if (line.Find("mottle"))
        scope.mottle = line.Get<Color>("mottle");
    scope.patch = line.Get("patch", scope.patch);
    scope.gloss = line.Get("gloss", scope.gloss);
    scope.glow = line.Get("glow", scope.glow);
    scope.texture = line.Get("texture", scope.texture);
    scope.material = line.Get("material", scope.material);
    scope.fineness.detail = line.Get("detail", scope.fineness.detail);
    scope.fineness.cell = line.Get("cell", scope.fineness.cell);
    if (!(scope.patch > 0 && scope.fineness.detail > 0 && scope.fineness.cell > 0))
        line.Fail("patch, detail and cell must be above 0");
    return scope;
}

Scope Moved(Scope scope, Vec3 position, Quat rotation, Vec3 scale) {
    // Multiplied from the right, so the new place is measured in the turned and scaled space of
    // the outer line.
    scope.matrix *= ComposeMatrix(position, rotation, scale);
    // Shapes are built before they are scaled, so the fineness has to know by how much they will
    // grow. A scale of 3 inside one of 2 counts as 6.
    scope.fineness.scale *= std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return scope;
}

ModelNode PoseOf(const Node& line) {
    const Vec3 scale = line.Get("scale", Vec3(1));
    // Besides 0 this turns away NaN and infinity in any factor, as the matrices are inverted
    // later. Negative factors pass and mirror.
    if (!std::isnormal(scale.x * scale.y * scale.z))
        line.Fail("a scale must not be 0");
    return {.position = line.Get("at", Vec3()), .rotation = FromEuler(line.Get("turn", Vec3())), .scale = scale};
}

Scope Entered(const Scope& outer, const Node& line) {
    const ModelNode pose = PoseOf(line);
    return Moved(Restyled(outer, line), pose.position, pose.rotation, pose.scale);
}

/// The scope, and its images in the planes that `mirror` names.
std::vector<Scope> Mirrored(const Scope& scope, const Node& line) {
    std::vector<Scope> images{scope};
    for (const char axis : line.Get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z')
            line.Fail("mirror takes the letters x, y and z");
        Vec3 flip{1};
        flip[axis - 'x'] = -1;
        // Each letter doubles the images, so "xz" makes four. The loop runs over a copy because
        // adding to the list may move it.
        for (const Scope& image : std::vector(images))
            images.push_back(Moved(image, {}, noRotation, flip));
    }
    return images;
}

int CountOf(const Node& line) {
    const int count = line.Value<int>(0);
    if (count < 0 || count > mostCopies)
        line.Fail(fmt::format("the count must lie between 0 and {}", mostCopies));
    return count;
}

void Paint(ModelMesh& mesh, const Scope& scope) {
    const ModelBounds bounds = BoundsOf(mesh);
    for (ModelVertex& vertex : mesh.vertices) {
        // Measured over this one shape after it has been transformed, so a gradient rises along
        // the y axis of the node, however the shape is turned.
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        Color color = Lerp(scope.color, scope.fade.value_or(scope.color), height);
        // Noise around 0 becomes a share around a half: 0 mixes both colours evenly, 0.5 takes 0.8
        // of the mottle. The noise depends on the position, so copies in different places get
        // different spots, and a larger `patch` makes them wider.
        if (scope.mottle)
            color = Lerp(color, *scope.mottle, 0.5F + 0.6F * glm::simplex(vertex.position / scope.patch));
        vertex.color = Pixel::From(color);
        vertex.gloss = static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(scope.gloss)));
    }
}

class SolidsReader {
public:
    // Good for one call, since the model is moved out at the end. The source line may itself have
    // a place and a style, which hold for the whole model.
    ModelData Read(const Node& source) {
        AllowKeys(source, {"budget", "occlusion", "ground", "shadow"});
        budget = source.Get("budget", standardBudget);
        ReadChildren(source, Entered({}, source));
        if (model.meshes.empty())
            source.Fail("the model has no shapes");
        for (ModelMesh& mesh : model.meshes)
            Weld(mesh);
        return std::move(model);
    }

private:
    void ReadChildren(const Node& parent, const Scope& scope) {
        for (const Node& line : parent.children) {
            if (line.keyword == "material")
                ReadMaterial(line);
            else if (line.keyword == "node")
                ReadNode(line, scope);
            else
                for (const Scope& image : Mirrored(scope, line))
                    ReadPlaced(line, Entered(image, line));
        }
    }

    void ReadPlaced(const Node& line, const Scope& scope) {
        if (line.keyword == "group") {
            AllowKeys(line, {"mirror"});
            ReadChildren(line, scope);
        } else if (line.keyword == "repeat") {
            ReadRepeat(line, scope);
        } else if (line.keyword == "scatter") {
            ReadScatter(line, scope);
        } else {
            ReadShape(line, scope);
        }
    }

    void ReadRepeat(const Node& line, Scope scope) {
        AllowKeys(line, {"mirror", "step", "spin"});
        // The steps add up, with the first copy in the place of the line itself: a step of 1 along
        // x puts three copies at 0, 1 and 2. As the next step is taken in the space already
        // turned, a `spin` leads the copies around a curve.
        for (int left = CountOf(line); left > 0; --left) {
            ReadChildren(line, scope);
            scope = Moved(scope, line.Get("step", Vec3()), FromEuler(line.Get("spin", Vec3())), Vec3(1));
        }
    }

    void ReadScatter(const Node& line, const Scope& scope) {
        AllowKeys(line, {"mirror", "from", "to", "vary", "seed"});
        const float from = line.Get("from", 0.F);
        const float to = line.Get<float>("to");
        const float vary = line.Get("vary", 0.2F);
        // Made anew for each call, so the mirror images of a line scatter their copies alike. The
        // order of the draws below is part of the result: another order gives another layout from
        // the same seed.
        RandomStream random(line.Get("seed", 1));
        for (int left = CountOf(line); left > 0; --left) {
            // Drawn from the squares so that the copies cover the area evenly instead of crowding
            // in the middle. From 0 to 2, half of them fall beyond 1.41, the circle that halves
            // the area.
            const float distance = std::sqrt(random.Range(from * from, to * to));
            const Vec3 position = AngleAxis(random.Range(0.F, 360.F), upAxis) * forwardAxis * distance;
            const Quat rotation = AngleAxis(random.Range(0.F, 360.F), upAxis);
            ReadChildren(line, Moved(scope, position, rotation, Vec3(1 + random.Range(-vary, vary))));
        }
    }

    void ReadShape(const Node& line, const Scope& scope) {
        const ShapeKind* kind = FindShapeKind(line.keyword);
        if (!kind)
            line.Fail(fmt::format("\"{}\" is no shape", line.keyword));
        Keys keys = kind->attributes;
        keys.emplace_back("mirror");
        AllowKeys(line, keys);
        ModelMesh shape = kind->read(line, scope.fineness);
        if (shape.indices.empty())
            line.Fail("the shape has no area");
        Transform(shape, scope.matrix);
        Paint(shape, scope);
        Append(MeshFor(scope.node, MaterialFor(line, scope)), shape);
        // Checked after each shape, so that the message points to the line that went over. The
        // comparison heeds the sign, where a plain one could turn a negative budget into a huge
        // number.
        if (std::cmp_greater(model.TriangleCount(), budget))
            line.Fail(fmt::format("the model goes over its budget of {} triangles here", budget));
        // Lines below a shape are placed in its space and take on its style.
        ReadChildren(line, scope);
    }

    void ReadNode(const Node& line, const Scope& outer) {
        AllowKeys(line, {});
        ModelNode node = PoseOf(line);
        node.name = line.Value(0);
        node.parent = outer.node;
        // Names are unique in the model, so a node inside a mirrored group or a repeat with
        // several copies fails at its second copy.
        if (model.FindNode(node.name) != ModelNode::none)
            line.Fail(fmt::format("there already is a node \"{}\"", node.name));

        // The node takes the place and the turn of the groups around it; their scale goes into its shapes.
        const Mat4 whole = outer.matrix * ComposeMatrix(node.position, node.rotation, node.scale);
        node.position = whole[3];
        node.rotation = LookRotation(whole[2], whole[1]);
        node.scale = Vec3(1);
        // Entered is used for the style and the fineness; its matrix is replaced by the next step.
        Scope scope = Entered(outer, line);
        // What is left of the whole transform once the node's place and turn are taken out. In a
        // group scaled by 2, a node at x = 1 lands at x = 2, and this matrix is a plain scale of 2
        // for its shapes.
        scope.matrix = glm::inverse(ComposeMatrix(node.position, node.rotation, node.scale)) * whole;
        // The size before the push is the index of the new node, and a parent therefore stands
        // before its children.
        scope.node = static_cast<int>(model.nodes.size());
        model.nodes.push_back(std::move(node));
        ReadChildren(line, scope);
    }

    void ReadMaterial(const Node& line) {
        line.AllowOnly({"color", "texture", "gloss", "glow", "transparent", "additive", "twoSided"});
        if (std::ranges::count(model.materials, line.Value(0), &ModelMaterial::name))
            line.Fail(fmt::format("there already is a material \"{}\"", line.Value(0)));
        Material material;
        material.color = line.Get("color", Color());
        material.texture = Asset<Texture>(line.Get<std::string>("texture", ""));
        material.gloss = line.Get("gloss", 0.F);
        material.unlit = line.Get("glow", false);
        material.transparent = line.Get("transparent", false);
        material.additive = line.Get("additive", false);
        material.twoSided = line.Get("twoSided", false);
        model.materials.push_back({line.Value(0), material});
    }

    /// Shapes that name no material share one for each way of being drawn.
    int MaterialFor(const Node& line, const Scope& scope) {
        const bool clear = scope.color.a < 1 || scope.fade.value_or(Color()).a < 1;
        // The name describes the way of being drawn, so equal ways find the same material: a
        // glowing shape with the texture "wood" gets "wood+glow", a half clear one without texture
        // "plain+clear".
        const std::string name = !scope.material.empty()
                                     ? scope.material
                                     : fmt::format("{}{}{}", scope.texture.empty() ? "plain" : scope.texture,
                                                   scope.glow ? "+glow" : "", clear ? "+clear" : "");
        const auto found = std::ranges::find(model.materials, name, &ModelMaterial::name);
        if (found != model.materials.end())
            return static_cast<int>(found - model.materials.begin());
        // Lines are read in order, so a material must stand above the shapes that name it.
        if (!scope.material.empty())
            line.Fail(fmt::format("no material \"{}\" has been declared above", name));
        // Colour and gloss are not set here, as Paint puts them into the vertices.
        Material material;
        material.texture = Asset<Texture>(scope.texture);
        material.unlit = scope.glow;
        material.transparent = clear;
        model.materials.push_back({name, material});
        return static_cast<int>(model.materials.size()) - 1;
    }

    // The reference holds only until another mesh is added, which may move the list.
    ModelMesh& MeshFor(int node, int material) {
        for (ModelMesh& mesh : model.meshes)
            if (mesh.node == node && mesh.material == material)
                return mesh;
        return model.meshes.emplace_back(ModelMesh{.node = node, .material = material});
    }

    ModelData model;
    int budget = 0;
};

void RequireTextures(BakeTask& task, const Node& line) {
    if (const std::string* texture = line.Find("texture")) {
        try {
            task.ReadBaked(*texture, std::string(Texture::assetKind));
        } catch (const std::runtime_error&) {
            line.Fail(fmt::format("there is no picture \"{}\"", *texture));
        }
    }
    for (const Node& child : line.children)
        RequireTextures(task, child);
}

} // namespace

ModelData BuildSolids(const Node& source) {
    ModelData model = SolidsReader().Read(source);
    model.UpdateBounds();
    const bool ground = source.Get("ground", true);
    // The default is a quarter of the model's diagonal, but 1 at most: a diagonal of 2 gives 0.5,
    // one of 10 gives 1. It needs the bounds updated above, and a reach of 0 leaves the step out.
    if (const float reach = source.Get("occlusion", std::min(glm::length(model.bounds.Size()) / 4, 1.F)); reach > 0)
        BakeOcclusion(model, reach, ground);
    // Without ground there is no shadow unless the source asks for one.
    if (const float strength = source.Get("shadow", ground ? 0.45F : 0.F); strength > 0)
        AddContactShadow(model, strength);
    AddCoarserLevels(model);
    return model;
}

void BakeSolids(BakeTask& task) {
    // Goes first, so that a missing picture is reported at its line before any shape is built.
    RequireTextures(task, task.Source());
    task.Write(task.Name(), std::string(ModelData::assetKind), BuildSolids(task.Source()).Pack());
}

} // namespace vetora
