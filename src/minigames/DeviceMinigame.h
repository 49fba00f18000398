#pragma once

#include "minigames/IMinigame.h"

namespace vetora {

class IClickable;
class Particles;
struct PointerEvent;

/// What the games at a device share: the pointer and camera events they leave, the slider that a finger moves on a
/// touch plane, the close of a game whose parts were missing, and the way they end.
class DeviceMinigame : public IMinigame {
protected:
    void OnDestroyed() override;

    /// A press or drag on `plane` while the player is due moves the slider through `SetDrag(true)`; letting go
    /// anywhere calls `SetDrag(false)`. Called once, where the game is created.
    void FollowDragsOn(const Ref<Object>& plane);
    virtual void SetDrag(bool /*drag*/) {}

    /// Closes the game, unfinished, once its first frame comes after `broken` was set.
    bool CloseIfBroken();
    /// The player has done it: points, the success particles when there are any, and the cheer.
    void Celebrate(Particles* particlesSuccess);
    /// The patient leaves its pose, and the game reports that it is done.
    static void Finish();

    /// A part on the patient or in the room was missing.
    bool broken = false;

private:
    void OnPlanePointer(const PointerEvent& pointer, IClickable* clickable);
    void OnPlaneRelease(const PointerEvent& pointer, IClickable* clickable);

    const Ref<Object>* dragPlane = nullptr;
};

} // namespace vetora
