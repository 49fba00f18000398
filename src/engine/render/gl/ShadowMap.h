#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

namespace vetora {

/// How far the sun sees into a ball of the world.
class ShadowMap {
public:
    static constexpr int side = 1024;

    ShadowMap();

    /// Clears the map and makes it the one to draw into.
    void Begin(Vec3 center, float radius, Vec3 sun);
    void BindTexture(int unit) const;

    const Mat4& WorldToClip() const { return worldToClip; }
    /// In the world's units.
    float TexelSize() const { return texelSize; }

private:
    GlObject texture{GlObject::Kind::texture};
    GlObject framebuffer{GlObject::Kind::framebuffer};
    Mat4 worldToClip{1};
    float texelSize = 0;
};

} // namespace vetora
