/*
 * Maps points between screen units and world space, and builds the matrices for drawing, from the
 * object's pose and the lens fields. The conversions and the projection all take the lens from
 * `HalfHeight`, so that rays, projected points and the drawn picture agree. `OnEnabled` and
 * `OnDisabled` keep the roster that `Main` searches.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vetora {

namespace {

/// Half the height of what is seen at distance 1. Blended poses may pass through angles that no lens has.
float HalfHeight(float fieldOfView) {
    // The clamp keeps the tangent positive and finite, which `WorldToScreen` needs to divide by
    // it. 90 degrees gives 1.
    return std::tan(Clamp(fieldOfView, 0.1F, 179.F) * radiansPerDegree / 2);
}

} // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    // `<=` hands a tie to the later camera in the roster: with orders 1, 0, 0 the third is
    // returned.
    for (Camera* camera : Roster<Camera>::All())
        if (!camera->Target() && (!main || camera->order <= main->order))
            main = camera;
    return main;
}

// Made at the first call that finds a `targetSize` but no texture, which is why `target` is
// mutable.
const std::shared_ptr<Texture>& Camera::Target() const {
    if (!target && targetSize != Vec2(0))
        target = std::make_shared<Texture>(Picture(RoundToInt(targetSize.x), RoundToInt(targetSize.y)),
                                           Texture::Filter::plain);
    return target;
}

// `targetSize` follows the texture. Were it left set when the texture is taken away, `Target`
// would make a new one.
void Camera::SetTarget(std::shared_ptr<Texture> texture) {
    target = std::move(texture);
    targetSize = target ? target->Size() : Vec2(0);
}

Picture Camera::TakePicture(int width, int height) const {
    if (Renderer* renderer = Renderer::Find())
        return renderer->TakePicture(*this, width, height);
    return {width, height, Pixel::From(background.value_or(Color{}))};
}

// The direction is the point's offset on a plane at distance 1, turned with the object. At 90
// degrees and a screen height of 1080, a point 540 above the centre gives (0, 1, 1), which is 45
// degrees up.
Ray Camera::ScreenToRay(Vec2 point) const {
    return {ScreenToWorld({point, nearClip}),
            GetObject().Rotation() *
                Normalized(Vec3((point - Screen::Size() / 2.F) * (2 * HalfHeight(fieldOfView) / Screen::height), 1))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = Inverse(GetObject().Rotation()) * (point - GetObject().Position());
    // Level with the camera there is no projection, and the division below would be by zero.
    if (seen.z == 0)
        return {Screen::Size() / 2.F, 0};
    // Behind the camera the negative z mirrors x and y. `ScreenToWorld` multiplies by the same z
    // and so undoes it.
    return {Screen::Size() / 2.F + Vec2(seen) * (Screen::height / (2 * HalfHeight(fieldOfView) * seen.z)), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 aside = (Vec2(point) - Screen::Size() / 2.F) * (2 * HalfHeight(fieldOfView) * point.z / Screen::height);
    return GetObject().Position() + GetObject().Rotation() * Vec3(aside, point.z);
}

// The inverse of the object's position and rotation. Its scale is left out, so a scaled object
// does not distort the view.
Mat4 Camera::ViewMatrix() const {
    const Quat back = Inverse(GetObject().Rotation());
    return ComposeMatrix(back * -GetObject().Position(), back, Vec3(1));
}

// GLM wants the full angle, so the clamped half height is turned back into one. Depth runs from -1
// to 1, with +z ahead.
Mat4 Camera::ProjectionMatrix(float widthByHeight) const {
    return glm::perspectiveLH_NO(2 * std::atan(HalfHeight(fieldOfView)), widthByHeight, nearClip, farClip);
}

void Camera::CheckContent() const {
    if (nearClip <= 0 || farClip <= nearClip)
        throw std::runtime_error("nearClip must lie between 0 and farClip");
    if (fieldOfView <= 0 || fieldOfView >= 180)
        throw std::runtime_error("fieldOfView must lie between 0 and 180");
    Target();
}

void Camera::OnEnabled() {
    Roster<Camera>::Add(this);
}

void Camera::OnDisabled() {
    Roster<Camera>::Remove(this);
}

} // namespace vetora
