/*
 * Draws a DrawList either flat on the screen or within the world, through one shader and one pair
 * of buffers that each call refills. DrawOnScreen and DrawInWorld differ in their matrix and depth
 * handling, then share Draw, which sets clip, blending and texture for each batch in the list's
 * order. Colours are premultiplied throughout, and ApplyBlend relies on it.
 */
#include "engine/render/gl/ListPainter.h"

#include "engine/render/gl/GpuTexture.h"
#include "engine/runtime/Screen.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

namespace vetora {

namespace {

using Vertex = DrawList::PackedVertex;

// The vertex colour is multiplied by its alpha here and the texture's was on upload, so their
// product is premultiplied too.
constexpr const char* source = R"(
PASSED vec2 coordinates;
PASSED vec4 paint;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    coordinates = uv;
    paint = vec4(color.rgb * color.a, color.a);
}
#else
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, coordinates) * paint;
}
#endif
)";

void ApplyClip(const Box2& clip, const Box2& viewport) {
    const Box2 shown = clip.Intersection(Screen::Area());
    const Vec2 scale = viewport.Size() / Screen::Size();
    // Rounds both corners rather than the size, so that clips that share an edge still meet. At a
    // scale of 2 and a viewport corner of (0, 100), a clip from (10, 20) to (100, 50) starts at
    // (20, 140) and measures 180 by 60.
    const Vec2 corner = glm::round(viewport.min + shown.min * scale);
    // A clip wholly off the screen may come out inverted, and glScissor refuses a negative size.
    const Vec2 size = glm::max(glm::round(viewport.min + shown.max * scale) - corner, 0.F);
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y));
}

/// Only coordinates beyond the texture ask for repeating, which would bleed the far edge into a sprite.
GpuTexture::Edge EdgeOf(const DrawList& list, const DrawList::Batch& batch) {
    // Allows coordinates a thousandth beyond the texture, for rounding: 1 lies 0.5 from the middle
    // and stays clamped, 1.2 lies 0.7 away and repeats. One such vertex decides for the whole
    // batch.
    constexpr float reach = 0.501F;
    for (const std::uint32_t index : std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount))
        if (const Vec2 aside = glm::abs(list.Vertices()[index].uv - 0.5F); aside.x > reach || aside.y > reach)
            return GpuTexture::Edge::repeated;
    return GpuTexture::Edge::clamped;
}

} // namespace

void ApplyBlend(Blend blend) {
    glEnable(GL_BLEND);
    // Additive colour leaves the target's alpha alone. Otherwise the source covers by its alpha:
    // 0.5 at alpha 0.5 over 0.2 gives 0.6.
    if (blend == Blend::additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

ListPainter::ListPainter(Renderer::Statistics& statistics) : statistics(statistics), shader(source) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array keeps this binding, so Draw binds only the vertex buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
    for (const GLuint location : {0, 1, 2})
        glEnableVertexAttribArray(location);
}

void ListPainter::DrawOnScreen(const DrawList& list, const Box2& viewport) {
    glViewport(RoundToInt(viewport.min.x), RoundToInt(viewport.min.y), RoundToInt(viewport.Size().x),
               RoundToInt(viewport.Size().y));
    glDisable(GL_DEPTH_TEST);
    Mat4 toClip = glm::ortho(0.F, Screen::Size().x, 0.F, Screen::Size().y);
    // Flattens depth, so that no position is cut off for its z.
    toClip[2][2] = 0;
    Draw(list, toClip, viewport);
}

void ListPainter::DrawInWorld(const DrawList& list, const Mat4& worldToClip) {
    // What lies flat on a surface wins against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull towards the viewer. Whether depth is tested at all is left to the
    // caller, and DrawOnScreen turns it off.
    glPolygonOffset(-1, -2);
    Draw(list, worldToClip, std::nullopt);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ListPainter::Draw(const DrawList& list, const Mat4& toClip, const std::optional<Box2>& viewport) {
    if (list.IsEmpty())
        return;
    shader.Use();
    shader.Set("toClip", toClip);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Vertices()).size_bytes()),
                 list.Vertices().data(), GL_STREAM_DRAW);
    // Goes to the index buffer of the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Indices()).size_bytes()),
                 list.Indices().data(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.Batches()) {
        // Clips are in screen units, so in the world, where there is no viewport, they are
        // ignored.
        if (batch.clip && viewport)
            ApplyClip(*batch.clip, *viewport);
        ApplyBlend(batch.blend);
        // White leaves the vertex colour as it is.
        GpuTexture::Bind(batch.texture ? *batch.texture : white, 0, EdgeOf(list, batch));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(static_cast<GLsizeiptr>(batch.firstIndex * sizeof(std::uint32_t))));
        // Otherwise the next batch without a clip, or a later clear or copy, would be cut as well.
        glDisable(GL_SCISSOR_TEST);
        ++statistics.draws;
        statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

} // namespace vetora
