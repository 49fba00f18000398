/*
 * Counts the changes of side within one stroke as stitches and lets the animation's reports close
 * the wound. Control goes from OnItem, which waits for the camera, through OnCamAtTarget to the
 * player's turn, where the pointer handlers call SetStitch. lastCollider and numStitches carry the
 * stroke between those handlers. SetStitch tells the animator the count, and the animator answers
 * through OnEvent, which changes the wound's look and at last pays the reward.
 */
#include "minigames/suture/MinigameSuturation.h"

#include "core/body/AnimalObjects.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "minigames/MinigameUI.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/input/SceneInput.h"
#include "platform/services/Options.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

namespace vetora {

void MinigameSuturation::OnCreated() {
    Log::Info("Start Minigame Suturation");
    SceneInput::onPointerDown.Join(this, &MinigameSuturation::OnPointerDown);
    // The beginning of a drag is handled like any later move, and the end hangs on the pointer
    // going up, so a plain tap also sets the count back.
    SceneInput::onDragBegin.Join(this, &MinigameSuturation::OnDrag);
    SceneInput::onDrag.Join(this, &MinigameSuturation::OnDrag);
    SceneInput::onPointerUp.Join(this, &MinigameSuturation::OnDragEnd);
    DockingMinigame::OnCreated();
}

void MinigameSuturation::OnDestroyed() {
    SceneInput::onPointerDown.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onPointerUp.LeaveAll(this);
    DockingMinigame::OnDestroyed();
}

void MinigameSuturation::CheckContent() const {
    if (!dockingPoint || !animator || !colLeft || !colRight || !center)
        throw std::runtime_error("a suture needs its docking point, animator, both sides and a centre");
    // The looks are indexed 0 to 3 by the stitch number, with 0 for the open wound.
    if (stitchMaterials.size() != 4)
        throw std::runtime_error("a suture needs 4 stitch materials");
}

void MinigameSuturation::Init(TherapyID therapyID, bool teleported) {
    // CloseUnfinished does not leave this method: the set-up goes on, and so the props are tested
    // again further down.
    if (stitchMaterials.size() <= 3) {
        Log::Error("MinigameSuturation.Init - not 4 stitch materials!");
        CloseUnfinished();
    }
    if (!dockingPoint || !colLeft || !colRight) {
        Log::Error("MinigameSuturation.Init: the needle's props are missing");
        CloseUnfinished();
    }
    dragActive = false;
    // The thread is not handed to the room and brings no bonus of its own; the hint stays as it is.
    handItemToRoom = false;
    locaHint2.clear();
    for (const Ref<Collider>* side : {&colLeft, &colRight})
        if (*side)
            (*side)->GetObject().SetActive(false);
    DockingMinigame::Init(therapyID, teleported);
    // The needle's props stay hidden until OnItem has received the thread.
    if (dockingPoint)
        dockingPoint->SetActive(false);
    // This also puts "0/3" on the bar, so the progress has to be hidden after it.
    SetStitch(0, false);
    // The item-drop set-up hid the bar's progress; the stitches show theirs from the first touch.
    MinigameUI::HideHintProgress();
}

void MinigameSuturation::SetPhase(MinigamePhase newPhase) {
    DockingMinigame::SetPhase(newPhase);
    if (newPhase == MinigamePhase::waitForRemoval)
        MinigameUI::HideHint();
    if (newPhase == MinigamePhase::waitForPlayer) {
        ShowHelp(true);
        MinigameUI::ShowHintProgress(0, "0/3");
    }
    // The sides are active in the player's turn only; each change to another phase switches them
    // off again.
    const bool sides = newPhase == MinigamePhase::waitForPlayer;
    for (const Ref<Collider>* side : {&colLeft, &colRight})
        if (*side)
            (*side)->GetObject().SetActive(sides);
}

void MinigameSuturation::OnItem(const Item& item, Vec3 screenPoint) {
    DockingMinigame::OnItem(item, screenPoint);
    if (dockingPoint)
        dockingPoint->SetActive(true);
    SetPhase(MinigamePhase::waitForCam);
}

void MinigameSuturation::OnCamAtTarget() {
    // Leaving the event here keeps later camera moves from setting the phase back to
    // waitForPlayer.
    CamControl::onTransitionFinished.Leave(this, &DockingMinigame::OnCamAtTarget);
    SetPhase(MinigamePhase::waitForPlayer);
}

void MinigameSuturation::SetDrag(bool drag) {
    if (drag)
        idleCounter = 0;
    dragActive = drag;
}

void MinigameSuturation::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (dragActive || !IsOnScene(pointer.position))
        return;
    const Object* hit = PropAt(pointer.position);
    if (phase != MinigamePhase::waitForPlayer)
        return;
    // A stroke that starts on a side counts it as touched; one beside the wound keeps the side touched last.
    if (hit && (!lastCollider || hit != &lastCollider->GetObject()))
        lastCollider = hit->Get<Collider>();
    idleCounter = 0;
    // OnDrag ignores moves until this is set, so a stroke has to begin on the scene during the
    // player's turn.
    dragActive = true;
    ShowHelp(false);
}

void MinigameSuturation::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    const Object* hit = PropAt(pointer.position);
    // Moving beside the wound or staying on one side changes nothing, so only reaching the other
    // side can count.
    if (!hit || (lastCollider && hit == &lastCollider->GetObject()))
        return;
    // Starting left and moving right, left, right gives stitches 1, 2 and 3, with leftFirst true
    // from the first. The side must be compared before lastCollider is overwritten, as it names
    // the side just left.
    if (lastCollider)
        SetStitch(numStitches + 1, lastCollider == colLeft);
    lastCollider = hit->Get<Collider>();
}

void MinigameSuturation::OnDragEnd(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    SetStitch(0, false);
    dragActive = false;
}

void MinigameSuturation::SetStitch(int num, bool left) {
    // Three is final: when the finger lifts afterwards, OnDragEnd asks for 0 and is turned away
    // here, so the finished suture stays.
    if (numStitches == 3)
        return;
    numStitches = num;
    if (num == 3)
        SetPhase(MinigamePhase::waitForRemoval);
    else if (num == 1 && animator)
        animator->SetBool("leftFirst", left);
    else if (num == 0)
        ShowWound(0);
    // The cast keeps the fraction: 1 of 3 gives about 0.33, where whole numbers would give 0.
    MinigameUI::ShowHintProgress(static_cast<float>(numStitches) / 3, fmt::format("{}/3", numStitches));
    // The count is sent last, so leftFirst already holds the right side when the first stitch
    // reaches the animator.
    if (animator)
        animator->SetInt("stitch", numStitches);
}

void MinigameSuturation::ShowWound(std::size_t look) const {
    AnimalData* animal = patient();
    // Without a patient, or with too few materials, the wound keeps its look.
    if (animal && look < stitchMaterials.size())
        animal->SetSymptomMaterial(stitchMaterials[look]);
}

void MinigameSuturation::OnEvent(MinigameAnimatorEventType type) {
    switch (type) {
    case MinigameAnimatorEventType::done:
        // The reward is paid once: the phase becomes done below, and a further report then ends
        // here.
        if (phase != MinigamePhase::waitForRemoval)
            return;
        if (const Camera* camera = Camera::Main(); camera && center)
            RewardXP(rewardXP, Vec2(camera->WorldToScreen(center->Position())));
        else
            RewardXP(rewardXP);
        OnFinish();
        // The field is set directly, so neither this class's SetPhase nor the base's runs for the
        // last phase.
        phase = MinigamePhase::done;
        break;
    case MinigameAnimatorEventType::stitch1:
        // A report can arrive after the finger was lifted; the count is 0 by then, and the wound
        // stays open.
        if (numStitches >= 1) {
            ShowWound(1);
            PlayStitchSound(0);
        }
        break;
    case MinigameAnimatorEventType::stitch2:
        if (numStitches >= 2) {
            ShowWound(2);
            PlayStitchSound(1);
        }
        break;
    case MinigameAnimatorEventType::stitch3:
        if (numStitches >= 3)
            ShowWound(3);
        break;
    default: break;
    }
}

void MinigameSuturation::PlayStitchSound(int stitch) {
    if (!Options::playSounds)
        return;
    if (auto* source = GetObject().Get<AudioSource>()) {
        source->SetLoop(false);
        // The stitch counts from 0 here: with the default step the first sounds at pitch 1 and the
        // second at 1.2.
        source->SetPitch(1 + pitchPerStitch * static_cast<float>(stitch));
        source->Play();
    }
}

} // namespace vetora
