/*
 * Draws a small still picture of a model in software, seen at an angle from the front. DrawIcon
 * turns the shown meshes into view space, scales them to fit and hands each triangle to a Canvas,
 * together with a function that colours a point from its three weights. The canvas keeps the
 * nearest colour for each pixel of an enlarged square. Shrunk then averages blocks of these
 * pixels, which gives smooth edges and a clear background.
 */
#include "bake/sculpt/Icon.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Drawn this many times larger, then shrunk, for smooth edges.
constexpr int finer = 3;

struct Corner {
    Vec3 place{};
    Vec3 normal{};
    Vec2 uv{};
    Color color{};
    float shade = 1;
};

// A square of pixels with a depth for each, where a larger depth is nearer to the viewer. A depth
// of -1e9 marks a pixel that nothing has covered.
class Canvas {
public:
    Canvas(int side) : side(side), colors(std::size_t(side) * side), depths(std::size_t(side) * side, -1e9F) {}

    /// Places run across, up and towards the viewer, in pixels.
    void Fill(const std::array<Corner, 3>& corners, const auto& colorAt) {
        const Vec3 a = corners[0].place;
        const Vec3 b = corners[1].place;
        const Vec3 c = corners[2].place;
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-9F)
            return;
        const int left = std::max(0, FloorToInt(std::min({a.x, b.x, c.x})));
        const int right = std::min(side - 1, CeilToInt(std::max({a.x, b.x, c.x})));
        const int bottom = std::max(0, FloorToInt(std::min({a.y, b.y, c.y})));
        const int top = std::min(side - 1, CeilToInt(std::max({a.y, b.y, c.y})));
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x) {
                const Vec2 p(float(x) + 0.5F, float(y) + 0.5F);
                // Each weight is the share of the triangle opposite its corner. Dividing by the
                // signed area makes both windings count as inside, so triangles facing away are
                // drawn too and only depth hides them.
                const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                const float v = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                const float w = 1 - u - v;
                if (u < 0 || v < 0 || w < 0)
                    continue;
                const float depth = u * a.z + v * b.z + w * c.z;
                const std::size_t at = std::size_t(y) * side + x;
                // At equal depth the triangle drawn first stays.
                if (depth <= depths[at])
                    continue;
                depths[at] = depth;
                colors[at] = colorAt(u, v, w);
            }
    }

    Picture Shrunk() const {
        const int small = side / finer;
        Picture picture(small, small);
        for (int y = 0; y < small; ++y)
            for (int x = 0; x < small; ++x) {
                Vec4 sum{};
                for (int dy = 0; dy < finer; ++dy)
                    for (int dx = 0; dx < finer; ++dx) {
                        const std::size_t at = std::size_t(y * finer + dy) * side + x * finer + dx;
                        if (depths[at] > -1e9F)
                            sum += Vec4(colors[at].r, colors[at].g, colors[at].b, 1);
                    }
                // Colour is averaged over the covered pixels alone, and their share becomes the
                // alpha: 3 of 9 give the full colour at a third of the opacity, with no dark
                // fringe. The row is flipped because the canvas counts upwards and the picture
                // downwards.
                if (sum.w > 0)
                    picture.At(x, small - 1 - y) =
                        Pixel::From({sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (finer * finer)});
            }
        return picture;
    }

private:
    int side;
    std::vector<Color> colors;
    std::vector<float> depths;
};

Color Texel(const Picture& picture, Vec2 uv) {
    // A coordinate of exactly 1 would fall just past the last pixel, so it is clamped.
    const int x = Clamp(FloorToInt(uv.x * float(picture.Width())), 0, picture.Width() - 1);
    const int y = Clamp(FloorToInt(uv.y * float(picture.Height())), 0, picture.Height() - 1);
    return picture.At(x, y).ToColor();
}

/// The eye's iris with a pupil and a gleam, as the eye shader draws it when the animal looks straight ahead.
Color EyeAt(Vec2 uv, Color iris) {
    // Tested first, so that the gleam lies over the pupil: (.2, .2) is within .45 of the middle
    // but only .18 from the gleam's centre, and comes out white.
    if (glm::distance(uv, Vec2(.3F, .35F)) < .22F)
        return {1, 1, 1, 1};
    if (glm::length(uv) < .45F)
        return {.08F, .06F, .1F, 1};
    return glm::length(uv) > .85F ? (iris * .55F).WithAlpha(1) : iris;
}

} // namespace

Picture DrawIcon(const ModelData& model, const Picture& coat, int side) {
    const Quat view = Inverse(FromEuler({12, 28, 0}));
    // Given in view space, like the turned normals, so the light comes from the upper left
    // whatever the view.
    const Vec3 light = Normalized(Vec3(-.3F, .8F, .6F));
    std::vector<bool> shown(model.nodes.size(), true);
    // A hidden node hides all below it. This needs parents to stand before their children in the
    // list, as a later parent would still read as shown.
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        shown[i] = model.nodes[i].shown && (model.nodes[i].parent == ModelNode::none || shown[model.nodes[i].parent]);
    const auto isShown = [&](const ModelMesh& mesh) { return mesh.node == ModelNode::none || shown[mesh.node]; };

    ModelBounds seen{Vec3(1e9F), Vec3(-1e9F)};
    for (const ModelMesh& mesh : model.meshes)
        if (isShown(mesh))
            for (const ModelVertex& vertex : mesh.vertices) {
                const Vec3 place = view * vertex.position;
                seen = {glm::min(seen.min, place), glm::max(seen.max, place)};
            }
    const float wide = side * finer;
    // The longer side of the model fills 90% of the canvas: for an icon of 64 pixels that is 172.8
    // of 192.
    const float scale = wide * .9F / std::max(seen.max.x - seen.min.x, seen.max.y - seen.min.y);
    const Vec3 middle = (seen.min + seen.max) / 2.F;

    Canvas canvas{static_cast<int>(wide)};
    for (const ModelMesh& mesh : model.meshes) {
        if (!isShown(mesh))
            continue;
        const Material& material = model.materials[mesh.material].material;
        const bool isEye = model.materials[mesh.material].eye;
        // The first material is taken to be the coat, and it alone is coloured from the given
        // picture.
        const bool isCoat = mesh.material == 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            std::array<Corner, 3> corners;
            for (int k = 0; k < 3; ++k) {
                const ModelVertex& vertex = mesh.vertices[mesh.indices[i + k]];
                const Vec3 place = view * vertex.position - middle;
                const Vec3 normal = view * vertex.normal;
                // Runs from .5 facing away from the light to 1.05 facing it, which is why the
                // final colour is capped at 1.
                const float lit = .5F + .55F * std::max(glm::dot(normal, light), 0.F);
                // Depth stays in the model's units, as it is only ever compared. Full occlusion
                // takes 45% off the light.
                corners[k] = {Vec3(place.x * scale + wide / 2, place.y * scale + wide / 2, place.z), normal, vertex.uv,
                              vertex.color.ToColor(), lit * (1 - .45F * float(vertex.occlusion) / 255)};
            }
            // Plain weighted sums are exact here, since the view has no perspective.
            canvas.Fill(corners, [&](float u, float v, float w) {
                const Vec2 uv = corners[0].uv * u + corners[1].uv * v + corners[2].uv * w;
                const float shade = corners[0].shade * u + corners[1].shade * v + corners[2].shade * w;
                Color color = isEye ? EyeAt(uv, material.color)
                                    : (isCoat ? Texel(coat, uv) : material.color) *
                                          (corners[0].color * u + corners[1].color * v + corners[2].color * w);
                return Color{std::min(color.r * shade, 1.F), std::min(color.g * shade, 1.F),
                             std::min(color.b * shade, 1.F), 1};
            });
        }
    }
    return canvas.Shrunk();
}

} // namespace vetora
