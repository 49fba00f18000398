/*
 * Turns pointer events into a pull along a path of three colliders. The start collider waits for
 * the finger; once touched, SetDrag swaps it for the line and the target, and OnDrag measures how
 * near the finger has come to the target on the screen. That share scrubs the gesture clip through
 * SetProgress, and Complete hands over to the removal phase. OnFrame pays the experience when the
 * removal clip has ended. Leaving the path or lifting the finger early rewinds the pull.
 */
#include "minigames/pick/MinigamePick.h"

#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CameraTarget.h"
#include "platform/input/SceneInput.h"

#include <fmt/format.h>

#include <cmath>

namespace vetora {

void MinigamePick::OnCreated() {
    Log::Info("Start Minigame Injection");
    SceneInput::onPointerDown.Join(this, &MinigamePick::OnPointerDown);
    // The beginning of a drag and its later steps share one handler, so the first movement is
    // already checked against the path.
    SceneInput::onDragBegin.Join(this, &MinigamePick::OnDrag);
    SceneInput::onDrag.Join(this, &MinigamePick::OnDrag);
    SceneInput::onPointerUp.Join(this, &MinigamePick::OnDragEnd);
    DockingMinigame::OnCreated();
}

void MinigamePick::OnDestroyed() {
    SceneInput::onPointerDown.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onPointerUp.LeaveAll(this);
    DockingMinigame::OnDestroyed();
}

void MinigamePick::CheckContent() const {
    if (!dockingPoint || (!animation && !dockingPoint->Get<ClipPlayer>()) || !colStart || !colLine || !colTarget)
        throw std::runtime_error("a pick needs its docking point, clip player and start, line and target colliders");
}

void MinigamePick::Init(TherapyID therapyID, bool teleported) {
    // Init still runs to its end when a collider is missing, which is why the uses below test for
    // null; the game closes on a later frame.
    if (!colStart || !colLine || !colTarget) {
        Log::Error("MinigamePick.Init: a collider of the pull is missing");
        CloseUnfinished();
    }
    idleCounter = 3;
    SetDrag(false);
    // SetDrag(false) has just switched the start collider on, so this has to come after it. All
    // three stay off until OnItem calls SetDrag again.
    for (const Ref<Collider>* collider : {&colStart, &colLine, &colTarget})
        if (*collider)
            (*collider)->GetObject().SetActive(false);
    if (!transReward && colTarget)
        transReward = &colTarget->GetObject();
    DockingMinigame::Init(therapyID, teleported);
    dockingTarget = DockingCamera();
}

// Keeps the colliders exclusive: at rest the start can be hit, during a pull the line and the
// target can.
void MinigamePick::SetDrag(bool drag) {
    if (drag)
        idleCounter = 0;
    dragActive = drag;
    if (colStart)
        colStart->GetObject().SetActive(!drag);
    if (colLine)
        colLine->GetObject().SetActive(drag);
    if (colTarget)
        colTarget->GetObject().SetActive(drag);
}

void MinigamePick::OnItem(const Item& item, Vec3 screenPoint) {
    SetDrag(false);
    DockingMinigame::OnItem(item, screenPoint);
}

void MinigamePick::OnCamAtTarget() {
    posTarget = TargetOnScreen();
    DockingMinigame::OnCamAtTarget();
}

// Without a camera or a reward object the last known place is kept, so callers get a usable point.
Vec2 MinigamePick::TargetOnScreen() const {
    if (const Camera* camera = Camera::Main(); camera && transReward)
        return Vec2(camera->WorldToScreen(transReward->Position()));
    return posTarget;
}

void MinigamePick::SetPhase(MinigamePhase newPhase) {
    // The docking step goes first because SetProgress scrubs the clip only when the phase is
    // already waitForPlayer.
    DockingMinigame::SetPhase(newPhase);
    switch (newPhase) {
    case MinigamePhase::waitForPlayer:
        ShowHelp(true);
        SetProgress(0);
        break;
    case MinigamePhase::waitForRemoval: MinigameUI::HideHint(); break;
    default: break;
    }
}

void MinigamePick::SetProgress(float shown) {
    // Only the pull is scrubbed: once it is complete the removal plays on its own.
    if (animation && phase == MinigamePhase::waitForPlayer)
        animation->SetSeconds(animation->Length() * shown);
    // Rounded up, so any progress above zero shows at least 1%: 0.301 gives 31%.
    MinigameUI::ShowHintProgress(shown, fmt::format("{}%", static_cast<int>(std::ceil(shown * 100))));
}

void MinigamePick::OnFrame() {
    // Paid before the docking frame step, which ends the step once the removal clip is over;
    // afterwards this phase test might no longer hold.
    if (phase == MinigamePhase::waitForRemoval && animation && !animation->IsPlaying())
        RewardXP(rewardXP, posTarget);
    DockingMinigame::OnFrame();
}

bool MinigamePick::Is(const Object* hit, const Ref<Collider>& collider) {
    return hit && collider && hit == &collider->GetObject();
}

void MinigamePick::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (dragActive || !IsOnScene(pointer.position))
        return;
    if (!Is(PropAt(pointer.position), colStart) || phase != MinigamePhase::waitForPlayer)
        return;
    SetDrag(true);
    ShowHelp(false);
    posDragStart = pointer.position;
    posTarget = TargetOnScreen();
    // The full length of this pull. It stays fixed while OnDrag refreshes `posTarget`, so later
    // distances are shares of it.
    dragDistance = glm::distance(pointer.position, posTarget);
    progress = 0;
    if (dragDistance <= 0)
        Log::Info("Injection.OnDragBegin: dragDistance <= 0.0");
}

void MinigamePick::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    const Object* hit = PropAt(pointer.position);
    if (Is(hit, colTarget)) {
        Complete();
        return;
    }
    // The start collider is off during a pull, so the line has to reach back to where the finger
    // went down, or the first drag event ends the pull.
    if (!Is(hit, colLine)) {
        // Off the path the pull is lost, and starts again at the start.
        SetProgress(0);
        SetDrag(false);
        return;
    }
    posTarget = TargetOnScreen();
    const float ratio = glm::distance(posTarget, pointer.position) / dragDistance;
    // With a pull of 200 units and 150 left, the ratio is 0.75 and p is 0.25. A finger farther
    // away than at the start is held at 0. If both distances are 0 the ratio is not a number,
    // fails the comparison and counts as complete.
    const float p = ratio >= 0 ? 1 - std::min(ratio, 1.F) : 1;
    // Progress never runs backwards within a pull: after 0.25, a finger back at 0.1 changes
    // nothing.
    if (p <= progress)
        return;
    // Compared with the old `progress`, so it must stay above the assignment; since progress only
    // grows, the sound plays at most once a pull.
    if (p >= soundStartProgress && progress < soundStartProgress)
        MinigameManager::PlaySound(sound);
    progress = p;
    if (p >= 0.97F)
        Complete();
    else
        SetProgress(p);
}

void MinigamePick::Complete() {
    // Cleared directly, as SetDrag(false) would switch the start collider on again. With it
    // cleared, the finger lifting afterwards no longer resets the bar in OnDragEnd.
    dragActive = false;
    SetPhase(MinigamePhase::waitForRemoval);
    // The phase has already changed, so this fills the bar and leaves the removal clip alone.
    SetProgress(1);
}

void MinigamePick::OnDragEnd(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    SetProgress(0);
    SetDrag(false);
}

} // namespace vetora
