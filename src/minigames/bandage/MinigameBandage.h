#pragma once

#include "minigames/itemdrop/DockingMinigame.h"

namespace vetora {

class IClickable;
struct PointerEvent;

/// Winding a bandage: once the roll was dropped on the patient the camera moves close to the limb, and the player
/// circles a finger round the marked sphere there. Every degree turned the set way scrubs the winding on, until the
/// set number of degrees is reached; then the roll goes and the finished bandage stays on the patient. A negative
/// number of degrees asks for the other way round, which the help hand shows in its turning form.
class MinigameBandage final : public DockingMinigame {
public:
    /// Positive clockwise on the screen, negative counter-clockwise.
    float targetRotation = 1080;

    VETORA_FIELDS(DockingMinigame, targetRotation)

public:
    /// The touch to circle round.
    Ref<Object> curSphere;
    /// The sphere's centre on the screen, taken when the winding began.
    Vec2 posCenter{};
    /// The finger's offset from the centre when the winding began.
    Vec2 posDragStart{};
    /// The last winding angle in degrees; kept from one winding to the next.
    float lastAngle = 0;
    float progress = 0;

    void Init(TherapyID therapy, bool teleported) override;
    void OnItem(const Item& item, Vec3 screenPoint) override;
    void SetPhase(MinigamePhase newPhase) override;
    void SetProgress(float shown);
    void SetDrag(bool drag);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnDestroyed() override;

    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnDragEnd(const PointerEvent& pointer, IClickable* clickable);
    /// The way round from the winding's first direction, clockwise from 0 to 360.
    float WindingAngle(Vec2 pointer) const;
};

} // namespace vetora
