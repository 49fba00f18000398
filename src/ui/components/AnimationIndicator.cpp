/*
 * Runs two endless tweens, one for position and one for scale, while a marker is enabled, and
 * turns billboards toward their camera late in each frame.
 */
#include "ui/components/AnimationIndicator.h"

#include "engine/scene/Object.h"

namespace vetora {
namespace {

constexpr float bobSeconds = 1;

} // namespace

void AnimationIndicator::OnEnabled() {
    Object& object = GetObject();
    // The tweens are given only their end, so the marker must stand in its start pose when they
    // are made.
    object.SetLocalPosition(startPosition);
    object.SetLocalScale(startScale);
    Cancel();
    tweenMove = &Tween::Move(object, endPosition, bobSeconds).With(Ease::inOut).Times(Tween::forever).BackAndForth();
    tweenScale = &Tween::Scale(object, endScale, bobSeconds).With(Ease::inOut).Times(Tween::forever).BackAndForth();
}

void AnimationIndicator::OnDisabled() {
    Cancel();
}

void AnimationIndicator::Cancel() {
    Tween::Cancel(tweenMove);
    Tween::Cancel(tweenScale);
}

void Billboard::OnLateFrame() {
    if (cameraTransform)
        GetObject().LookAt(cameraTransform->Position());
}

} // namespace vetora
