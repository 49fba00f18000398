#pragma once

#include "engine/physics/Collider.h"
#include "minigames/itemdrop/DockingMinigame.h"

namespace vetora {

class CameraTarget;
class IClickable;
struct PointerEvent;

/// Pulling something out of the patient with a tool: once the item was dropped on the patient the camera moves close,
/// the tool is placed, and the player drags it from the start along the line to the target. The nearer the finger
/// comes to the target, the further the pull goes; at the target, or nearly there, the thing is out.
class MinigamePick final : public DockingMinigame {
public:
    Ref<Collider> colStart;
    Ref<Collider> colLine;
    Ref<Collider> colTarget;
    /// Where the step's experience flies from; the target's when none.
    Ref<Object> transReward;
    /// Played once a pull passes `soundStartProgress`.
    Asset<Sound> sound;
    float soundStartProgress = 0.2F;

    VETORA_FIELDS(DockingMinigame, colStart, colLine, colTarget, transReward, sound, soundStartProgress)

public:
    /// The patient's close-up at the place of the pull.
    Ref<CameraTarget> dockingTarget;
    /// `transReward` on the screen: seen when the camera arrived, then followed through the pull, because the patient
    /// keeps moving after the camera has come.
    Vec2 posTarget{};
    Vec2 posDragStart{};
    /// Screen units from where the pull began to `posTarget`.
    float dragDistance = 0;
    float progress = 0;

    void Init(TherapyID therapy, bool teleported) override;
    void OnItem(const Item& item, Vec3 screenPoint) override;
    void OnCamAtTarget() override;
    void SetPhase(MinigamePhase newPhase) override;
    void SetDrag(bool drag);
    void SetProgress(float shown);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnDragEnd(const PointerEvent& pointer, IClickable* clickable);
    void Complete();
    static bool Is(const Object* hit, const Ref<Collider>& collider);
    /// Where `transReward` is on the screen now; `posTarget` when it cannot be seen.
    Vec2 TargetOnScreen() const;
};

} // namespace vetora
