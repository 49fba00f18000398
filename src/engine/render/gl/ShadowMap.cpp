/*
 * Renders depth from the sun into a square texture. `Begin` sets the matrix and texel size and
 * leaves the framebuffer bound, so the caller draws next, and binds its own target before sampling
 * the map.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

namespace vetora {

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups compare depths and return how lit a point is, as `sampler2DShadow` needs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::Begin(Vec3 center, float radius, Vec3 sun) {
    // The map grows and moves only in whole steps, or shadows would shimmer whenever something moves.
    radius = std::exp2(std::ceil(std::log2(radius) * 3) / 3);
    // A radius of 10 has become 10.08, the next third of a doubling, and gives texels of about
    // 0.02.
    texelSize = 2 * radius / side;
    const Quat toSunSpace = Inverse(LookRotation(-sun, sun.y > 0.99F ? forwardAxis : upAxis));
    const Vec3 middle = glm::round(toSunSpace * center / texelSize) * texelSize;
    // Depth reaches 4 radii towards the sun, so casters outside the ball still count.
    worldToClip = glm::orthoLH_NO(-radius, radius, -radius, radius, -4 * radius, 4 * radius) *
                  ComposeMatrix(-middle, toSunSpace, Vec3(1));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace vetora
