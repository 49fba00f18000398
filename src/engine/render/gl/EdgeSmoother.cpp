/*
 * Redraws a finished picture through a shader that blends pixels where the brightness jumps and
 * passes the others through. Apply sets the drawing state, hands over the picture's texture and
 * draws one triangle over the viewport. The caller binds the target first, and it must not be the
 * framebuffer being read.
 */
#include "engine/render/gl/EdgeSmoother.h"

namespace vetora {

namespace {

// The four diagonal neighbours tell how the brightness slopes; where it jumps, the pixel takes the mean of
// taps along the edge, which runs across that slope. Colours stay premultiplied, so alpha is blended alike.
constexpr const char* source = R"(
#ifdef VERTEX
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}
#else
uniform sampler2D picture;
uniform vec2 texel;
// Where the picture's first pixel lands in the framebuffer drawn into.
uniform vec2 origin;
out vec4 result;

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 At(vec2 place) {
    return texture(picture, place);
}

float BrightnessBeside(ivec2 pixel, ivec2 step) {
    return Brightness(texelFetch(picture, clamp(pixel + step, ivec2(0), textureSize(picture, 0) - 1), 0));
}

void main() {
    vec2 fragment = gl_FragCoord.xy - origin;
    vec2 here = fragment * texel;
    ivec2 pixel = ivec2(fragment);
    vec4 middle = texelFetch(picture, pixel, 0);
    float m = Brightness(middle);
    float nw = BrightnessBeside(pixel, ivec2(-1, 1));
    float ne = BrightnessBeside(pixel, ivec2(1, 1));
    float sw = BrightnessBeside(pixel, ivec2(-1, -1));
    float se = BrightnessBeside(pixel, ivec2(1, -1));
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    if (highest - lowest < max(0.04, highest * 0.125)) {
        result = middle;
        return;
    }
    vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float damping = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * texel;
    vec4 near = (At(here - along / 6.0) + At(here + along / 6.0)) * 0.5;
    vec4 far = near * 0.5 + (At(here - along * 0.5) + At(here + along * 0.5)) * 0.25;
    float farBrightness = Brightness(far);
    // A far tap that left the edge's range has crossed into something else.
    result = farBrightness < lowest || farBrightness > highest ? near : far;
}
#endif
)";

} // namespace

EdgeSmoother::EdgeSmoother() : shader(source) {}

// A pixel can change only if the brightness around it spans at least 0.04 and at least an eighth
// of the highest value there: with a highest of 0.8 the limit is 0.1, so a span of 0.09 leaves the
// pixel as it was.
void EdgeSmoother::Apply(const Framebuffer& from, Vec2 origin) {
    // The result must replace what is there, untested and unblended. All three stay off
    // afterwards.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    shader.Use();
    shader.Set("picture", 0);
    shader.Set("texel", Vec2(1.F / static_cast<float>(from.GetFormat().width),
                             1.F / static_cast<float>(from.GetFormat().height)));
    // Fragments count from the framebuffer's corner: with an origin of (100, 50), the one at
    // (100.5, 50.5) becomes (0.5, 0.5) and reads pixel (0, 0).
    shader.Set("origin", origin);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.ColorTexture());
    glBindVertexArray(noVertices);
    // The shader makes the corners (-1, -1), (3, -1) and (-1, 3) from the vertex number alone, and
    // their triangle covers the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace vetora
