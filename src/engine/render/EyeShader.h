#pragma once

#include <string_view>

namespace vetora {

/// GLSL for `ModelMaterial::eye`. `DrawEye` gives the surface's colour, and in alpha how much of it shines by itself
/// instead of being lit. `side` is the sign of the eye's x at rest; `pose` is `Eyes::Pose()`.
inline constexpr std::string_view eyeShader = R"(
float Below(float value, float limit, float blur) {
    return 1.0 - smoothstep(limit - blur, limit + blur, value);
}

vec4 DrawEye(vec2 p, float side, vec3 iris, vec3 lid, vec4 pose) {
    const vec3 ink = vec3(0.16, 0.09, 0.08);
    float blur = 0.6 * max(fwidth(p.x), fwidth(p.y)) + 0.004;
    float closed = pose.x;
    float glad = max(pose.y, 0.0);
    float sad = max(-pose.y, 0.0);

    vec2 q = p - vec2(pose.z * side, pose.w) * 0.16;
    vec3 color = mix(iris * 0.38, iris * 1.25 + 0.04, smoothstep(0.45, -0.85, q.y));
    color = mix(color, vec3(0.07, 0.05, 0.06), Below(length(q - vec2(-0.05, 0.06)), 0.64 + 0.05 * sad, blur));
    color = mix(ink, color, Below(length(p + vec2(0.0, 0.035)), 0.87, blur));
    vec2 lit = vec2(p.x * side, p.y);
    color = mix(color, vec3(1.0), Below(distance(lit, vec2(0.27, 0.33 - 0.2 * sad)), 0.25, blur));
    color = mix(color, vec3(1.0), 0.85 * Below(distance(lit, vec2(-0.33, -0.33 + 0.1 * glad)), 0.11, blur));

    // The lids meet on a line that hangs in sleep and arches in joy.
    float arch = 1.0 - p.x * p.x;
    float seam = mix(-0.08 - 0.36 * arch, -0.25 + 0.55 * arch, smoothstep(0.0, 0.6, glad));
    float upper = mix(mix(1.2, 0.42 - 0.36 * p.x + 0.14 * arch, sad), seam, closed);
    float lower = mix(mix(-1.2, -0.9 + 0.34 * arch, glad), seam, closed);
    float inside = Below(length(p), 1.0 - blur, blur);
    float open = Below(p.y, upper, blur) * Below(lower, p.y, blur);
    float lashWidth = 0.085 * sqrt(max(1.0 - pow(abs(p.x), 4.0), 0.0));
    float lash = max(Below(abs(p.y - upper), lashWidth, blur), Below(abs(p.y - lower), 0.45 * lashWidth, blur));
    return vec4(mix(lid, mix(color, ink, lash), max(open, lash) * inside), 0.75 * open * (1.0 - lash) * inside);
}
)";

} // namespace vetora
