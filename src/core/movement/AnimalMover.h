#pragma once

#include "core/diseases/Symptom.h"
#include "core/movement/AnimalAnimEventType.h"
#include "core/movement/AnimalMode.h"
#include "core/movement/AnimalState.h"
#include "core/movement/MoveData.h"
#include "core/movement/MoverTigger.h"
#include "core/movement/RotationInfo.h"
#include "core/patients/AnimalData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "world/rooms/AnimalTarget.h"
#include "world/rooms/RoomType.h"

#include <span>

namespace vetora {

class Room;

/// Walks and turns a patient between the spots of its room, picks what it does next when it gets there or when an
/// animation reports, and tells its animator.
class AnimalMover final : public Component {
public:
    /// Units per second; match it to the walk clip, or the feet slide.
    float moveSpeedMax = 1.5F;
    /// From standstill to full speed.
    float accelerationDuration = 0.5F;
    RotationInfo rotationInfoWalk{.rotateSpeed = 240};
    RotationInfo rotationInfoStand;
    /// Every move replaces it.
    float rotationDuration = 0.3F;

    VETORA_FIELDS(Component, moveSpeedMax, accelerationDuration, rotationInfoWalk, rotationInfoStand, rotationDuration)

public:
    AnimalState State() const { return state; }
    AnimalState LastState() const { return lastState; }
    AnimalTarget* LastTarget() const { return lastTarget.Get(); }
    AnimalMode Mode() const { return mode; }
    const MoveData& CurData() const { return curData; }
    /// Whether a move or a turn is under way.
    bool Moving() const { return moveDurationSmooth > 0; }
    float Direction() const { return direction; }

    /// Puts the patient at the target. A patient that arrives in a reception walks in from outside.
    void SetRoom(RoomType room, AnimalTarget* target);
    void SetToTarget(AnimalTarget* target);
    /// Entering the room puts the patient back at its standard spot, idle.
    void OnPayerPresensChanged(Room* room, bool present);
    void MoveTo(AnimalTarget* target, bool fadeOut = false);
    void SetState(AnimalState newState);
    void SetSymptoms(std::span<const Symptom> symptoms);
    void SetMinigame(int animatorMinigame);
    void SetStroke(bool stroke);
    void SetSpeed(float speedValue, float speedAnimator);
    void OnTrigger(MoverTigger trigger, bool set);
    void OnAnimationEvent(AnimalAnimEventType event, AnimalSpecialAnimationType animType);

private:
    void OnCreated() override;
    void CheckContent() const override;
    void OnFrame() override;

    void Step(float dt);
    void Place(const MoveData& pose);
    void SetEulers(Vec3 step, float yaw);
    void UpdateDirection(float diff, float dt);
    void PrepareShorterWay();
    void ChooseNextAction(bool arrived);
    void ChooseInside();
    void GotoRandom();
    /// Without a target, the patient goes on with what it does.
    void Head(AnimalTarget* target);
    void WalkTo(AnimalTargetType type);
    Room* CurrentRoom() const;

    AnimalState state = AnimalState::undef;
    AnimalState lastState = AnimalState::undef;
    Ref<AnimalTarget> lastTarget;
    AnimalMode mode = AnimalMode::inside;
    MoveData startData;
    MoveData targetData;
    MoveData curData;
    Vec3 lastPos{};
    float moveRot = 0;
    float moveDuration = -1;
    float moveDurationSmooth = -1;
    bool walk = false;
    float moveTime = 0;
    float rotateTime = 0;
    bool fadeIn = false;
    float accWayAbs = 0;
    float accWayRel = 0;
    float direction = 0;
    int actionCounter = 0;
    Ref<Animator> animator;
    Ref<AnimalData> animalData;
};

} // namespace vetora
