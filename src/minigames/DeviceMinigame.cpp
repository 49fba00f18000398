/*
 * Gives device games a slider that follows the finger, plus shared ways to end. Pointer events
 * joined at creation end in `SetDrag`, which the game overrides, and are left again on
 * destruction.
 */
#include "minigames/DeviceMinigame.h"

#include "core/audio/SoundPlayer.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/particles/Particles.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "world/rooms/Room.h"

namespace vetora {

void DeviceMinigame::OnDestroyed() {
    // A close while the camera goes back to the room leaves its event too.
    CamControl::onTransitionFinished.LeaveAll(this);
    SceneInput::onPointerDown.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onPointerUp.LeaveAll(this);
}

// Keeps the address of the reference, not the object, so the reference must live as long as the
// events are joined.
void DeviceMinigame::FollowDragsOn(const Ref<Object>& plane) {
    dragPlane = &plane;
    SceneInput::onPointerDown.Join(this, &DeviceMinigame::OnPlanePointer);
    SceneInput::onDragBegin.Join(this, &DeviceMinigame::OnPlanePointer);
    SceneInput::onDrag.Join(this, &DeviceMinigame::OnPlanePointer);
    SceneInput::onPointerUp.Join(this, &DeviceMinigame::OnPlaneRelease);
}

// A finger that slides off the plane does not end the drag; it only stops moving the slider until
// it returns or lets go.
void DeviceMinigame::OnPlanePointer(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!IsOnScene(pointer.position))
        return;
    Object* hit = PropAt(pointer.position);
    if (hit && dragPlane && hit == dragPlane->Get() && phase == MinigamePhase::waitForPlayer) {
        SetDrag(true);
        ShowHelp(false);
    }
}

// Runs on every release, even if no drag began, so overrides must cope with that.
void DeviceMinigame::OnPlaneRelease(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    SetDrag(false);
}

bool DeviceMinigame::CloseIfBroken() {
    if (!broken)
        return false;
    // Cleared before closing, so that a later call does not close the game again.
    broken = false;
    OnClose();
    return true;
}

void DeviceMinigame::Celebrate(Particles* particlesSuccess) {
    RewardXP(rewardXP);
    if (particlesSuccess)
        particlesSuccess->Play();
    SoundPlayer::Play(SoundType::minigameSuccess);
}

void DeviceMinigame::Finish() {
    if (AnimalData* patient = Room::selectedAnimal())
        patient->LeaveMinigameState(false);
    Log::Info("Minigame done!");
}

} // namespace vetora
