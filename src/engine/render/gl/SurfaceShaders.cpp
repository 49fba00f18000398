/*
 * Builds a shader for each combination of features on its first use and keeps it. `SourceWith`
 * puts a `#define` for each feature bit before one common text, whose conditions drop what the
 * combination does not need. In that text the vertex stage places a vertex in the world and, for
 * `LIT_AT_CORNERS`, lights it there; the fragment stage combines the colours, then applies light,
 * spot and haze. Callers set the remaining uniforms on the shader that `Use` returns.
 */
#include "engine/render/gl/SurfaceShaders.h"

#include "engine/render/EyeShader.h"
#include "engine/render/ModelData.h"

#include <fmt/core.h>

namespace vetora {

namespace {

/// In the order of the features' bits.
constexpr std::array featureNames{"SKINNED",  "TEXTURED", "OVERLAID",   "EYE",           "LIT",
                                  "SHADOWED", "SPOTLIT",  "DEPTH_ONLY", "LIT_AT_CORNERS"};

// `key` is 1 for a face towards the sun, 1/3 for one at a right angle and 0 once the dot product
// falls to -0.5. Lighting at corners assumes full sunshine; its `litPaint` already holds the
// squared paint, which is why `surface` there starts from white. In `Sunshine`, 1024 has to equal
// `ShadowMap::side`. Light returns from 0 at 0.45 from the map's middle to 1 at 0.5, so that the
// map's edge draws no line. The result is multiplied by alpha, as `ApplyBlend` expects.
constexpr std::string_view source = R"(
PASSED vec4 paint;
PASSED vec2 coordinates;
#ifdef LIT_AT_CORNERS
// The paint's albedo times the light on it, what shines off it, and the distance from the camera, which blends across a
// face far better than the haze that it gives.
PASSED vec3 litPaint;
PASSED vec3 shine;
PASSED float away;
#if defined(SPOTLIT)
PASSED vec3 place;
#endif
#else
PASSED vec3 place;
PASSED vec3 facing;
PASSED vec2 occlusionAndGloss;
#endif
#ifdef EYE
flat PASSED float side;
#endif
#ifdef SHADOWED
PASSED vec3 shadowPlace;
#endif

// Light adds up in linear space: the colour shown is the root of albedo times `light` plus `shine`. A gamma of 2 is
// near enough, and much cheaper than a power. `n` faces the camera; `sunshine` is 0 in shadow.
void LightOn(vec3 n, vec3 toCamera, vec3 sun, vec2 finish, float gloss, float sunshine, out vec3 light,
             out vec3 shine) {
    float key = max(dot(n, sun) + 0.5, 0.0) / 1.5 * mix(0.3, 1.0, sunshine);
    vec3 ambient = mix(vec3(0.62, 0.53, 0.50), vec3(0.54, 0.56, 0.66), n.y * 0.5 + 0.5);
    vec3 occlusion = mix(vec3(1.0), vec3(0.5, 0.3, 0.3), clamp(finish.x, 0.0, 1.0));
    // Floors get no rim, or they would pale with distance.
    float grazing = 1.0 - clamp(dot(n, toCamera), 0.0, 1.0);
    float rim = grazing * grazing * grazing * (1.0 - n.y * n.y) * 0.22;
    float highlight = max(1.0 - (1.0 - dot(n, normalize(sun + toCamera))) * 9.0, 0.0);
    highlight *= highlight;
    highlight *= highlight * (gloss + clamp(finish.y, 0.0, 1.0)) * sunshine * 0.7;
    light = (ambient + vec3(0.56, 0.51, 0.42) * key + rim) * occlusion;
    shine = (rim * 0.25 + highlight) * occlusion;
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 bones;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec2 finish;
uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform float shadowTexel;
uniform vec4 tiling;
#ifdef LIT_AT_CORNERS
uniform vec3 cameraPlace;
uniform vec3 sun;
uniform float gloss;
uniform float bothSides;
#endif
#ifdef SKINNED
uniform mat4 toWorld[MOST_BONES];
#else
uniform mat4 toWorld;
#endif

void main() {
#ifdef SKINNED
    ivec4 bone = ivec4(bones);
    mat4 m = toWorld[bone.x] * weights.x + toWorld[bone.y] * weights.y + toWorld[bone.z] * weights.z +
             toWorld[bone.w] * weights.w;
#else
    mat4 m = toWorld;
#endif
    vec3 at = (m * vec4(position, 1.0)).xyz;
    gl_Position = worldToClip * vec4(at, 1.0);
    // Cofactors keep normals true under uneven and mirrored scales.
    mat3 turn = mat3(cross(m[1].xyz, m[2].xyz), cross(m[2].xyz, m[0].xyz), cross(m[0].xyz, m[1].xyz));
    vec3 normalInWorld = normalize(turn * normal) * sign(dot(turn[0], m[0].xyz));
    paint = color;
    coordinates = uv * tiling.xy + tiling.zw;
#ifdef LIT_AT_CORNERS
    vec3 toCamera = cameraPlace - at;
    away = length(toCamera);
    toCamera /= away;
    // A face seen from behind is lit on the side that shows.
    if (bothSides > 0.5 && dot(normalInWorld, toCamera) < 0.0)
        normalInWorld = -normalInWorld;
    vec3 light;
    LightOn(normalInWorld, toCamera, sun, finish, gloss, 1.0, light, shine);
    vec3 clamped = clamp(color.rgb, 0.0, 1.0);
    litPaint = clamped * clamped * light;
#if defined(SPOTLIT)
    place = at;
#endif
#else
    place = at;
    facing = normalInWorld;
    occlusionAndGloss = finish;
#endif
#ifdef EYE
    side = position.x < 0.0 ? -1.0 : 1.0;
#endif
#ifdef SHADOWED
    shadowPlace = (worldToShadow * vec4(at + normalInWorld * shadowTexel * 2.5, 1.0)).xyz * 0.5 + 0.5;
#endif
}

#elif defined(DEPTH_ONLY)
void main() {}

#else
uniform vec4 materialColor;
uniform vec4 modelColor;
uniform float gloss;
uniform float solidity;
uniform sampler2D picture;
uniform sampler2D overlay;
uniform highp sampler2DShadow shadowMap;
uniform vec4 eyePose;
uniform vec3 cameraPlace;
uniform vec3 sun;
uniform vec4 hazeColor;
uniform vec3 hazeRamp;
uniform mat4 worldToSpot;
uniform vec4 spotColor;
out vec4 result;

float Sunshine() {
#ifdef SHADOWED
    const float near = 0.7 / 1024.0;
    float open = texture(shadowMap, shadowPlace + vec3(near, near * 0.4, -0.0004)) +
                 texture(shadowMap, shadowPlace + vec3(-near, -near * 0.4, -0.0004));
    vec2 aside = abs(shadowPlace.xy - 0.5);
    return max(open * 0.5, clamp(max(aside.x, aside.y) * 20.0 - 9.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

#ifndef LIT_AT_CORNERS
vec3 Light(vec3 color, vec3 toCamera) {
    vec3 light;
    vec3 shine;
    LightOn(normalize(gl_FrontFacing ? facing : -facing), toCamera, sun, occlusionAndGloss, gloss, Sunshine(), light,
            shine);
    return sqrt(color * color * light + shine);
}
#endif

void main() {
#ifdef LIT_AT_CORNERS
    vec4 surface = vec4(1.0, 1.0, 1.0, clamp(paint.a, 0.0, 1.0)) * materialColor;
#else
    // With several samples, a pixel at an edge is shaded outside of its triangle, where values overshoot.
    vec4 surface = clamp(paint, 0.0, 1.0) * materialColor;
#endif
    float glow = 0.0;
#ifdef EYE
    vec4 eye = DrawEye(coordinates, side, materialColor.rgb, paint.rgb, eyePose);
    surface.rgb = eye.rgb;
    glow = eye.a;
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, coordinates);
    surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef OVERLAID
    vec4 mark = texture(overlay, coordinates);
    surface.rgb = surface.rgb * (1.0 - mark.a) + mark.rgb;
#endif
    surface *= modelColor;

#ifdef LIT_AT_CORNERS
    surface.rgb = sqrt(surface.rgb * surface.rgb * litPaint + shine);
#else
    vec3 toCamera = cameraPlace - place;
    float away = length(toCamera);
#ifdef LIT
    surface.rgb = mix(Light(surface.rgb, toCamera / away), surface.rgb, glow);
#endif
#endif
#ifdef SPOTLIT
    vec3 beam = (worldToSpot * vec4(place, 1.0)).xyz;
    float inBeam = (1.0 - smoothstep(0.75, 1.0, length(beam.xy))) * step(abs(beam.z - 0.5), 0.5);
    surface.rgb = mix(surface.rgb, surface.rgb * 0.25 + spotColor.rgb * 0.85, inBeam * spotColor.a * 0.8);
#endif
    surface.rgb = mix(surface.rgb, hazeColor.rgb, smoothstep(hazeRamp.x, hazeRamp.y, away) * hazeRamp.z);
    float alpha = max(surface.a, solidity);
    result = vec4(surface.rgb * alpha, alpha);
}
#endif
)";

// Features of 3 have bits 0 and 1 set and yield `SKINNED` and `TEXTURED`. `Shader` puts its
// `#version` and `PASSED` lines before this text.
std::string SourceWith(unsigned features) {
    // `ScenePainter::Gather` cuts its run of matrices to the same constant, so the shader's array
    // and what is sent to it agree.
    std::string text = fmt::format("#define MOST_BONES {}\n", ModelData::mostBones);
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit)
        if ((features >> bit & 1U) != 0)
            text += fmt::format("#define {}\n", featureNames.at(bit));
    // The eye's code goes in front because GLSL wants `DrawEye` declared before `main` calls it,
    // which only the fragment stage does. The shader texts are arguments and not part of the
    // format, so their braces are left alone.
    return fmt::format("{}#if defined(EYE) && !defined(VERTEX)\n{}\n#endif\n{}", text, eyeShader, source);
}

} // namespace

// A combination's first use compiles and links, and throws what `Shader` throws if the driver
// refuses it. On return the shader is in use, new or not, so `Set` can follow at once.
Shader& SurfaceShaders::Use(unsigned features) {
    if (const auto found = variants.find(features); found != variants.end()) {
        found->second.Use();
        return found->second;
    }
    // The entry is made only if the constructor succeeds, so a refused combination is tried again
    // at its next use.
    Shader& shader = variants.try_emplace(features, SourceWith(features)).first->second;
    shader.Use();
    // Sampler units belong to the program and last, so they are set once, but after `Use`, since
    // `glUniform1i` writes to the program in use. Left at 0, the pictures and the shadow map would
    // share a unit, and OpenGL refuses to draw when samplers of different types do.
    shader.Set("picture", textureUnit);
    shader.Set("overlay", overlayUnit);
    shader.Set("shadowMap", shadowUnit);
    return shader;
}

} // namespace vetora
