/*
 * Moves a patient between the targets of its room and decides what it does next. MoveTo plans a
 * straight walk or a turn on the spot, Step carries it out frame by frame, and arriving calls
 * ChooseNextAction. While the patient stands, the animator's states call OnAnimationEvent, which
 * leads to the same choice. The choice rests on `mode`, the type of `lastTarget` and
 * `actionCounter`, the number of counted actions since the last walk. A `moveDurationSmooth` of 0
 * or less means that no move is under way.
 */
#include "core/movement/AnimalMover.h"

#include "core/patients/AnimalData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "ui/ingame/IngameUI.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/AnimalTarget.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace vetora {
namespace {

/// A move of no length still takes a frame, so that it arrives.
constexpr float shortestMove = std::numeric_limits<float>::min();

// What a state means to the animator, and whether entering it raises `actionCounter`.
struct StateRow {
    int animatorState;
    bool countsAsAction;
};

// SetState indexes this by the value of the state, so the rows must keep the order of AnimalState.
// Several states share the animator's state 0.
constexpr std::array<StateRow, 11> stateRows{{
    {0, true},  // undef
    {1, false}, // walking
    {0, true},  // idle
    {0, true},  // waiting
    {2, true},  // drink
    {3, true},  // eat
    {4, true},  // sleep
    {0, true},  // treat
    {6, false}, // busy
    {5, false}, // minigame
    {7, false}, // wakeup
}};

// The order is the priority: SetSymptoms takes the first row that the patient has.
constexpr std::array<std::pair<Symptom, float>, 8> symptomHealth{{
    {Symptom::animation_itch, 0.1F},
    {Symptom::animation_hurt, 0.2F},
    {Symptom::animation_cough, 0.3F},
    {Symptom::animation_abdominal, 0.4F},
    {Symptom::animation_circulatory, 0.5F},
    {Symptom::animation_flu, 0.6F},
    {Symptom::animation_breathlessness, 0.7F},
    {Symptom::animation_poison, 0.8F},
}};

constexpr std::array<std::string_view, 5> triggerNames{"", "OnTap", "OnItem", "healed", "referred"};

// Eases from 0 to 1 with no slope at either end: 0.25 gives about 0.10 and 0.5 gives 0.5.
float SmootherStep(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// Whole numbers from `low` to `high`, both included.
int Draw(int low, int high) {
    return Random::Range(low, high + 1);
}

AnimalTargetType TypeOf(const AnimalTarget* target) {
    return target != nullptr ? target->type : AnimalTargetType::undef;
}

// Seconds for the turn: 90 degrees at a speed of 180 take 0.5. A speed of 0 or less makes the turn
// immediate.
float TurnTime(float from, float to, const RotationInfo& info) {
    return info.rotateSpeed > 0 ? YawTurn(from, to) / info.rotateSpeed : 0;
}

} // namespace

void AnimalMover::OnCreated() {
    animator = GetObject().Get<Animator>();
    animalData = GetObject().Get<AnimalData>();
    lastTarget = nullptr;
    moveDuration = -1;
    state = lastState = AnimalState::undef;
    // The way covered while speeding up, at half the top speed on average: 1 second up to a speed
    // of 2 covers 1 unit.
    accWayAbs = accelerationDuration * 0.5F * moveSpeedMax;
    curData = {GetObject().Position(), NormalizeYaw(GetObject().Euler().y), false};
    startData = targetData = curData;
    lastPos = curData.pos;
}

// MoveTo divides by the top speed, and the rotation speeds set how long turns take.
void AnimalMover::CheckContent() const {
    if (moveSpeedMax <= 0 || accelerationDuration < 0)
        throw std::runtime_error("moveSpeedMax must be above 0 and accelerationDuration not below");
    if (rotationInfoWalk.rotateSpeed <= 0 || rotationInfoStand.rotateSpeed <= 0)
        throw std::runtime_error("a rotateSpeed must be above 0");
}

void AnimalMover::OnFrame() {
    Step(Time::Delta());
}

void AnimalMover::Step(float dt) {
    // A standing patient has no turn left, so its `direction` only fades back to 0.
    if (moveDurationSmooth <= 0) {
        if (direction != 0)
            UpdateDirection(0, dt);
        return;
    }
    moveTime += dt;
    rotateTime += dt;
    if (moveTime >= moveDurationSmooth) {
        moveDuration = moveDurationSmooth = -1;
        curData.pos = targetData.pos;
        curData.rot = moveRot;
        // A patient that has arrived stands level.
        lastPos = curData.pos;
        // A target that asks for an orientation needs a second move. MoveTo gets the same target
        // again and, unless the patient is outside, plans a turn on the spot to the target's yaw.
        if (targetData.ignoreOrientation) {
            ChooseNextAction(true);
            UpdateDirection(0, dt);
        } else {
            MoveTo(lastTarget.Get());
            // MoveTo has just read the target's data afresh, so the flag must be set after it;
            // otherwise the end of the turn would start another turn.
            targetData.ignoreOrientation = true;
        }
    } else {
        // PrepareShorterWay has shifted the start yaw, so this difference carries the sign of the
        // shorter turn.
        const float plannedTurn = moveRot - startData.rot;
        if (rotateTime < rotationDuration) {
            curData.rot = startData.rot + Clamp01(rotateTime / rotationDuration) * plannedTurn;
            UpdateDirection(plannedTurn, dt);
        } else {
            curData.rot = moveRot;
            UpdateDirection(0, dt);
        }
        // The share of the way covered so far. Take a distance of 5, a top speed of 2 and 1 second
        // of acceleration: `accWayRel` is 0.2 and the move lasts 3 seconds. After 1 second the
        // share is 0.2, after 2 it is 0.6, after 3 it is 1.
        float share = 0;
        if (!fadeIn)
            share = moveDuration > 0 ? moveTime / moveDuration : 1;
        else if (moveTime <= accelerationDuration)
            share = accWayRel * SmootherStep(moveTime / accelerationDuration);
        else
            share = accWayRel +
                    (1 - accWayRel) * (moveTime - accelerationDuration) / (moveDurationSmooth - accelerationDuration);
        lastPos = curData.pos;
        // On a way shorter than `accWayAbs`, `accWayRel` is above 1 and the share can pass 1; the
        // clamp holds the patient at the target until the time is up.
        curData.pos = startData.pos + (targetData.pos - startData.pos) * Clamp01(share);
    }
    SetEulers(curData.pos - lastPos, curData.rot);
    GetObject().SetPosition(curData.pos);
}

void AnimalMover::SetEulers(Vec3 step, float yaw) {
    float tilt = 0;
    // A step shorter than 0.00001 has no usable slope, so the patient stays level.
    if (glm::dot(step, step) >= 1e-10F)
        tilt = AngleBetween(Vec2(1, 0), Vec2(glm::length(Vec2(step.x, step.z)), step.y));
    GetObject().SetEuler({tilt, yaw, 0});
}

void AnimalMover::UpdateDirection(float diff, float dt) {
    const RotationInfo& info = walk ? rotationInfoWalk : rotationInfoStand;
    // Turns of up to 1 degree count as going straight. The clamps end at 0, so a change of side
    // drops the old lean at once and fading out does not overshoot.
    if (diff < -1)
        direction = Clamp(direction - dt * info.directionSpeedIn, -info.directionMax, 0.F);
    else if (diff > 1)
        direction = Clamp(direction + dt * info.directionSpeedIn, 0.F, info.directionMax);
    else if (direction > 0)
        direction = Clamp(direction - 2 * dt * info.directionSpeedOut, 0.F, 1.F);
    else
        direction = Clamp(direction + dt * info.directionSpeedOut, -1.F, 0.F);
    if (animator)
        animator->SetFloat("direction", direction);
}

void AnimalMover::Place(const MoveData& pose) {
    // Start, target and current pose become equal, so nothing of an earlier move is left to
    // interpolate.
    startData = targetData = curData = pose;
    lastPos = pose.pos;
    SetEulers({}, pose.rot);
    GetObject().SetPosition(pose.pos);
}

void AnimalMover::SetToTarget(AnimalTarget* target) {
    if (target == nullptr)
        return;
    MoveData pose = target->GetMoveData({});
    pose.rot = NormalizeYaw(pose.rot);
    Place(pose);
    lastTarget = target;
    moveDuration = -1;
}

void AnimalMover::SetRoom(RoomType room, AnimalTarget* target) {
    SetToTarget(target);
    if (animator)
        animator->SetBool("inbox", room == RoomType::box);
    // A newcomer at the outside target walks in: on each arrival ChooseNextAction sends it on,
    // from the outer flap to the inner one and then to the standard target. WalkTo looks in the
    // current room of `animalData`, not in `room`, so that has to be set before.
    if (room == RoomType::reception && TypeOf(target) == AnimalTargetType::outside) {
        mode = AnimalMode::transition_in;
        WalkTo(AnimalTargetType::flap_outside);
    } else {
        mode = AnimalMode::inside;
        SetState(AnimalState::idle);
    }
}

void AnimalMover::OnPayerPresensChanged(Room* room, bool present) {
    if (!present)
        return;
    if (AnimalTarget* standard = room != nullptr ? room->GetTarget(AnimalTargetType::std) : nullptr)
        SetToTarget(standard);
    mode = AnimalMode::inside;
    // Both durations go below 0, so Step treats a walk that was in progress as ended.
    moveDuration = moveDurationSmooth = -1;
    if (animator)
        animator->Rebind();
    SetState(AnimalState::idle);
    const Room* current = CurrentRoom();
    if (animator)
        animator->SetBool("inbox", current != nullptr && current->roomType == RoomType::box);
}

void AnimalMover::MoveTo(AnimalTarget* target, bool /*fadeOut*/) {
    if (target == nullptr)
        return;
    curData.rot = NormalizeYaw(curData.rot);
    startData = curData;
    targetData = target->GetMoveData(curData.pos);
    targetData.rot = NormalizeYaw(targetData.rot);
    actionCounter = 0;
    // Another target means a walk. The same one means turning on the spot, except outside, where
    // it is planned as a walk again.
    if (target != lastTarget.Get() || mode == AnimalMode::outside) {
        const float distance = glm::length(targetData.pos - startData.pos);
        moveRot = MoveData::CalculateAngle(startData.pos, targetData.pos);
        rotationDuration = TurnTime(curData.rot, moveRot, rotationInfoWalk);
        moveDuration = moveDurationSmooth = distance / moveSpeedMax;
        // This needs the state from before SetState below: a patient that is already walking keeps
        // its speed and skips the acceleration.
        fadeIn = state != AnimalState::walking;
        // Speeding up covers only half the way that full speed would, which costs half the
        // acceleration time: 2.5 seconds become 3 with 1 second of acceleration.
        if (fadeIn)
            moveDurationSmooth += accelerationDuration * 0.5F;
        accWayRel = distance > 0 ? accWayAbs / distance : 1;
        walk = true;
    } else {
        moveRot = targetData.rot;
        // Move and turn last equally long, so the arrival in Step coincides with the end of the
        // turn.
        rotationDuration = moveDuration = moveDurationSmooth = TurnTime(curData.rot, moveRot, rotationInfoStand);
        walk = false;
    }
    moveDurationSmooth = std::max(moveDurationSmooth, shortestMove);
    moveTime = rotateTime = 0;
    PrepareShorterWay();
    lastTarget = target;
    SetState(AnimalState::walking);
}

void AnimalMover::PrepareShorterWay() {
    // Targets give yaws of 0..360 and headings lie in -180..180: measured from the goal, the start never lies more
    // than half a turn away.
    moveRot = NormalizeYaw(moveRot);
    // From -170 to 170 the difference is -20, so the start becomes 190 and the patient turns 20
    // degrees instead of 340.
    startData.rot = moveRot - DeltaAngle(startData.rot, moveRot);
    targetData.rot = NormalizeYaw(targetData.rot);
}

void AnimalMover::SetState(AnimalState newState) {
    lastState = state;
    state = newState;
    const StateRow& row = stateRows.at(IndexOf(newState));
    if (newState == AnimalState::walking) {
        actionCounter = 0;
    } else {
        // A patient in a standing state has its present pose as start and goal.
        startData = targetData = curData;
        if (row.countsAsAction)
            ++actionCounter;
    }
    if (animator)
        animator->SetInt("state", row.animatorState);
}

void AnimalMover::SetSymptoms(std::span<const Symptom> symptoms) {
    float health = 0;
    // With both itch and poison the result is 0.1, as itch comes first; without a listed symptom
    // it stays 0.
    for (const auto& [symptom, value] : symptomHealth)
        if (std::ranges::find(symptoms, symptom) != symptoms.end()) {
            health = value;
            break;
        }
    if (animator)
        animator->SetFloat("health", health);
}

void AnimalMover::SetMinigame(int animatorMinigame) {
    if (animator)
        animator->SetInt("minigame", animatorMinigame);
}

void AnimalMover::SetStroke(bool stroke) {
    if (animator)
        animator->SetBool("stroke", stroke);
}

void AnimalMover::SetSpeed(float speedValue, float speedAnimator) {
    if (!animator)
        return;
    animator->SetSpeed(speedAnimator);
    animator->SetFloat("speed", speedValue);
}

void AnimalMover::OnTrigger(MoverTigger trigger, bool set) {
    const int index = static_cast<int>(trigger);
    // Index 0 has no trigger name, and values past the table are turned away before the lookup.
    if (!animator || index < 1 || index > 4)
        return;
    const std::string_view name = triggerNames.at(static_cast<std::size_t>(index));
    if (set)
        animator->SetTrigger(name);
    else
        animator->ResetTrigger(name);
}

void AnimalMover::OnAnimationEvent(AnimalAnimEventType /*event*/, AnimalSpecialAnimationType /*animType*/) {
    if (animalData)
        animalData->OnAnimation(AnimalState::undef, false);
    // The kind of event makes no difference: whichever arrives, the next action is chosen.
    ChooseNextAction(false);
}

Room* AnimalMover::CurrentRoom() const {
    return animalData ? animalData->currentRoom.Get() : nullptr;
}

// Without a target the present state is entered again, which raises `actionCounter` if that state
// counts.
void AnimalMover::Head(AnimalTarget* target) {
    if (target != nullptr)
        MoveTo(target);
    else
        SetState(state);
}

void AnimalMover::WalkTo(AnimalTargetType type) {
    Room* room = CurrentRoom();
    Head(room != nullptr ? room->GetTarget(type) : nullptr);
}

void AnimalMover::ChooseNextAction(bool arrived) {
    if (!animalData || CurrentRoom() == nullptr)
        return;
    if (arrived) {
        actionCounter = 0;
        // An arrival in the run leads to at least one idle round before the patient moves on.
        if (mode == AnimalMode::outside) {
            SetState(AnimalState::idle);
            return;
        }
    }
    const AnimalTargetType last = TypeOf(lastTarget.Get());
    switch (mode) {
    case AnimalMode::outside:
        // The longer it has stood, the likelier it leaves: after one idle it stays in 3 of 4
        // draws, after two in 2 of 4, and after four it always goes.
        if (Draw(1, 4) > actionCounter)
            SetState(AnimalState::idle);
        else
            GotoRandom();
        break;
    case AnimalMode::transition_out:
        // The way out runs from the standard target through the inner flap to the outer one, one
        // leg per arrival. From elsewhere the patient goes to the standard target first.
        if (last == AnimalTargetType::std) {
            WalkTo(AnimalTargetType::flap_inside);
        } else if (last == AnimalTargetType::flap_inside) {
            WalkTo(AnimalTargetType::flap_outside);
            // The mode changes when the last leg starts, so the arrival there already counts as
            // outside.
            mode = AnimalMode::outside;
        } else {
            WalkTo(AnimalTargetType::std);
        }
        break;
    case AnimalMode::transition_in:
        // The way in mirrors the way out, and the mode becomes `inside` with the leg to the
        // standard target.
        if (last == AnimalTargetType::flap_outside) {
            WalkTo(AnimalTargetType::flap_inside);
        } else if (last == AnimalTargetType::flap_inside) {
            WalkTo(AnimalTargetType::std);
            mode = AnimalMode::inside;
        } else {
            WalkTo(AnimalTargetType::flap_outside);
        }
        break;
    case AnimalMode::inside:
    case AnimalMode::minigame: ChooseInside(); break;
    }
}

void AnimalMover::ChooseInside() {
    Room* room = CurrentRoom();
    // In the selected room the patient stays idle and does not wander. The room is not null here,
    // as ChooseNextAction has checked it.
    if (Room::selected.Get() == room) {
        SetState(AnimalState::idle);
        return;
    }
    if (room->roomType == RoomType::reception) {
        IngameUI::ShowEventButton(animalData->purchased() ? EventButtonType::newAnimal
                                                          : EventButtonType::newAnimalUnpurchased,
                                  1, true, false);
        SetState(AnimalState::idle);
        return;
    }
    const auto eatOrDrink = [&](RoomEquipmentType equipment, AnimalState action) {
        // The counter is 0 on arrival, so the first draw cannot send the patient away; after three
        // actions it always leaves.
        if (Draw(1, 3) <= actionCounter) {
            GotoRandom();
            return;
        }
        Room* box = animalData->box.Get();
        // An empty bowl or dish gives an idle round instead. That counts as an action too, so the
        // patient does not wait there forever.
        SetState(box != nullptr && box->IsEquipmentFilled(equipment) ? action : AnimalState::idle);
    };
    switch (TypeOf(lastTarget.Get())) {
    case AnimalTargetType::std:
        if (Draw(1, 4) > actionCounter)
            SetState(AnimalState::idle);
        else
            GotoRandom();
        break;
    case AnimalTargetType::sleep:
        // Waking up is a state of its own that does not count. It plays once, and the next choice
        // leaves the bed; after nine rounds of sleep it is certain to come.
        if (state == AnimalState::wakeup)
            GotoRandom();
        else
            SetState(Draw(1, 9) > actionCounter ? AnimalState::sleep : AnimalState::wakeup);
        break;
    case AnimalTargetType::food: eatOrDrink(RoomEquipmentType::food, AnimalState::eat); break;
    case AnimalTargetType::drink: eatOrDrink(RoomEquipmentType::water, AnimalState::drink); break;
    case AnimalTargetType::idle:
        if (Draw(1, 9) > actionCounter)
            SetState(AnimalState::idle);
        else
            GotoRandom();
        break;
    default: GotoRandom(); break;
    }
}

void AnimalMover::GotoRandom() {
    Room* room = CurrentRoom();
    if (mode == AnimalMode::transition_out || mode == AnimalMode::outside) {
        // Outside, the patient heads home for certain when its room is selected, else in 1 of 8
        // draws.
        if (Room::selected.Get() == room || Draw(0, 7) == 0) {
            // The return starts with the leg that fits where the patient is: from the run to the
            // outer flap, from there to the inner one. ChooseNextAction continues it.
            const AnimalTargetType last = TypeOf(lastTarget.Get());
            WalkTo(last == AnimalTargetType::flap_outside  ? AnimalTargetType::flap_inside
                   : last == AnimalTargetType::flap_inside ? AnimalTargetType::std
                                                           : AnimalTargetType::flap_outside);
            mode = AnimalMode::transition_in;
        } else {
            auto* box = dynamic_cast<AnimalBox*>(room);
            // Only an AnimalBox has targets outside; in another room Head gets none and repeats
            // the state.
            Head(box != nullptr ? box->GetOutsideTarget(curData.pos) : nullptr);
            mode = AnimalMode::outside;
        }
        return;
    }
    AnimalTarget* target = room->GetRandomTarget(curData.pos);
    if (target == nullptr) {
        SetState(state);
        return;
    }
    // Drawing the inner flap as the random target is what starts a trip outside.
    if (target->type == AnimalTargetType::flap_inside)
        mode = AnimalMode::transition_out;
    MoveTo(target);
}

} // namespace vetora
