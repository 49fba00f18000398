#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Looks along its object's +z. While it runs it draws every frame: into `target` if it has one, else onto the screen.
class Camera final : public Component {
public:
    /// The running screen camera with the lowest `order`; of equals, the one enabled last. There may be none.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 50;
    float nearClip = 0.1F;
    float farClip = 300;
    /// Bit n set: objects on layer n are drawn.
    int layerMask = -1;
    /// Fills the picture first. Without one the scene's `Sky` shows, and distant things fade into its haze.
    std::optional<Color> background;
    /// A screen camera of a higher order than the main one draws its layers over that one's picture.
    int order = 0;
    /// Width by height for pictures and textures; 0 takes that of what is drawn into.
    float aspect = 0;
    /// In pixels. If set, the camera makes itself a target of this size.
    Vec2 targetSize{};

    /// None for a screen camera.
    const std::shared_ptr<Texture>& Target() const;
    void SetTarget(std::shared_ptr<Texture> texture);
    /// Draws once, now, whether or not the camera runs. With no window the picture holds only the background.
    Picture TakePicture(int width, int height) const;

    /// From the near plane, through a point in screen units.
    Ray ScreenToRay(Vec2 point) const;
    /// x and y in screen units; z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of `WorldToScreen`.
    Vec3 ScreenToWorld(Vec3 point) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float widthByHeight) const;

    VETORA_FIELDS(Component, fieldOfView, nearClip, farClip, layerMask, background, order, aspect, targetSize)
    void CheckContent() const override;
    void OnEnabled() override;
    void OnDisabled() override;

    mutable std::shared_ptr<Texture> target;
};

} // namespace vetora
