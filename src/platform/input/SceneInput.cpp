/*
 * Turns pointer events and raw touches into the game's scene events. The pointer handlers find
 * what lies under the finger with a ray cast and raise the static events, while the per-frame step
 * looks for pinches and long presses. The two halves share `pointerMoved`: an accepted press
 * clears it, and a release, a drag or a reported long press sets it again.
 */
#include "platform/input/SceneInput.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/camera/CamControl.h"
#include "platform/input/IClickable.h"

namespace vetora {
namespace {

// None stands both for a ray that hits nothing and for an object without a clickable. The cast
// also overwrites the shared `hitInfo`.
IClickable* ClickableAt(Vec2 point) {
    const Object* hit = SceneInput::Raycast(point);
    return hit ? hit->Get<IClickable>() : nullptr;
}

Direction SwipeDirection(Vec2 movement) {
    // Each axis is divided by its own screen size: 270 pixels sideways on a screen 1080 wide give
    // 0.25, which just counts.
    if (glm::length(movement / Screen::Size()) < SceneInput::minSwipeDistance)
        return Direction::undef;
    // The angle is measured on the unscaled movement. With 10 degrees allowed on either side of an
    // axis, a diagonal drag matches none and is no swipe.
    const std::pair<Direction, Vec2> axes[] = {
        {Direction::left, {-1, 0}}, {Direction::right, {1, 0}}, {Direction::up, {0, 1}}, {Direction::down, {0, -1}}};
    for (const auto& [direction, axis] : axes)
        if (AngleBetween(movement, axis) <= SceneInput::maxSwipeAngle)
            return direction;
    return Direction::undef;
}

} // namespace

Object* SceneInput::Raycast(Vec2 point, LayerMask mask, RayHit& hit) {
    const Camera* camera = Camera::Main();
    // Without a main camera the record is emptied, so that no earlier hit is taken for a new one.
    hit = camera ? Physics::CastRay(camera->ScreenToRay(point), maxRaycastDist, mask) : RayHit{};
    return hit.GetObject();
}

void SceneInput::OnPointerDown(const PointerEvent& pointer) {
    if (!CamControl::IsAtTarget())
        return;
    pointerMoved = false;
    pointerDownTime = Time::UnscaledElapsed();
    downPointer = pointer;
    onPointerDown.Raise(pointer, ClickableAt(pointer.position));
}

void SceneInput::OnPointerUp(const PointerEvent& pointer) {
    // Not held back by the camera, so a release ends a pending long press even if the camera set
    // off after the press.
    pointerMoved = true;
    onPointerUp.Raise(pointer, ClickableAt(pointer.position));
}

void SceneInput::OnTap(const PointerEvent& pointer) {
    if (!CamControl::IsAtTarget())
        return;
    pointerMoved = true;
    // On a screen with a diagonal of 2000 pixels, a tap may end about 100 pixels from where it was
    // pressed.
    if (glm::distance(pointer.position, pointer.pressPosition) * screenDiagonalInv <= maxTapDistance)
        onTap.Raise(pointer, Raycast(pointer.position));
}

void SceneInput::OnDragBegin(const PointerEvent& pointer) {
    if (!CamControl::IsAtTarget())
        return;
    swipeStartTime = Time::UnscaledElapsed();
    swipeStartPoint = pointer.position;
    pointerMoved = true;
    onDragBegin.Raise(pointer, ClickableAt(pointer.position));
}

void SceneInput::OnDrag(const PointerEvent& pointer) {
    onDrag.Raise(pointer, nullptr);
    pointerMoved = true;
}

void SceneInput::OnDragEnd(const PointerEvent& pointer) {
    if (Time::UnscaledElapsed() - swipeStartTime <= maxSwipeDuration)
        if (const Direction direction = SwipeDirection(pointer.position - swipeStartPoint);
            direction != Direction::undef)
            onSwipe.Raise(direction);
    onDragEnd.Raise(pointer, Raycast(pointer.position), nullptr);
}

void SceneInput::OnCreated() {
    instance = this;
    screenDiagonalInv = 1 / glm::length(Screen::Size());
}

void SceneInput::OnFrame() {
    if (Input::TouchCount() > 0)
        Log::Info("touch");
    DetectPinch();
    DetectLongPress();
}

void SceneInput::DetectPinch() const {
    if (Input::TouchCount() != 2)
        return;
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Taking off each finger's delta gives the distance before the move. Fingers going from 400 to
    // 500 pixels apart on a diagonal of 2000 change by 0.05, which a `zoomFactor` of 2 raises as
    // 0.1.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float change = (glm::distance(first.position, second.position) - before) * screenDiagonalInv;
    if (change != 0)
        onZoom.Raise(change * zoomFactor);
}

void SceneInput::DetectLongPress() {
    // As `pointerMoved` starts out true, nothing is reported before the first press.
    if (pointerMoved || Time::UnscaledElapsed() - pointerDownTime <= longDownDuration)
        return;
    // Keeps the following frames from reporting the same press again.
    pointerMoved = true;
    // The ray is cast anew, so the event names what lies at the pressed point now, not what lay
    // there when the finger came down.
    onDownLong.Raise(downPointer, Raycast(downPointer.position));
}

} // namespace vetora
