/*
 * Drives the camera rig from a current and a target pose and zoom. Changes of mode end in `GoTo`,
 * input shifts the targets, and `OnFrame` brings the current values after them. A frame runs in a
 * fixed order: the transition, then zoom, coasting and following the pan, and last `Apply`, which
 * writes to the rig. The static methods work on `instance`, so the component must have been
 * created before they are called.
 */
#include "platform/camera/CamControl.h"

#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/camera/CamInterface.h"
#include "platform/input/IClickTarget.h"
#include "platform/input/IClickable.h"
#include "platform/input/SceneInput.h"

#include <cmath>

namespace vetora {
namespace {

constexpr float zoomTolerance = 0.001F;
// In fractions of the screen per frame.
constexpr float slowestCoast = 0.001F;

} // namespace

void CamControl::SetMode(CamMode newMode, Vec3 position, Vec3 euler, float fov, float time) {
    SetMode(newMode, MovePosition(position, euler, fov), time);
}

void CamControl::SetMode(CamMode newMode, const MovePosition& pose, float time) {
    // A copy, because the pose may be one of those that the move overwrites.
    instance->GoTo(newMode, MovePosition(pose), time);
}

void CamControl::SetMode(CamMode newMode, CameraTarget& target, float time) {
    SetMode(newMode, MovePosition(target), time);
}

bool CamControl::SetMode(CamMode newMode, CameraTargetType type, float time) {
    // The first target of the type wins, and empty entries are skipped.
    for (const Ref<CameraTarget>& target : instance->standardTargets) {
        if (target && target->type == type) {
            SetMode(newMode, *target, time);
            return true;
        }
    }
    return false;
}

void CamControl::SetMode(CamMode newMode, Vec3 position, float time) {
    // Reads the values of this moment, so a call in the middle of a transition keeps a
    // half-blended rotation and field of view.
    SetMode(newMode, MovePosition(position, instance->curPosition.rot, instance->curPosition.fov), time);
}

void CamControl::SetFreeMode(bool /*instant*/) {
    CamControl& self = *instance;
    IClickTarget* left = self.lastClickable ? self.lastClickable->target.Get() : nullptr;
    if (left && left->camTargetLeave) {
        left->OnLeave(nullptr);
        SetMode(CamMode::free, *left->camTargetLeave, left->camTargetLeave->timeFadeTo);
        // Forgotten, so that the next call does not leave the same target again but falls back to
        // the last free pose.
        self.lastClickable = nullptr;
    } else if (self.lastFreePosition) {
        SetMode(CamMode::free, *self.lastFreePosition);
    } else {
        SetMode(CamMode::free, CameraTargetType::start);
    }
}

Camera& CamControl::GetCamera() {
    return *instance->cam->cam;
}

void CamControl::OnClickable(IClickable* clickable) {
    // A clickable that returns true has dealt with the tap itself: its target is not told, and
    // `lastClickable` stays as it was.
    if (!clickable || clickable->OnClick())
        return;
    if (!clickable->target) {
        clickable->ReportNotClickable();
        return;
    }
    clickable->target->OnClick(clickable);
    // Set only after the target's handler has run, so a `SetFreeMode` called from within it still
    // sees the previous clickable.
    instance->lastClickable = clickable;
}

void CamControl::OnCreated() {
    instance = this;
    // `mode` is static and outlives an instance. As it is not `free` here, the jump to the menu
    // below records no free pose and leaves `lastFreeZoom` at the start value.
    mode = CamMode::fix;
    lastFreeZoom = curZoom = targetZoom = startZoomFactor;
    if (cam) {
        curPosition = targetPosition = {cam->Position(), cam->Orientation(), cam->Fov()};
        cam->SetZoomLevel(startZoomFactor);
    }
    SetMode(CamMode::fix, CameraTargetType::menu, 0);
}

void CamControl::OnStarted() {
    SceneInput::onZoom.Join(this, &CamControl::OnZoom);
    SceneInput::onTap.Join(this, &CamControl::OnTap);
    SceneInput::onDrag.Join(this, [this](const PointerEvent& pointer, IClickable*) { OnDrag(pointer); });
    SceneInput::onDragEnd.Join(this, [this](const PointerEvent&, Object*, IClickable*) { OnDragEnd(); });
}

void CamControl::OnFrame() {
    AdvanceTransition();
    if (cam) {
        AdvanceZoom();
        Coast();
        FollowPan();
    }
    // Without a change the rig is left alone and no event is raised.
    if (!calculated)
        return;
    Apply();
    if (transitionProgress >= 1)
        onTransitionFinished.Raise();
}

void CamControl::OnZoom(float change) {
    if (mode == CamMode::free)
        targetZoom = Clamp01(targetZoom + change);
}

void CamControl::OnTap(const PointerEvent& pointer, Object* hit) {
    // Before the game has started, and after it stopped, the clinic is only the start menu's scenery: a room, a stand
    // or the gift box tapped then would open its screen in a game that does not run, which no key could leave.
    if (Game::instance && !Game::isPlaying)
        return;
    IClickable* clickable = hit ? hit->Get<IClickable>() : nullptr;
    // Something tappable that is no clickable, such as a patient, lets the tap through to the room behind it.
    if (hit && !clickable)
        if (const Camera* camera = Camera::Main())
            for (const RayHit& behind : Physics::CastRayThrough(
                     camera->ScreenToRay(pointer.position), SceneInput::maxRaycastDist, SceneInput::layerMaskClickable))
                if ((clickable = behind.GetObject()->Get<IClickable>()) != nullptr)
                    break;
    OnClickable(clickable);
}

void CamControl::OnDrag(const PointerEvent& pointer) {
    if (mode != CamMode::free || transitionProgress < 1 || !cam)
        return;
    dragActiv = true;
    // Pixels become fractions of the screen: 192 pixels on a width of 1920 are 0.1.
    const Vec2 step = pointer.delta / Screen::Size();
    Pan(step);
    // Closes 70% of the gap to the newest step, which evens out jerky input: with steps of 0.1
    // from rest, the speed goes 0, 0.07, 0.091.
    dragSpeed += (step - dragSpeed) * dragSpeedAddFactor;
}

void CamControl::GoTo(CamMode newMode, const MovePosition& pose, float time) {
    calculated = true;
    // Needs the old `mode`, which is why that is overwritten only at the end. A move from free to
    // free records the pose as well.
    if (mode == CamMode::free) {
        lastFreePosition = curPosition;
        lastFreeZoom = curZoom;
    }
    if (newMode == CamMode::fix) {
        dragActiv = false;
        dragSpeed = {};
    }
    targetPosition = pose;
    // Outside free mode the camera goes back to zoom level 0; free mode brings back the player's
    // last level.
    targetZoom = newMode == CamMode::free ? lastFreeZoom : 0;
    if (time == 0) {
        transitionProgress = 1;
        curPosition = pose;
        curZoom = targetZoom;
        onTransitionFinished.Raise();
    } else {
        transitionProgress = 0;
        // The part of the way covered per second: 0.25 seconds give 4, and a negative time gives 1
        // / 0.5 = 2.
        transitionSpeed = 1 / (time < 0 ? transitionStandardTime : time);
        // Starting from the current pose lets a move that interrupts another go on without a jump.
        startPosition = curPosition;
    }
    Apply();
    mode = newMode;
}

void CamControl::AdvanceTransition() {
    if (transitionProgress >= 1)
        return;
    transitionProgress += transitionSpeed * Time::Delta();
    // The last step takes the target itself, so an overshoot past 1 does no harm.
    curPosition = transitionProgress >= 1 ? targetPosition
                                          : MovePosition::Lerp(startPosition, targetPosition, transitionProgress);
    calculated = true;
}

void CamControl::AdvanceZoom() {
    // Once the level has arrived, `calculated` stays unset, so a resting zoom does not raise the
    // event every frame.
    if (std::abs(targetZoom - curZoom) <= zoomTolerance)
        return;
    curZoom = MoveTowards(curZoom, targetZoom, cam->zoomSpeed * Time::Delta());
    calculated = true;
}

void CamControl::Coast() {
    if (dragActiv)
        return;
    // Applied per frame, so a coast lasts a number of frames, not a time: a speed of 0.05 drops
    // below `slowestCoast` in the 38th.
    dragSpeed *= dragSpeedFadeFactor;
    if (glm::length(dragSpeed) < slowestCoast)
        dragSpeed = {};
    else
        Pan(dragSpeed);
}

void CamControl::FollowPan() {
    // Runs after `Coast` because the flag tells whether something has changed since the last
    // `Apply`. During a transition the blend alone sets the pose.
    if (!calculated || transitionProgress < 1)
        return;
    Vec3& at = curPosition.pos;
    const Vec3 goal = targetPosition.pos;
    // Splitting the step by direction keeps the path straight. With the goal 3 and 4 units away,
    // the direction is 0.6 and 0.8, so at 40 units a second a frame of 0.02 seconds allows 0.48 in
    // x and 0.64 in z.
    const Vec2 step = Normalized(Vec2(goal.x - at.x, goal.z - at.z)) * cam->moveSpeed * Time::Delta();
    at.x = MoveTowards(at.x, goal.x, std::abs(step.x));
    at.z = MoveTowards(at.z, goal.z, std::abs(step.y));
}

void CamControl::Pan(Vec2 step) {
    Vec3& goal = targetPosition.pos;
    // Subtracted, so that the floor seems to follow the finger. Only the yaw counts, which keeps
    // the pan level however steeply the camera looks down. This moves the goal alone; `FollowPan`
    // brings the pose after it.
    goal -= AngleAxis(cam->GetViewRotation(), upAxis) * Vec3(step.x, 0, step.y) * cam->moveFactor;
    if (cam->area) {
        goal.x = Clamp(goal.x, cam->moveRect.min.x, cam->moveRect.max.x);
        // The rectangle's y holds world z.
        goal.z = Clamp(goal.z, cam->moveRect.min.y, cam->moveRect.max.y);
    }
    calculated = true;
}

void CamControl::Apply() {
    if (!cam) {
        // `calculated` stays set, so `OnFrame` tries and logs again in every frame until there is
        // a rig.
        Log::Error("CamControl: Apply - no cam is set!");
        return;
    }
    cam->SetOrientation(curPosition.rot);
    cam->SetPosition(curPosition.pos);
    cam->SetFov(curPosition.fov);
    cam->SetZoomLevel(curZoom);
    calculated = false;
}

} // namespace vetora
