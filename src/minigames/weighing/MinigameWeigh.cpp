/*
 * Plays a beam scale on three clips whose time is set from code. Init draws a hidden weight and
 * puts the slider at the far end; SetDrag turns the finger into currentValue, and Balance tilts
 * the beam each frame by comparing that value with targetValue. Once the beam is level and the
 * finger is up, the phase moves on, the second pointer travels to the value and the game finishes.
 */
#include "minigames/weighing/MinigameWeigh.h"

#include "core/diseases/Symptom.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "minigames/DeviceDock.h"
#include "minigames/MinigameManager.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {
namespace {

// Poses a clip at a share of its length. The call with start set comes first: it leaves the player
// running at speed 0, so that afterwards time moves only when it is set from code.
void Scrub(ClipPlayer* player, float share, bool start = false) {
    if (!player)
        return;
    if (start) {
        player->Play();
        player->SetSpeed(0);
    }
    player->SetNormalizedTime(share);
    player->Sample();
}

bool Has(const AnimalData* animal, Symptom symptom) {
    return animal && std::ranges::find(animal->curSymptoms(), symptom) != animal->curSymptoms().end();
}

} // namespace

void MinigameWeigh::CheckContent() const {
    if (!objPlane || !animationScale || !animationSlider || !animationSlider02 || !dockingPoint)
        throw std::runtime_error("the scale needs its plane, beam, weight, pointer and props");
    for (const std::vector<Ref<Object>>* lights : {&lightGreen, &lightRed})
        if (lights->size() != 2 || !(*lights)[0] || !(*lights)[1])
            throw std::runtime_error("the scale needs its lights on and off");
}

void MinigameWeigh::OnCreated() {
    FollowDragsOn(objPlane);
    Log::Info("Start MinigameWeigh");
    DeviceMinigame::OnCreated();
}

void MinigameWeigh::Init(TherapyID newTherapy, bool teleported) {
    const AnimalData* animal = Room::selectedAnimal();
    // Overweight is asked first and wins if a patient has both symptoms. With the default limits
    // heavy patients get 0.6 to 1, thin ones 0 to 0.4 and the others 0.4 to 0.6.
    if (Has(animal, Symptom::overweight))
        targetValue = Random::Range(overweightMin, 1.F);
    else if (Has(animal, Symptom::underweight))
        targetValue = Random::Range(0.F, underWeightMax);
    else
        targetValue = Random::Range(underWeightMax, overweightMin);
    // Starts at the end farther from the weight: 0.7 starts at 0 and 0.3 at 1. The slider is thus
    // at least half the scale away, and with the default range the scale cannot balance before it
    // is touched.
    const float start = targetValue > 0.5F ? 0.F : 1.F;
    currentValue = rotation = start;
    Scrub(animationSlider.Get(), start, true);
    // The pointer starts where it is first shown, at the start end, and moves from there to the weight.
    posSlider02 = start;
    Scrub(animationSlider02.Get(), start, true);
    Scrub(animationScale.Get(), 0, true);
    SetLights(false);
    CameraTarget* view =
        DeviceDock::Dock(dockingPoint.Get(), AnimalObjectType::weighPosition, AnimalObjectPosition::animal);
    broken = view == nullptr;
    SetPhase(MinigamePhase::waitForPlayer);
    idleCounter = 3;
    dragActive = false;
    delayedDestructable = dockingPoint;
    DeviceMinigame::Init(newTherapy, teleported);
    if (view)
        DeviceDock::CutTo(*view);
}

void MinigameWeigh::SetDrag(bool drag) {
    // Once the scale has balanced, touches no longer count, so the value stays fixed while the
    // second pointer travels to it.
    if (phase != MinigamePhase::waitForPlayer)
        return;
    if (drag) {
        idleCounter = 0;
        dragIdle = 0;
        hitRel = objPlane->ToLocal(hitInfo.point);
        // The plane's local x runs from -0.5 to 0.5, so -0.2 reads as 0.3; a finger beyond the
        // edge is held at the end.
        const float value = std::clamp(hitRel.x + 0.5F, 0.F, 1.F);
        const int direction = value > currentValue ? 1 : (value < currentValue ? -1 : 0);
        // Compares signs so that a long slide one way sounds once. OnFrame forgets the sign after
        // a second without touch, and the next move sounds again.
        if (direction != lastDragDirection) {
            MinigameManager::PlaySound(dragSound);
            lastDragDirection = direction;
        }
        currentValue = value;
        if (animationSlider)
            animationSlider->SetNormalizedTime(value);
    }
    dragActive = drag;
}

float MinigameWeigh::Speed(float goal) const {
    // Full speed until the gap is under diffSpeedMax, then in proportion to it: with the defaults
    // a gap of 0.2 gives 1 and a gap of 0.05 gives 0.5.
    return std::clamp(rotationSpeedMax * std::abs(goal - rotation) / diffSpeedMax, 0.F, rotationSpeedMax);
}

void MinigameWeigh::Balance(float delta) {
    // For a weight of 0.7 and a range of 0.05, a slider below 0.65 tips the beam towards 0, one
    // above 0.75 towards 1, and anything between brings it to 0.5.
    if (currentValue < targetValue - targetRange) {
        rotation = std::clamp(rotation - delta * Speed(0), 0.F, 1.F);
        if (rotation > 0.01F)
            idleCounter = 0;
        SetLights(false);
    } else if (currentValue > targetValue + targetRange) {
        rotation = std::clamp(rotation + delta * Speed(1), 0.F, 1.F);
        if (rotation < 0.99F)
            idleCounter = 0;
        SetLights(false);
    } else {
        idleCounter = 0;
        // The beam slows as it nears level and would creep there, so 0.49 to 0.51 already counts
        // as balanced. The limits at 0.5 keep a long frame from swinging it past level.
        if (rotation < 0.49F) {
            rotation = std::min(rotation + delta * Speed(0.5F), 0.5F);
            SetLights(false);
        } else if (rotation > 0.51F) {
            rotation = std::max(rotation - delta * Speed(0.5F), 0.5F);
            SetLights(false);
        } else {
            SetLights(true);
            // The finger must be up as well. Leaving the phase also ends the calls to Balance, so
            // the reward is given once.
            if (!dragActive)
                SetPhase(MinigamePhase::waitForRemoval);
        }
    }
    if (animationScale)
        animationScale->SetNormalizedTime(rotation);
}

void MinigameWeigh::OnFrame() {
    if (CloseIfBroken())
        return;
    const float delta = Time::Delta();
    if (phase == MinigamePhase::waitForPlayer) {
        Balance(delta);
    } else if (phase == MinigamePhase::waitForRemoval) {
        const float step = speedSlider02 * delta;
        // Moves by one step at most and never past the value: at 0.8 a second, going from 0 to 0.7
        // takes just under 0.9 s.
        posSlider02 += std::clamp(currentValue - posSlider02, -step, step);
        if (animationSlider02)
            animationSlider02->SetNormalizedTime(posSlider02);
        if (std::abs(posSlider02 - currentValue) < 0.01F)
            SetPhase(MinigamePhase::done);
    }
    dragIdle += delta;
    if (dragIdle > 1)
        lastDragDirection = 0;
    DeviceMinigame::OnFrame();
}

void MinigameWeigh::SetLights(bool ok) {
    for (std::size_t i = 0; i < 2; ++i) {
        // Each lamp is a pair of objects of which one shows: for ok, green shows its entry 0 and
        // red its entry 1; otherwise it is the reverse.
        const bool on = (i == 0) == ok;
        if (i < lightGreen.size() && lightGreen[i])
            lightGreen[i]->SetActive(on);
        if (i < lightRed.size() && lightRed[i])
            lightRed[i]->SetActive(!on);
    }
}

void MinigameWeigh::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForPicture: ShowHelp(false); break;
    case MinigamePhase::waitForRemoval: RewardXP(rewardXP); break;
    case MinigamePhase::done: Finish(); break;
    default: break;
    }
}

} // namespace vetora
