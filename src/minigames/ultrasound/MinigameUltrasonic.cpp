/*
 * Lets the player turn a probe until the picture on the monitor stands upright. Init chooses the
 * picture and docks the props; after that the animator's events drive the phases through OnEvent,
 * while SetDrag only steers the probe and tells the animator to lower or raise it.
 * currentDirection and targetDirection are shared by the monitor's turning and the final
 * judgement. SetProbeDown switches what belongs to a probe on the skin, and OnFrame fades the
 * sound after it lifts.
 */
#include "minigames/ultrasound/MinigameUltrasonic.h"

#include "core/body/AnimalObjects.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "minigames/DeviceDock.h"
#include "minigames/ultrasound/MinigameUltrasonicTarget.h"
#include "platform/camera/CameraTarget.h"
#include "platform/services/Options.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace vetora {
namespace {

/// A condition of either leg has one picture, docked at one leg: a patient whose disease sits on the other leg only is
/// looked at on that leg.
AnimalObjectPosition OnTheSoreLeg(AnimalObjectPosition place, const AnimalData* animal) {
    const DiseaseInfo* disease = animal ? Diseases::GetDisease(animal->disease()) : nullptr;
    // Without a known disease, or for a place other than the two legs, the picture's own place
    // stands.
    if (!disease || (place != AnimalObjectPosition::leg_fore && place != AnimalObjectPosition::leg_hind))
        return place;
    const AnimalObjectPosition other =
        place == AnimalObjectPosition::leg_fore ? AnimalObjectPosition::leg_hind : AnimalObjectPosition::leg_fore;
    const auto names = [&](AnimalObjectPosition leg) {
        return std::ranges::any_of(disease->positions,
                                   [leg](const ExaminationPosition& at) { return at.position == leg; });
    };
    // A picture for leg_fore moves to leg_hind if the disease names leg_hind alone; if it names
    // both legs or neither, it stays at leg_fore.
    return names(other) && !names(place) ? other : place;
}

} // namespace

void MinigameUltrasonic::CheckContent() const {
    if (!objPlane || !noise || !monitorImage || !animator || !animationProbeRotation || !dockingPoint ||
        datasets.empty())
        throw std::runtime_error("the ultrasound needs its plane, noise, monitor, probe, props and pictures");
    for (const UltrasonicDataset& set : datasets)
        if (!set.targetObject || !set.targetObject->Get<MinigameUltrasonicTarget>())
            throw std::runtime_error("every ultrasound picture needs its moving picture");
}

void MinigameUltrasonic::OnCreated() {
    FollowDragsOn(objPlane);
    // The source may be missing, so each use of it tests the pointer first.
    audio = GetObject().Get<AudioSource>();
    Log::Info("Start MinigameUltrasonic");
    DeviceMinigame::OnCreated();
}

void MinigameUltrasonic::Init(TherapyID newTherapy, bool teleported) {
    AnimalData* animal = Room::selectedAnimal();
    // All pictures are switched off before one is chosen, so none from an earlier set-up stays
    // visible.
    for (const UltrasonicDataset& set : datasets)
        if (set.targetObject)
            set.targetObject->SetActive(false);
    curDataset = animal ? MinigameDataset::FindDataset(std::span<const UltrasonicDataset>(datasets), *animal) : nullptr;
    if (!curDataset && !datasets.empty()) {
        Log::Error("MinigameUltrasonic: No Sprite found for {} with disease {}",
                   animal ? NameOf(animal->certificate) : std::string("none"),
                   animal ? NameOf(animal->disease()) : std::string("none"));
        // This points into the vector, so datasets must not be resized or reordered while
        // curDataset is in use.
        curDataset = &datasets.front();
    }
    // A broken game is still set up to the end with tests for null, and OnFrame then closes it
    // through CloseIfBroken.
    broken = curDataset == nullptr;
    AnimalObjectPosition place = AnimalObjectPosition::undef;
    if (curDataset) {
        animatorMinigameState = curDataset->animatorState;
        place = OnTheSoreLeg(curDataset->dockingPosition, animal);
        if (curDataset->targetObject)
            curDataset->targetObject->SetActive(true);
        curTarget = curDataset->targetObject ? curDataset->targetObject->Get<MinigameUltrasonicTarget>() : nullptr;
        if (!curTarget) {
            Log::Error("MinigameUltrasonic: no animated target found for symptom {}", NameOf(curDataset->symptom));
            broken = true;
        } else {
            // The picture stands still until SetProbeDown starts it.
            curTarget->play = false;
        }
        targetDirection = curDataset->direction;
    }
    currentDirection = 0;
    dockingTarget = DeviceDock::Dock(dockingPoint.Get(), dockingPositionType, place);
    if (!dockingTarget)
        broken = true;
    if (monitorImage)
        monitorImage->SetActive(false);
    // This has to follow the choice of curTarget, as it also stops that picture.
    SetProbeDown(false);
    if (animationProbeRotation) {
        animationProbeRotation->Play();
        animationProbeRotation->SetSpeed(0);
        // The middle of the clip belongs to direction 0, which was set above; at speed 0 the probe
        // stays there until a drag moves it.
        animationProbeRotation->SetNormalizedTime(0.5F);
    }
    idleCounter = 3;
    SetDrag(false);
    if (animal && animal->animalObjects)
        animal->animalObjects->EnableAllColliders(false);
    Inventory::Cleanup();
    SetPhase(MinigamePhase::waitForPlacement);
    delayedDestructable = dockingPoint;
    DeviceMinigame::Init(newTherapy, teleported);
    if (dockingTarget)
        DeviceDock::CutTo(*dockingTarget);
}

void MinigameUltrasonic::TurnMonitor() {
    // The angle is 0 when the two directions cancel out: a target of 0.4 is met at -0.4, and at
    // 0.1 the picture is off by 0.5 times the factor.
    if (monitorImage)
        monitorImage->SetLocalEuler(Vec3(0, 0, (currentDirection + targetDirection) * -rotationFactor));
}

void MinigameUltrasonic::SetDrag(bool drag) {
    if (phase != MinigamePhase::waitForPlayer)
        return;
    if (drag) {
        idleCounter = 0;
        // A local y of 0.25 gives direction 0.5 and clip time 0.25; a y of -0.25 gives -0.5 and
        // 0.75.
        currentDirection = 2 * objPlane->ToLocal(hitInfo.point).y;
        if (animationProbeRotation)
            animationProbeRotation->SetNormalizedTime(0.5F - 0.5F * currentDirection);
        // dragActive still holds the state before this call, so the animator is told to lower the
        // probe only at the start of a drag.
        if (!dragActive) {
            if (animator)
                animator->SetBool("down", true);
        } else if (probeDown) {
            // Until the animator reports that the probe is down, moves change only its direction;
            // SetProbeDown then turns the monitor to the direction reached.
            TurnMonitor();
        }
    } else if (dragActive) {
        // Letting go does not judge the direction yet; that waits for the animator's up event.
        SetProbeDown(false);
        if (animator)
            animator->SetBool("down", false);
    }
    dragActive = drag;
}

// Raising the probe stops the picture and hides the noise, but leaves the monitor's image showing
// and the sound to OnFrame.
void MinigameUltrasonic::SetProbeDown(bool down) {
    probeDown = down;
    if (noise)
        noise->SetActive(down);
    if (curTarget)
        curTarget->play = down;
    if (down && Options::playSounds && audio) {
        // The last fade may have left the volume at 0, so it is set to full before playing.
        audio->SetVolume(1);
        audio->Play();
    }
    if (down && monitorImage) {
        monitorImage->SetActive(true);
        TurnMonitor();
    }
}

void MinigameUltrasonic::OnEvent(MinigameAnimatorEventType type) {
    if (dragActive && monitorImage)
        monitorImage->SetActive(true);
    if (type == MinigameAnimatorEventType::down && phase == MinigamePhase::waitForPlayer) {
        SetProbeDown(true);
    } else if (type == MinigameAnimatorEventType::up && phase == MinigamePhase::waitForPlayer) {
        // With a target of 0.4 and a range of 0.1, a direction of -0.35 passes with 0.05, while
        // -0.2 misses by 0.2 and leaves the player's turn open.
        if (std::abs(targetDirection + currentDirection) <= targetDirectionRange)
            SetPhase(MinigamePhase::waitForRemoval);
    } else if (type == MinigameAnimatorEventType::done && phase == MinigamePhase::waitForPlacement) {
        // The same done event ends both the placement and the removal, so the phase decides which
        // of them it closes.
        SetPhase(MinigamePhase::waitForPlayer);
    } else if (type == MinigameAnimatorEventType::done && phase == MinigamePhase::waitForRemoval) {
        SetPhase(MinigamePhase::done);
    } else {
        // An event that does not fit the phase is logged and moves nothing on.
        Log::Error("MinigameUltrasonic: OnEvent {} in phase {}", NameOf(type), NameOf(phase));
    }
}

void MinigameUltrasonic::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlacement:
        // The extension of symptomToHide is switched off on the patient before the placement
        // animation is triggered.
        if (AnimalData* animal = Room::selectedAnimal())
            animal->SetExtensionActive(symptomToHide, false);
        if (animator)
            animator->SetTrigger("start");
        break;
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForRemoval:
        SetProbeDown(false);
        // The reward is paid on entering this phase, which OnEvent does only from waitForPlayer,
        // so a second up event brings none.
        RewardXP(rewardXP);
        if (animator)
            animator->SetBool("finished", true);
        break;
    case MinigamePhase::done: Finish(); break;
    default: break;
    }
}

void MinigameUltrasonic::OnFrame() {
    if (CloseIfBroken())
        return;
    // The fade runs only while the probe is up, at 2 a second, so full volume is gone in half a
    // second; lowering the probe again ends it.
    if (!probeDown && audio && audio->IsPlaying()) {
        const float volume = audio->Volume() - 2 * Time::Delta();
        audio->SetVolume(std::max(volume, 0.F));
        if (volume <= 0)
            audio->Stop();
    }
    DeviceMinigame::OnFrame();
}

} // namespace vetora
