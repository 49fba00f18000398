#pragma once

#include "core/diseases/Symptom.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/itemdrop/DockingMinigame.h"

#include <vector>

namespace vetora {

class IClickable;
struct PointerEvent;

/// Stitching a wound: once the thread was dropped on the patient the camera moves close to the wound, and the player
/// moves one finger to and fro between the sides beside it. Each change of side is a stitch, which the needle's
/// animator plays and reports; with each reported stitch the wound looks more closed. Three stitches in one stroke
/// close it; lifting the finger before that undoes the stroke.
class MinigameSuturation final : public DockingMinigame {
public:
    /// Its int "stitch" counts the stitches, its bool "leftFirst" tells where the first began.
    Ref<Animator> animator;
    Ref<Collider> colLeft;
    Ref<Collider> colRight;
    /// Where the step's experience flies from.
    Ref<Object> center;
    /// The wound open, then after the first, second and third stitch.
    std::vector<Symptom> stitchMaterials;
    float pitchPerStitch = 0.2F;

    VETORA_FIELDS(DockingMinigame, animator, colLeft, colRight, center, stitchMaterials, pitchPerStitch)

public:
    /// Stitches in the current stroke, 0 to 3.
    int numStitches = 0;
    /// The side last touched.
    Ref<Collider> lastCollider;

    void Init(TherapyID therapy, bool teleported) override;
    void OnItem(const Item& item, Vec3 screenPoint) override;
    void OnEvent(MinigameAnimatorEventType type) override;
    void OnCamAtTarget() override;
    void SetPhase(MinigamePhase newPhase) override;
    void SetStitch(int num, bool left);
    void PlayStitchSound(int stitch);
    void SetDrag(bool drag);

private:
    void CheckContent() const override;
    void OnCreated() override;
    void OnDestroyed() override;

    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnDragEnd(const PointerEvent& pointer, IClickable* clickable);
    void ShowWound(std::size_t look) const;
};

} // namespace vetora
