/*
 * Adds up the time and distance of a drag over the patient and grants the reward once both are
 * large enough. OnDragBegin opens a stroke, OnDrag extends it and sets done, and OnDragEnd
 * finishes the game only if done is set. Beside this, OnFrame stops the particles when
 * inactiveTime, which OnDrag sets back, has grown too long, and fades the sound by whether they
 * still emit.
 */
#include "minigames/stroke/MinigameStroke.h"

#include "core/body/AnimalObject.h"
#include "core/body/AnimalObjects.h"
#include "core/movement/MoverTigger.h"
#include "core/patients/AnimalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/particles/Particles.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameManager.h"
#include "platform/camera/CamControl.h"
#include "platform/input/SceneInput.h"
#include "platform/services/Options.h"
#include "progression/quests/QuestSystem.h"
#include "world/rooms/Room.h"

#include <algorithm>

namespace vetora {

void MinigameStroke::OnCreated() {
    SceneInput::onDragBegin.Join(this, &MinigameStroke::OnDragBegin);
    SceneInput::onDrag.Join(this, &MinigameStroke::OnDrag);
    SceneInput::onDragEnd.Join(this, &MinigameStroke::OnDragEnd);
    audioSource = GetObject().Get<AudioSource>();
    // The loop starts silent, so that FadeLoop can raise it from 0.
    if (audioSource)
        audioSource->SetVolume(0);
    // Phones of one kind draw the one set of particles, and the others never show.
    particles = particlesAndroid;
    if (particlesAndroid)
        particlesAndroid->GetObject().SetActive(true);
    if (particlesIos)
        particlesIos->GetObject().SetActive(false);
    IMinigame::OnCreated();
}

void MinigameStroke::Init(TherapyID newTherapy, bool teleported) {
    if (Room* room = Room::selected.Get())
        if (CameraTarget* target = room->GetStrokeCamTarget())
            CamControl::SetMode(CamMode::fix, *target, 0);
    AnimalData* animal = Room::selectedAnimal();
    if (animal && animal->animalObjects)
        animal->animalObjects->EnableCollider(AnimalObjectPosition::stroke, true);
    // Only Init clears this flag, so the reward is granted once for each set-up, however long the
    // finger goes on.
    done = false;
    dragActive = false;
    if (animal)
        animal->SetStroke(false);
    IMinigame::Init(newTherapy, teleported);
}

bool MinigameStroke::OverPatient(Vec2 point) {
    const Object* hit = PatientAt(point);
    return hit && hit->Get<AnimalObject>();
}

void MinigameStroke::OnDragBegin(const PointerEvent& pointer, IClickable* /*clickable*/) {
    // A drag that starts beside the patient never becomes active, even if it later crosses the
    // body.
    if (!IsOnScene(pointer.position) || !OverPatient(pointer.position))
        return;
    dragActive = true;
    if (AnimalData* animal = Room::selectedAnimal())
        animal->SetStroke(true);
    // Both sums start anew here, so several short strokes do not add up to one long enough.
    strokeTime = 0;
    strokeDistance = 0;
}

void MinigameStroke::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    // Leaving the body pauses the sums without clearing them; coming back in the same drag
    // continues them.
    if (OverPatient(pointer.position)) {
        strokeTime += Time::Delta();
        // On a screen of 1080 by 1920 with the default factor, 3 pixels sideways give 3 * 360 /
        // 1080 = 1, while 192 pixels upward give 0.1.
        const Vec2 step = pointer.delta * dragFactor / Screen::Size();
        strokeDistance += glm::length(step);
        inactiveTime = 0;
        UpdateParticles(true);
    }
    if (done || strokeTime < minSecondsToComplete || strokeDistance < minRelDistanceToComplete)
        return;
    RewardXP(rewardXP, pointer.position);
    if (AnimalData* animal = Room::selectedAnimal()) {
        QuestSystem::OnAction(ActionType::stroke, animal->certificate, animal->variationID());
        animal->OnStrokeDone();
    }
    done = true;
}

void MinigameStroke::OnDragEnd(const PointerEvent& /*pointer*/, Object* /*hit*/, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    dragActive = false;
    if (AnimalData* animal = Room::selectedAnimal())
        animal->SetStroke(false);
    UpdateParticles(false);
    // A stroke that was too short leaves the game open, and the next drag can try again.
    if (!done)
        return;
    Log::Info("Minigame done!");
    MinigameManager::DelayedDestruction(delayedDestructable.Get());
    MinigameManager::OnMinigameFinished(therapy, true, false, true);
}

void MinigameStroke::UpdateParticles(bool active) {
    if (!particles)
        return;
    if (!active) {
        // OnFrame calls this on every frame once the stay time is over, so Stop is called only
        // while the particles still emit.
        if (particles->IsEmitting())
            particles->Stop();
        return;
    }
    if (!particles->IsEmitting()) {
        particles->SetEmission(true);
        particles->Play();
    }
    // The point comes from the last pick, so OverPatient must have run before the particles are
    // switched on.
    particles->GetObject().SetPosition(hitInfo.point);
}

void MinigameStroke::OnFrame() {
    inactiveTime += Time::Delta();
    if (inactiveTime > particleStayTime)
        UpdateParticles(false);
    if (Options::playSounds)
        FadeLoop();
    IMinigame::OnFrame();
}

// The particles lead and the sound follows: with the default speeds it takes half a second from
// silence to full volume and two seconds back.
void MinigameStroke::FadeLoop() {
    if (!audioSource)
        return;
    const bool emitting = particles && particles->IsEmitting();
    if (emitting && audioSource->Volume() < 1) {
        if (!audioSource->IsPlaying())
            audioSource->Play();
        audioSource->SetVolume(std::clamp(audioSource->Volume() + audioFadeSpeedIn * Time::Delta(), 0.F, 1.F));
    } else if (!emitting && audioSource->IsPlaying()) {
        // The value is kept unclamped for the test below: 0.02 less a step of 0.025 gives -0.005,
        // which sets the volume to 0 and stops the source.
        const float volume = audioSource->Volume() - audioFadeSpeedOut * Time::Delta();
        audioSource->SetVolume(std::max(volume, 0.F));
        if (volume <= 0)
            audioSource->Stop();
    }
}

void MinigameStroke::OnDestroyed() {
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onDragEnd.LeaveAll(this);
    // The camera moves back to the room's own target only after a completed stroke; otherwise its
    // mode is left alone here.
    if (done)
        if (Room* room = Room::selected.Get())
            if (CameraTarget* target = room->GetCamTarget())
                CamControl::SetMode(CamMode::fix, *target, CamControl::transitionStandardTime);
}

} // namespace vetora
