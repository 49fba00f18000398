#pragma once

#include "engine/animation/Animator.h"
#include "minigames/disinfection/DisinfectionSet.h"
#include "minigames/itemdrop/DockingMinigame.h"

namespace vetora {

class IClickable;
struct PointerEvent;

/// Disinfecting a wound: once the item is taken the camera moves close to the place, and the player dabs every spot
/// around it with the swab, in any order and over as many strokes as it takes. The swab's finishing animation ends the
/// step.
class MinigameDisinfection : public DockingMinigame {
public:
    /// A step sounds when the count of dabbed spots leaves 1 over when divided by this.
    int pointsPerStep = 2;
    /// The swab; its bools "dab" and "finish", and a state that reports `done` when it is left.
    Ref<Animator> toolAnimator;

    VETORA_FIELDS(DockingMinigame, pointsPerStep, toolAnimator)

public:
    /// The set of the group that fits the patient.
    Ref<DisinfectionSet> disinfectionSet;

    void Init(TherapyID therapy, bool teleported) override;
    void OnItem(const Item& item, Vec3 screenPoint) override;
    void OnEvent(MinigameAnimatorEventType type) override;
    void OnCamAtTarget() override;

    /// Moves the swab and dabs the spot under the point; true when one was dabbed.
    bool CheckPosition(Vec2 position);
    int SpotsLeft() const;
    void SetHintText(int points, int left) const;
    void SetDrag(bool drag);
    void SetPhase(MinigamePhase newPhase) override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// Every group's first object has a set with a plane on the patients' layer and spots on the props' layer.
    void CheckContent() const override;
    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnPointerUp(const PointerEvent& pointer, IClickable* clickable);
    void Dab(Vec2 position);
    int PointCount() const;
};

} // namespace vetora
