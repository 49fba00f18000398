/*
 * Draws one camera's view in stages that depend on their order. `Gather` turns models into pieces
 * and fills `matrices`, to which the pieces refer by index. `Draw` then splits them into a solid
 * and a transparent queue, whose entries point into `pieces`, so nothing may be added to it
 * afterwards. The shadow map is drawn before the target is bound; solid surfaces, sky and
 * transparent things follow. Shadows and surfaces both end in `Submit`, which sends the matrices,
 * sets culling and counts what was drawn.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Detail.h"
#include "engine/render/Eyes.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/LightSpot.h"
#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/Object.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>
#include <string_view>

namespace vetora {

namespace {

// Vertices 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1) without a buffer. Depth 1
// is the far plane, so with `GL_LEQUAL` the sky passes only where nothing solid was drawn. The
// blend is pure `horizon` at a height of 0 or less and pure `zenith` from 1 / 1.8, about 0.56.
constexpr const char* skySource = R"(
PASSED vec3 direction;

#ifdef VERTEX
uniform vec3 right;
uniform vec3 up;
uniform vec3 forward;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    direction = forward + right * corner.x + up * corner.y;
}
#else
uniform vec4 zenith;
uniform vec4 horizon;
out vec4 result;

void main() {
    float low = 1.0 - clamp(normalize(direction).y * 1.8, 0.0, 1.0);
    result = mix(zenith, horizon, low * low);
}
#endif
)";

/// A software rasteriser keeps every triangle that it is sent, with all that it blends across it, and starts drawing
/// only when the frame ends. Handing them on after this many lets its threads draw them while the next are sent, and
/// use their memory again, so that the frame is quicker and never holds all of its triangles at once.
constexpr int mostTrianglesHeld = 10000;

bool RastersOnProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

bool Sees(const Camera& camera, const Object& object) {
    return (static_cast<unsigned>(camera.layerMask) >> object.Layer() & 1U) != 0;
}

/// Ground throws no shadow worth its cost, and would stretch the map over the whole world.
bool IsFlat(const ModelBounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.y < 0.03F * std::min(size.x, size.z);
}

} // namespace

ScenePainter::ScenePainter(ListPainter& lists, Renderer::Statistics& statistics)
    : lists(lists), statistics(statistics), skyShader(skySource), handsOnEarly(RastersOnProcessor()) {}

void ScenePainter::Draw(const Camera& through, float aspect, const Framebuffer& target, bool over) {
    camera = &through;
    const Object& stand = camera->GetObject();
    viewpoint = {stand.Position(), stand.Right(), stand.Up(), stand.Forward()};
    const Mat4 projection = camera->ProjectionMatrix(aspect);
    worldToClip = projection * camera->ViewMatrix();
    // For a perspective view `projection[1][1]` is the cotangent of half the vertical angle: 90
    // degrees and a height of 1080 give 1 * 1080 / 2 = 540.
    pixelsPerUnit = projection[1][1] * static_cast<float>(target.GetFormat().height) / 2;

    pieces.clear();
    matrices.clear();
    for (const Model* model : Roster<Model>::All())
        if (Sees(*camera, model->GetObject()) && model->color.a > 0)
            Gather(*model);

    solid.clear();
    transparent.clear();
    const Frustum frustum(worldToClip);
    for (const Piece& piece : pieces)
        if (frustum.Touches(piece.bounds)) {
            // By its far side the ground comes after all that stands on it, and is not shaded where it is hidden.
            const float reach = piece.blended ? 0 : glm::length(piece.bounds.Size()) / 2;
            const float distance = glm::distance(piece.bounds.Center(), viewpoint.position) + reach;
            (piece.blended ? transparent : solid).push_back({distance, &piece, nullptr});
        }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // This reads `solid` to fit the map, so the queues must be full by now, and it comes before
    // `target.Bind()` because `ShadowMap::Begin` binds another framebuffer. The result decides
    // which shaders `DrawSurface` picks and whether `SetLight` sends the map's matrix.
    shadowed = !over && Graphics::Quality() == GraphicsQuality::high && DrawShadows();

    target.Bind();
    const Color fill = camera->background.value_or(Sky::Current().horizon);
    glClearColor(fill.r * fill.a, fill.g * fill.a, fill.b * fill.a, fill.a);
    glClear(over ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    std::ranges::stable_sort(solid, {}, &Queued::distance);
    for (const Queued& queued : solid)
        DrawSurface(*queued.piece);

    // The sky and transparent things are still tested against solid depth but leave none of their
    // own, so they cannot cut holes in one another.
    glDepthMask(GL_FALSE);
    if (!over && !camera->background)
        DrawSky(aspect);
    DrawTransparent();
    // `glClear` obeys the depth mask: left off, it would keep the next view's shadow map and depth
    // buffer from being cleared.
    glDepthMask(GL_TRUE);
}

void ScenePainter::Gather(const Model& model) {
    const ModelData& data = model.Data();
    const GpuModel& gpu = GpuModel::Of(data);
    // The skinned meshes of a model share one run of matrices. With 40 nodes, two skinned meshes
    // and one rigid mesh, 41 matrices are stored, not 81.
    std::optional<std::size_t> firstBone;
    for (std::size_t index = 0; index < data.meshes.size(); ++index) {
        const ModelMesh& mesh = data.meshes[index];
        const Object* carrier = model.NodeObject(mesh.node);
        if (!carrier || !carrier->IsActive())
            continue;
        // A model whose alpha falls below 1 moves all of its meshes to the transparent queue, and
        // they stop casting shadows.
        const bool blended = model.GetMaterial(mesh.material).IsBlended() || model.color.a < 1;
        Piece piece{&model, &mesh, &gpu.meshes[index], matrices.size(), 1, gpu.meshes[index].Bounds(), blended, 1, 0};
        if (mesh.skinned) {
            piece.matrixCount = std::min(data.nodes.size(), ModelData::mostBones);
            if (!firstBone) {
                firstBone = matrices.size();
                for (std::size_t node = 0; node < piece.matrixCount; ++node) {
                    const Object* bone = model.NodeObject(static_cast<int>(node));
                    // A matrix is pushed for each node, even one without an object, because
                    // vertices pick theirs by its index within the run.
                    matrices.push_back(bone ? bone->WorldMatrix() * gpu.restInverses[node] : carrier->WorldMatrix());
                }
            }
            piece.firstMatrix = *firstBone;
            // A pose stays close to the rest pose as the first bone carries it.
            const Vec3 slack(glm::length(data.bounds.Size()) * 0.15F);
            piece.bounds = {data.bounds.min - slack, data.bounds.max + slack};
        } else {
            matrices.push_back(carrier->WorldMatrix());
        }
        const Mat4& toWorld = matrices.at(piece.firstMatrix);
        piece.bounds = Moved(piece.bounds, toWorld);
        piece.scale =
            std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
        std::vector<std::uint8_t>& shown = model.ShownDetails();
        // New entries start at 0, the full mesh. `ChooseLevel` reads the level last shown from the
        // mesh's entry and writes the new one back.
        shown.resize(data.meshes.size());
        piece.level = ChooseLevel(piece, shown[index]);
        pieces.push_back(piece);
    }
}

// Level 0 is the full mesh and level n is `coarser[n - 1]`. A level's error becomes pixels on the
// screen: 0.01 at a scale of 2, with 540 pixels per unit and 10 away, is 0.01 * 2 * 540 / 10 =
// 1.08.
std::size_t ScenePainter::ChooseLevel(const Piece& piece, std::uint8_t& shown) const {
    if (piece.mesh->coarser.empty())
        return 0;
    // The nearest corner of the box decides, so that a long wall is as fine as its closest end.
    const Vec3 gap =
        glm::max(glm::max(piece.bounds.min - viewpoint.position, viewpoint.position - piece.bounds.max), Vec3(0));
    // Inside the box the gap is 0; the near plane's distance then keeps the division below finite.
    const float distance = std::max(glm::length(gap), camera->nearClip);
    std::array<float, 12> errors{};
    const std::size_t count = std::min(piece.mesh->coarser.size(), errors.size());
    for (std::size_t level = 0; level < count; ++level)
        errors.at(level) = piece.mesh->coarser[level].shadedError * piece.scale * pixelsPerUnit / distance;
    const float limit =
        Detail::mostPixels * (Graphics::Quality() == GraphicsQuality::low ? Detail::lowQualityReach : 1.F);
    shown = static_cast<std::uint8_t>(Detail::Choose(std::span(errors).first(count), shown, limit));
    return shown;
}

// Fits the map around the casters that the camera sees, then fills it from `pieces` and not just
// `solid`, as something outside the view can throw its shadow into it. Returns false, with no map
// begun, if no caster is in view and range.
bool ScenePainter::DrawShadows() {
    const Sky& sky = Sky::Current();
    // An eye sits inside its head, whose shadow covers its own.
    const auto casts = [](const Piece& piece) {
        const ModelData& data = piece.model->Data();
        return piece.model->castsShadow && !piece.blended && !IsFlat(piece.bounds) &&
               !data.materials[static_cast<std::size_t>(piece.mesh->material)].eye;
    };

    const Vec3 range(sky.shadowRange);
    std::optional<ModelBounds> casters;
    float ground = std::numeric_limits<float>::max();
    for (const Queued& queued : solid) {
        const Vec3 low = glm::max(queued.piece->bounds.min, viewpoint.position - range);
        const Vec3 high = glm::min(queued.piece->bounds.max, viewpoint.position + range);
        ground = std::min(ground, queued.piece->bounds.min.y);
        // The clipped box is empty if `low` passes `high` on some axis. With a range of 50 and the
        // camera at 0, a box from 60 to 70 gives 60 and 50, and is left out.
        if (casts(*queued.piece) && glm::min(low, high) == low)
            casters = casters ? ModelBounds{glm::min(casters->min, low), glm::max(casters->max, high)}
                              : ModelBounds{low, high};
    }
    if (!casters)
        return false;

    if (!shadowMap)
        shadowMap.emplace();
    const Vec3 sun = Normalized(sky.sun);
    // Half the diagonal would just hold the box; 0.55 adds a tenth, so a diagonal of 20 gives 11.
    // The least radius of 1 keeps a tiny caster from shrinking the texels to nothing.
    shadowMap->Begin(casters->Center(), std::max(glm::length(casters->Size()) * 0.55F, 1.F), sun);
    const Frustum sunlit(shadowMap->WorldToClip());
    const Frustum seen(worldToClip);
    // What throws its shadow only where the camera does not look, or one too small for the map to hold, is left out.
    const auto shows = [&](const Piece& piece) {
        const ModelBounds& bounds = piece.bounds;
        if (glm::length(bounds.Size()) < 2 * shadowMap->TexelSize())
            return false;
        // The shadow follows the ray until it has dropped to `ground`: a top 5 above it with
        // `sun.y` at 0.5 gives a length of 10. The floor of 0.1 holds that length to ten times the
        // height under a low sun.
        const Vec3 fall = -sun * std::max(bounds.max.y - ground, 0.F) / std::max(sun.y, 0.1F);
        return seen.Touches({glm::min(bounds.min, bounds.min + fall), glm::max(bounds.max, bounds.max + fall)});
    };
    // Stored depths are pushed away from the sun, or lit surfaces would speckle with their own
    // shadows. The camera's surfaces must not inherit this, so it is switched off below.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
    for (const Piece& piece : pieces)
        if (casts(piece) && sunlit.Touches(piece.bounds) && shows(piece)) {
            Shader& shader =
                surfaces.Use(SurfaceShaders::depthOnly | (piece.mesh->skinned ? SurfaceShaders::skinned : 0U));
            shader.Set("worldToClip", shadowMap->WorldToClip());
            // The map blurs a shadow's edge over about two of its texels, whatever the distance: of the levels that
            // stray no further, the one with the fewest triangles. The last levels keep only the shape, and may stray
            // less than those before them.
            const auto& levels = piece.mesh->coarser;
            std::size_t level = std::min(piece.level, levels.size());
            const auto trianglesOf = [&](std::size_t at) { return piece.gpu->IndexCount(at); };
            // With texels of 0.05 and a scale of 2, a level passes if its error is at most 0.05.
            for (std::size_t coarser = 1; coarser <= levels.size(); ++coarser)
                if (levels[coarser - 1].error * piece.scale <= 2 * shadowMap->TexelSize() &&
                    trianglesOf(coarser) < trianglesOf(level))
                    level = coarser;
            Submit(piece, shader, level);
        }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap->BindTexture(SurfaceShaders::shadowUnit);
    return true;
}

// Divided by the projection's scales, `right` and `up` reach from the middle of the view to its
// edges, so the shader's corners get the directions that the camera sees there.
void ScenePainter::DrawSky(float aspect) {
    const Mat4 projection = camera->ProjectionMatrix(aspect);
    const Vec3 right = viewpoint.right / projection[0][0];
    const Vec3 up = viewpoint.up / projection[1][1];
    // Below the horizon the sky has the colour that the picture was cleared to.
    if (viewpoint.forward.y + std::abs(right.y) + std::abs(up.y) <= 0)
        return;
    skyShader.Use();
    skyShader.Set("right", right);
    skyShader.Set("up", up);
    skyShader.Set("forward", viewpoint.forward);
    skyShader.Set("zenith", Sky::Current().zenith);
    skyShader.Set("horizon", Sky::Current().horizon);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ScenePainter::DrawTransparent() {
    for (DrawSource* source : Roster<DrawSource>::All())
        if (const Object& object = source->DrawnObject(); Sees(*camera, object))
            transparent.push_back({glm::distance(object.Position(), viewpoint.position), nullptr, source});
    // Farthest first, so that nearer things blend over what lies behind them. At equal distances
    // pieces precede sources, as they were queued first.
    std::ranges::stable_sort(transparent, std::greater(), &Queued::distance);

    // Neighbouring sources share one list, which has to be drawn before a surface that lies
    // nearer. Source, source, piece, source becomes a list, a surface and a list.
    const auto flush = [&] {
        lists.DrawInWorld(list, worldToClip);
        list.Clear();
    };
    for (const Queued& queued : transparent) {
        if (queued.source) {
            list.ResetSettings();
            LogExceptions("drawing", [&] { queued.source->DrawInWorld(list, viewpoint); });
        } else {
            flush();
            DrawSurface(*queued.piece);
        }
    }
    flush();
}

void ScenePainter::DrawSurface(const Piece& piece) {
    const Model& model = *piece.model;
    const Material& material = model.GetMaterial(piece.mesh->material);
    unsigned features = piece.mesh->skinned ? SurfaceShaders::skinned : 0U;
    if (!material.unlit)
        features |= SurfaceShaders::lit | (shadowed ? SurfaceShaders::shadowed : 0U) |
                    (LightSpot::Current() ? SurfaceShaders::spotlit : 0U);
    if (material.texture) {
        features |= SurfaceShaders::textured;
        GpuTexture::Bind(*material.texture, SurfaceShaders::textureUnit, GpuTexture::Edge::repeated, true);
    }
    if (const ModelOverlay* overlay = model.Data().FindOverlay(material.overlay)) {
        features |= SurfaceShaders::overlaid;
        GpuTexture::Bind(*overlay->texture, SurfaceShaders::overlayUnit, GpuTexture::Edge::repeated, true);
    }
    const bool isEye = model.Data().materials[static_cast<std::size_t>(piece.mesh->material)].eye;
    if (isEye)
        features |= SurfaceShaders::eye;
    // An eye and a symptom's marks are drawn across the face, and would lose their light at its corners.
    else if (Graphics::Quality() == GraphicsQuality::low && (features & SurfaceShaders::lit) != 0 &&
             (features & SurfaceShaders::overlaid) == 0)
        features |= SurfaceShaders::litAtCorners;

    Shader& shader = surfaces.Use(features);
    SetLight(shader);
    shader.Set("materialColor", material.color);
    shader.Set("modelColor", model.color);
    shader.Set("gloss", material.gloss);
    shader.Set("bothSides", material.twoSided ? 1.F : 0.F);
    if (isEye) {
        const Eyes* eyes = model.GetObject().Get<Eyes>();
        shader.Set("eyePose", eyes ? eyes->Pose() : Vec4{});
    }
    // Solid surfaces get an alpha of max(a, 1) = 1 in the shader, so a texture's clear parts do
    // not show through; blended ones keep their own.
    shader.Set("solidity", piece.blended ? 0.F : 1.F);
    shader.Set("tiling", Vec4(material.textureScale, material.textureOffset));
    // Solid pieces rely on the `glDisable(GL_BLEND)` in `Draw`, and so have to precede the first
    // blended one.
    if (piece.blended)
        ApplyBlend(material.additive ? Blend::additive : Blend::alpha);
    Submit(piece, shader, piece.level);
}

void ScenePainter::SetLight(Shader& shader) const {
    const Sky& sky = Sky::Current();
    shader.Set("worldToClip", worldToClip);
    shader.Set("cameraPlace", viewpoint.position);
    shader.Set("sun", Normalized(sky.sun));
    shader.Set("hazeColor", sky.horizon);
    // Against a fixed background the last value is 0, which turns the haze off: things would
    // otherwise fade to a sky that is not there.
    shader.Set("hazeRamp", Vec3(sky.haze, camera->background ? 0 : 1));
    if (shadowed) {
        shader.Set("worldToShadow", shadowMap->WorldToClip());
        shader.Set("shadowTexel", shadowMap->TexelSize());
    }
    if (const LightSpot* spot = LightSpot::Current()) {
        const Object& lamp = spot->GetObject();
        // The beam becomes a unit cylinder: with radius 2 and range 10, a point 1 aside and 5
        // ahead lands at 0.5 and 0.5, inside. The least size of 0.001 keeps the matrix invertible.
        const Vec3 beam = glm::max(Vec3(spot->radius, spot->radius, spot->range), 0.001F);
        shader.Set("worldToSpot", glm::inverse(ComposeMatrix(lamp.Position(), lamp.Rotation(), beam)));
        shader.Set("spotColor", spot->color);
    }
}

void ScenePainter::Submit(const Piece& piece, Shader& shader, std::size_t level) {
    const auto toWorld = std::span<const Mat4>(matrices).subspan(piece.firstMatrix, piece.matrixCount);
    shader.Set("toWorld", toWorld);
    // A mirrored matrix turns clockwise triangles counter-clockwise, so the front face flips with
    // it. A skinned piece is judged by its first bone alone.
    glFrontFace(glm::determinant(toWorld.front()) < 0 ? GL_CCW : GL_CW);
    if (piece.model->GetMaterial(piece.mesh->material).twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    level = std::min(level, piece.mesh->coarser.size());
    piece.gpu->Draw(level);
    ++statistics.draws;
    const int triangles = piece.gpu->IndexCount(level) / 3;
    statistics.triangles += triangles;
    // The count runs on across shadows, surfaces and views: 9000 held and 1500 more make 10500,
    // which flushes and starts again at 0.
    if (handsOnEarly && (trianglesHeld += triangles) > mostTrianglesHeld) {
        glFlush();
        trianglesHeld = 0;
    }
}

} // namespace vetora
