/*
 * Draws a soft round texture, stretched to an oval by the size, as a flat rectangle that follows
 * its object's transform.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace vetora {

namespace {

/// Keeps the blob from flickering in the ground.
constexpr float lift = 0.012F;

std::shared_ptr<const Texture> MakeBlob() {
    constexpr int side = 64;
    Picture picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Maps texels 0 to 63 onto -1 to 1. Alpha is full within 0.15 of the middle and gone
            // at 1, so the corners stay clear.
            const float distance = glm::length(Vec2(x, y) * (2.F / (side - 1)) - 1.F);
            picture.At(x, y) = Pixel::From(Color{}.WithAlpha(SmoothStep(InverseLerp(1, 0.15F, distance))));
        }
    return std::make_shared<Texture>(std::move(picture), Texture::Filter::plain);
}

} // namespace

void BlobShadow::DrawInWorld(DrawList& list, const Viewpoint&) {
    // Built at the first draw and shared by all shadows.
    static const std::shared_ptr<const Texture> blob = MakeBlob();
    list.SetTexture(blob);
    list.SetTransform(GetObject().WorldMatrix() *
                      ComposeMatrix(center + upAxis * lift, AngleAxis(90, rightAxis), Vec3(1)));
    list.AddRect({-size / 2.F, size / 2.F}, color);
}

} // namespace vetora
