/*
 * Measures a finger's stroke over the plane and steps the phases around it. SetUp finds the prop
 * group and its plane, and marks the game unplayable when something is missing. Pointer events
 * pass through SetDrag, which starts a stroke from zero, and OnDrag, which adds time and distance
 * while the finger is on the plane and reports them to the derived game's OnStroke. RubFrame,
 * called from the derived game's frame, ends placement and removal with their clips and fades the
 * loop sound.
 */
#include "minigames/rub/RubbingMinigame.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameUI.h"
#include "minigames/rub/FingerEvents.h"
#include "platform/services/Options.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora {

void RubbingMinigame::OnCreated() {
    if (!audioLoop)
        audioLoop = GetObject().Get<AudioSource>();
    // Silent at first, so that FadeLoop can raise it from nothing.
    if (audioLoop)
        audioLoop->SetVolume(0);
    if (audioStep)
        audioStep->SetPitch(1);
    lastStep = 0;
    FingerEvents<RubbingMinigame>::Join(this, &RubbingMinigame::OnPointerDown, &RubbingMinigame::OnDrag,
                                        &RubbingMinigame::OnPointerUp);
    DockingMinigame::OnCreated();
}

void RubbingMinigame::OnDestroyed() {
    FingerEvents<RubbingMinigame>::Leave(this);
    DockingMinigame::OnDestroyed();
}

std::string RubbingMinigame::PatientNames() {
    const AnimalData* animal = Room::selectedAnimal();
    if (!animal)
        return fmt::format("{} {}", NameOf(AnimalCertificate::undef), NameOf(AnimalClass::undef));
    return fmt::format("{} {}", NameOf(animal->certificate), NameOf(animal->family()));
}

// The pointer leads into `compabilityObjects` and holds only as long as that vector is not
// changed.
const CompabilityObjects* RubbingMinigame::Group() const {
    return group >= 0 ? &compabilityObjects[static_cast<std::size_t>(group)] : nullptr;
}

// A failure does not return early: the docking set-up still runs, and the flag set by
// CloseUnfinished makes RubFrame close the game.
void RubbingMinigame::SetUp(std::string_view kind, TherapyID therapyID, bool teleported) {
    const AnimalData* animal = Room::selectedAnimal();
    group = animal ? CompabilityObjects::GetBestIndex(animal->certificate, animal->family(), compabilityObjects) : -1;
    if (group < 0) {
        Log::Error("{}.Init: no dockingPoint found for {}", kind, PatientNames());
        CloseUnfinished();
    } else {
        curPlane = Group()->FindObject("plane");
        if (!curPlane) {
            Log::Error("{}.Init: no plane found for {}", kind, PatientNames());
            CloseUnfinished();
        }
    }
    helpAnchorStart = curPlane;
    DockingMinigame::Init(therapyID, teleported);
    // Asked after the docking set-up, which settles the docking place, and skipped when an earlier
    // error has already been logged.
    if (!IsUnplayable() && !DockingCamera()) {
        Log::Error("{}.Init: no camera at the docking place for {}", kind, PatientNames());
        CloseUnfinished();
    }
    idleCounter = 3;
    SetDrag(false);
}

void RubbingMinigame::OnItem(const Item& item, Vec3 screenPoint) {
    SetDrag(false);
    DockingMinigame::OnItem(item, screenPoint);
}

void RubbingMinigame::SetTool(std::string_view flag, bool on) const {
    if (toolAnimator)
        toolAnimator->SetBool(flag, on);
}

void RubbingMinigame::SetDrag(bool drag) {
    if (drag)
        idleCounter = 0;
    // OnDrag calls this with true on each move of a stroke, so the counters are cleared only on a
    // real change; otherwise no stroke could ever add up.
    if (drag != dragActive) {
        dragActive = drag;
        strokeTime = 0;
        strokeDistance = 0;
        if (audioStep)
            audioStep->SetPitch(1);
        OnDragChanged();
        // Lifting the finger early sets the display back to zero. After a complete stroke the
        // phase has moved on, so the finished state stays.
        if (phase == MinigamePhase::waitForPlayer)
            OnStroke(0, false);
    }
    SetTool("dab", dragActive);
}

bool RubbingMinigame::ToolToPlane(Vec2 point) {
    // The hit point is read from `hitInfo` right after this, here and again in OnDrag, so no other
    // ray may be cast in between.
    Object* hit = PropAt(point);
    if (!hit || hit != curPlane.Get())
        return false;
    if (toolAnimator)
        toolAnimator->GetObject().SetPosition(hitInfo.point);
    return true;
}

void RubbingMinigame::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    // The finger may go down anywhere on the scene, even beside the plane; rubbing counts once a
    // drag reaches the plane.
    if (dragActive || !IsOnScene(pointer.position) || phase != MinigamePhase::waitForPlayer)
        return;
    SetDrag(true);
    ShowHelp(false);
    idleCounter = 0;
    OnStroke(0, false);
    if (toolAnimator)
        ToolToPlane(pointer.position);
}

void RubbingMinigame::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive || phase != MinigamePhase::waitForPlayer)
        return;
    SetDrag(true);
    ShowHelp(false);
    // Off the plane nothing is added, but the stroke is kept and goes on when the finger returns.
    if (!ToolToPlane(pointer.position))
        return;
    strokeTime += Time::Delta();
    // Each axis is divided by the screen's size, which makes the distance independent of
    // resolution: 192 pixels sideways on a 1920 pixel wide screen with a factor of 1 add 0.1, so
    // the default of 2 takes twenty such moves.
    strokeDistance += glm::length(pointer.delta * dragFactor / Screen::Size());
    idleCounter = 0;
    if (targetParticles) {
        targetParticles->GetObject().SetPosition(hitInfo.point);
        if (!targetParticles->IsEmitting()) {
            targetParticles->SetEmission(true);
            targetParticles->Play();
        }
    }
    // The slower of the two shares counts: 1 of 2 seconds and a distance of 1.6 of 2 give min(0.5,
    // 0.8) = 0.5.
    const float progress =
        std::clamp(std::min(strokeTime / minSecondsToComplete, strokeDistance / minRelDistanceToComplete), 0.F, 1.F);
    OnStroke(progress, strokeTime >= minSecondsToComplete && strokeDistance >= minRelDistanceToComplete);
}

void RubbingMinigame::OnPointerUp(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    SetDrag(false);
}

void RubbingMinigame::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForItem:
        if (dockingPoint)
            dockingPoint->SetActive(false);
        break;
    case MinigamePhase::waitForPlacement:
        idleCounter = 0;
        ShowHelp(false);
        if (dockingPoint)
            dockingPoint->SetActive(true);
        break;
    case MinigamePhase::waitForPlayer:
        // Above the default `paticlesDelay` of 1.5, so the particles count as idle until the
        // finger moves.
        idleCounter = 3;
        ShowHelp(true);
        break;
    case MinigamePhase::waitForRemoval:
        MinigameUI::HideHint();
        // Paid on entering the removal, without waiting for its clip to end.
        if (curPlane)
            RewardCompletion(curPlane->Position());
        break;
    case MinigamePhase::done:
        // Uses up an item on each entry, so this phase must be entered once a game.
        OnFinish();
        Log::Info("Minigame done!");
        break;
    default: break;
    }
}

void RubbingMinigame::RubFrame(bool clipPlaying) {
    if (CloseIfUnplayable())
        return;
    // `clipPlaying` was read before SetPhase could start another clip, so a frame takes at most
    // one step; hence the else.
    if (!clipPlaying) {
        if (phase == MinigamePhase::waitForRemoval)
            SetPhase(MinigamePhase::done);
        else if (phase == MinigamePhase::waitForPlacement)
            SetPhase(MinigamePhase::waitForPlayer);
    }
    // The phases were stepped above from the rubbing clip, in place of the docking frame step.
    MinigameSimpleItemDrop::OnFrame(); // NOLINT(bugprone-parent-virtual-call)
    if (phase == MinigamePhase::waitForPlayer && idleCounter >= paticlesDelay && targetParticles &&
        targetParticles->IsEmitting())
        targetParticles->SetEmission(false);
    if (Options::playSounds)
        FadeLoop();
}

void RubbingMinigame::FadeLoop() {
    if (!audioLoop)
        return;
    // At the default speeds the loop rises from 0 to 1 in half a second and falls back in two
    // seconds. A finger that returns during the fall continues from the current volume without a
    // restart.
    if (dragActive && audioLoop->Volume() < 1) {
        if (!audioLoop->IsPlaying())
            audioLoop->Play();
        audioLoop->SetVolume(std::clamp(audioLoop->Volume() + audioFadeSpeedIn * Time::Delta(), 0.F, 1.F));
    } else if (!dragActive && audioLoop->IsPlaying()) {
        const float volume = audioLoop->Volume() - audioFadeSpeedOut * Time::Delta();
        audioLoop->SetVolume(std::max(volume, 0.F));
        // Tests the value before it was held at 0; stopping here ends the fade and lets the next
        // stroke start the loop anew.
        if (volume <= 0)
            audioLoop->Stop();
    }
}

} // namespace vetora
