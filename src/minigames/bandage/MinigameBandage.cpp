/*
 * Lets the player wind a bandage by circling the pointer on a sphere at the patient. Init picks
 * the sphere, OnPointerDown starts a winding, and OnDrag adds up the angle turned until it reaches
 * 0.99 of targetRotation, whose sign sets the direction. The game then moves on to waitForRemoval.
 * Leaving the sphere or lifting the pointer ends the attempt, and the next touch starts from zero.
 */
#include "minigames/bandage/MinigameBandage.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "minigames/MinigameUI.h"
#include "platform/input/SceneInput.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>

namespace vetora {

void MinigameBandage::OnCreated() {
    Log::Info("Start Minigame Bandage");
    SceneInput::onPointerDown.Join(this, &MinigameBandage::OnPointerDown);
    // The first drag event is handled like the later ones, because OnPointerDown has already set
    // up the centre and the start.
    SceneInput::onDragBegin.Join(this, &MinigameBandage::OnDrag);
    SceneInput::onDrag.Join(this, &MinigameBandage::OnDrag);
    SceneInput::onPointerUp.Join(this, &MinigameBandage::OnDragEnd);
    DockingMinigame::OnCreated();
}

void MinigameBandage::OnDestroyed() {
    SceneInput::onPointerDown.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onPointerUp.LeaveAll(this);
    DockingMinigame::OnDestroyed();
}

void MinigameBandage::CheckContent() const {
    if (compabilityObjects.empty())
        throw std::runtime_error("a bandage needs its groups of props");
    // Each group is checked, not just the one a given patient needs, so incomplete content shows
    // up whichever patient is treated.
    for (const CompabilityObjects& group : compabilityObjects)
        if (!group.GetObject(0) || !group.FindObject("sphere"))
            throw std::runtime_error("the bandage's group '" + group.editorID + "' needs its props and a 'sphere'");
}

void MinigameBandage::Init(TherapyID therapyID, bool teleported) {
    AnimalData* animal = Room::selectedAnimal();
    const AnimalCertificate certificate = animal ? animal->certificate : AnimalCertificate::all;
    const AnimalClass family = animal ? animal->family() : AnimalClass::all;
    const int best = CompabilityObjects::GetBestIndex(certificate, family, compabilityObjects);
    const std::string who = NameOf(certificate) + " " + NameOf(family);
    if (best < 0) {
        Log::Error("MinigameBandage.Init: no dockingPoint found for {}", who);
        CloseUnfinished();
    }
    // A negative target means winding the other way, which the alternate hand picture shows.
    useAlternateHelpObject = targetRotation < 0;
    curSphere = best >= 0 ? compabilityObjects[best].FindObject("sphere") : nullptr;
    if (curSphere) {
        // The hand stands upright on the sphere, nudging at it.
        helpAnchorStart = curSphere;
        helpAnchorTarget = curSphere;
        // The sphere stays hidden until OnItem switches it on, once the player has brought the
        // item.
        curSphere->SetActive(false);
    } else if (best >= 0) {
        Log::Error("MinigameBandage.Init: no sphere found for {}", who);
        CloseUnfinished();
    }
    DockingMinigame::Init(therapyID, teleported);
}

void MinigameBandage::OnItem(const Item& item, Vec3 screenPoint) {
    DockingMinigame::OnItem(item, screenPoint);
    if (curSphere)
        curSphere->SetActive(true);
}

void MinigameBandage::SetPhase(MinigamePhase newPhase) {
    DockingMinigame::SetPhase(newPhase);
    switch (newPhase) {
    case MinigamePhase::waitForPlayer:
        if (dockingPoint)
            dockingPoint->SetActive(true);
        SetProgress(0);
        break;
    case MinigamePhase::waitForRemoval:
        // posCenter is the sphere's place on the screen as taken at the last touch, so the reward
        // appears there.
        RewardXP(rewardXP, posCenter);
        MinigameUI::HideHint();
        break;
    case MinigamePhase::done: OnFinish(); break;
    default: break;
    }
}

void MinigameBandage::SetProgress(float shown) {
    ShowProgress(shown);
}

void MinigameBandage::SetDrag(bool drag) {
    if (drag)
        idleCounter = 0;
    dragActive = drag;
}

void MinigameBandage::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (dragActive || !IsOnScene(pointer.position))
        return;
    if (phase != MinigamePhase::waitForPlayer || !curSphere || PropAt(pointer.position) != curSphere.Get())
        return;
    idleCounter = 0;
    dragActive = true;
    ShowHelp(false);
    const Camera* camera = Camera::Main();
    // The centre is projected once per touch, and the whole winding is measured round it. Without
    // a camera the pointer is its own centre, posDragStart becomes zero and WindingAngle stays at
    // 0.
    posCenter = camera ? Vec2(camera->WorldToScreen(curSphere->Position())) : pointer.position;
    progress = 0;
    posDragStart = pointer.position - posCenter;
}

// Returns the turn from the start direction to the pointer, from 0 up to 360. With a start of (1,
// 0), a pointer offset of (0, -1) gives 90, and (0, 1) gives 360 - 90 = 270.
float MinigameBandage::WindingAngle(Vec2 pointer) const {
    const Vec2 v = pointer - posCenter;
    const Vec2 s = posDragStart;
    const double lengths = std::sqrt(double(glm::dot(s, s)) * double(glm::dot(v, v)));
    float a = 0;
    // Rounding can push the quotient just past 1, where acos gives no number, hence the clamp.
    // Offsets of almost no length count as angle 0.
    if (lengths >= 1e-15)
        a = static_cast<float>(std::acos(std::clamp(double(glm::dot(s, v)) / lengths, -1.0, 1.0)) * 57.29578);
    return s.x * v.y - s.y * v.x > 0 ? 360 - a : a;
}

void MinigameBandage::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    if (PropAt(pointer.position) != curSphere.Get()) {
        // Off the sphere the winding is lost, and starts from nothing at the next touch.
        SetProgress(0);
        dragActive = false;
        return;
    }
    const float angle = WindingAngle(pointer.position);
    if (angle != lastAngle) {
        const float r = targetRotation;
        if (r > 0) {
            // Passing the start direction makes the angle jump from near 360 to near 0. From 350
            // to 10 the step is 10 + 360 - 350 = 20 degrees, which adds 20 / 360 for a target of
            // 360. Otherwise only forward steps below 180 count; turning back takes nothing away.
            if (angle < 90 && lastAngle > 270 && angle > 0)
                progress += (angle + 360 - lastAngle) / r;
            else if (lastAngle < angle && angle - lastAngle < 180)
                progress += (angle - lastAngle) / r;
        } else {
            // The mirrored case: from 10 to 350 is again a step of 20. As r is negative here, the
            // subtraction raises the progress.
            if (lastAngle < 90 && lastAngle > 0 && angle > 270)
                progress -= (lastAngle + 360 - angle) / r;
            else if (lastAngle > angle && lastAngle - angle < 180)
                progress -= (lastAngle - angle) / r;
        }
        progress = std::clamp(progress, 0.F, 1.F);
    }
    // Updated even when the step counted for nothing, so the next one is measured from here.
    lastAngle = angle;
    if (progress >= 0.99F) {
        // Cleared before the phase changes, so further drag events are ignored and OnDragEnd
        // leaves the full bar standing.
        dragActive = false;
        SetProgress(1);
        SetPhase(MinigamePhase::waitForRemoval);
        Log::Info("Minigame done!");
    } else {
        SetProgress(progress);
    }
}

void MinigameBandage::OnDragEnd(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    // Lifting the pointer before the end empties the bar; the progress value itself is reset at
    // the next touch.
    if (dragActive)
        SetProgress(0);
    dragActive = false;
}

} // namespace vetora
