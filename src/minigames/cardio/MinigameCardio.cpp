/*
 * Runs a treadmill heart check whose state is the phase, currentLevel and currentProgress. Pointer
 * presses go through OnPointerDown and OnPointerUp to Press, which sets the level and restarts the
 * progress; frame by frame Climb then eases the pulse towards that level and, on arrival, turns on
 * the speed or stop button for the next press. SweepMonitor and Beep work from the same
 * currentPulse, so Climb runs before them. Init must have filled levelPulse and the monitor arrays
 * before the first frame. Stop leads to waitForRemoval, which lasts until the success particles
 * die, and then to done.
 */
#include "minigames/cardio/MinigameCardio.h"

#include "core/audio/SoundPlayer.h"
#include "core/body/AnimalObjects.h"
#include "core/diseases/Symptom.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Time.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/input/SceneInput.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Instantiater.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {
namespace {

/// Levels whose pulses a weak heart climbs through, the resting one included.
constexpr int badHeartLevels = 5;

} // namespace

void MinigameCardio::CheckContent() const {
    if (static_cast<int>(levelBars.size()) < badHeartLevels - 1)
        throw std::invalid_argument(
            fmt::format("a weak heart climbs through {} levels, so the game needs at least {} level bars",
                        badHeartLevels, badHeartLevels - 1));
    // Init and SweepMonitor use both images, and Climb and Press use the buttons, without a null
    // check, so they depend on these tests.
    if (imgMonitor.size() != 2 || !imgMonitor[0] || !imgMonitor[1])
        throw std::invalid_argument("the monitor needs two trace images");
    if (!btnStart || !btnStop || !btnSpeed || !txtPulse || !dockingPoint)
        throw std::invalid_argument("the game needs its start, stop and speed buttons, its pulse text and its props");
    if (soundsTreadmill.size() < 2)
        throw std::invalid_argument("the treadmill needs a start sound, a running loop and a stop sound");
}

void MinigameCardio::OnCreated() {
    SceneInput::onPointerDown.Join(this, &MinigameCardio::OnPointerDown);
    SceneInput::onPointerUp.Join(this, &MinigameCardio::OnPointerUp);
    Log::Info("Start MinigameCardio");
    DeviceMinigame::OnCreated();
}

void MinigameCardio::Init(TherapyID newTherapy, bool teleported) {
    numLevel = static_cast<int>(levelBars.size()) + 1;
    levelPulse.assign(static_cast<std::size_t>(numLevel), 0.F);
    currentLevel = 0;
    currentProgress = 1;

    AnimalData* patient = Room::selectedAnimal();
    startPatient = patient;
    const PulseInfo pulse =
        patient && AnimalFactory::instance ? AnimalFactory::instance->GetPulseInfo(patient->certificate) : PulseInfo{};
    // Centres the random spread on 1: with a pulseVariationRange of 0.05 the factor lies between
    // 0.975 and 1.025. One factor scales the low, high and heart failure pulses alike, so their
    // proportions hold for the whole game.
    const float factor = 1 - pulseVariationRange / 2 + Random::Range(0.F, pulseVariationRange);
    pulseMin = static_cast<float>(pulse.low) * factor;
    pulseMax = static_cast<float>(pulse.high) * factor;
    const std::span<const Symptom> symptoms = patient ? patient->curSymptoms() : std::span<const Symptom>();
    // A weak heart ends at level 4 even when there are more bars, so just the first five entries
    // of levelPulse are filled; the rest stay 0 and Climb doesn't reach them, because it offers
    // stop at levelRed.
    if (std::ranges::find(symptoms, Symptom::cardiogram_bad) != symptoms.end() && numLevel >= badHeartLevels) {
        levelYellow = 3;
        levelRed = 4;
        const float failure = static_cast<float>(pulse.heartFailure) * factor;
        for (int i = 0; i < badHeartLevels; ++i)
            levelPulse[static_cast<std::size_t>(i)] =
                pulseMin + static_cast<float>(i) * (failure - pulseMin) / badHeartLevels;
    } else {
        // Climb stops at numLevel - 1, so thresholds of numLevel are out of reach and the display
        // stays green. With pulses from 60 to 120 and five levels the steps are 60, 72, 84, 96 and
        // 108; the top level stays one step below pulseMax.
        levelYellow = levelRed = numLevel;
        for (int i = 0; i < numLevel; ++i)
            levelPulse[static_cast<std::size_t>(i)] =
                pulseMin + static_cast<float>(i) * (pulseMax - pulseMin) / static_cast<float>(numLevel);
    }
    currentPulse = levelPulse[0];
    for (const Ref<Object>& bar : levelBars)
        if (bar)
            bar->SetActive(false);

    Room* room = Room::selected.Get();
    dockingTarget = room ? room->GetCamTarget() : nullptr;
    if (dockingTarget && dockingPoint)
        Instantiater::SetAsParentAndReset(*dockingPoint, &dockingTarget->GetObject());
    aniTreadmill = room ? room->GetSpecialObjectComponent<ClipPlayer>(SpecialObjectType::cardioTreadmill) : nullptr;

    for (std::size_t i = 0; i < imgMonitor.size() && i < 2; ++i) {
        Object& trace = imgMonitor[i]->GetObject();
        posMonitor.at(i) = trace.LocalPosition();
        sizeMonitor.at(i) = trace.LocalScale();
        curMonitorTiling.at(i) = 1;
    }
    SetColor(green);
    if (imgMonitor.size() > 1)
        imgMonitor[1]->GetObject().SetActive(false);
    ShowPulse();

    btnStart->SetState(Button3DState::normal);
    btnStop->SetState(Button3DState::deactivated);
    btnSpeed->SetState(Button3DState::deactivated);
    idleCounter = 3;
    if (patient && patient->animalObjects)
        patient->animalObjects->EnableAllColliders(false);
    Inventory::Cleanup();
    if (patient) {
        patient->SetExtensionActive(symptomToHide, false);
        patient->SetExtensionActive(Symptom::cardio_sensor, true);
    }

    SetPhase(MinigamePhase::waitForPlayer);
    delayedDestructable = dockingPoint;
    DeviceMinigame::Init(newTherapy, teleported);
    if (dockingTarget)
        CamControl::SetMode(CamMode::fix, *dockingTarget, 0);
    // The patient stands on the belt until the treadmill starts.
    if (patient)
        patient->SetSpeed(0, 1);
    // Checked last, so that OnClose meets a game that is already set up, base class included.
    if (!dockingTarget || !aniTreadmill) {
        Log::Error("MinigameCardio: the room has no camera or no treadmill; the heart check cannot run");
        OnClose();
    }
}

void MinigameCardio::SetColor(Color color) {
    for (const Ref<Quad>& trace : imgMonitor)
        if (trace)
            trace->color = color;
    if (txtPulse)
        txtPulse->SetColor(color);
}

void MinigameCardio::ShowPulse() {
    // To the nearest whole beat, a half to the even one.
    if (txtPulse)
        txtPulse->SetText(fmt::format("{}", std::lrint(currentPulse)));
}

float MinigameCardio::TreadmillSpeed() const {
    const AnimalData* patient = Room::selectedAnimal();
    return patient && AnimalFactory::instance ? AnimalFactory::instance->GetTreatmillSpeed(patient->certificate) : 1.F;
}

void MinigameCardio::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (lastButton != Button3DType::undef || phase != MinigamePhase::waitForPlayer || !IsOnScene(pointer.position))
        return;
    lastButton = GetButtonUnderFinger(pointer.position, true);
    dragActive = lastButton != Button3DType::undef;
    ShowHelp(false);
}

void MinigameCardio::OnPointerUp(const PointerEvent& pointer, IClickable* /*clickable*/) {
    // A press counts only when it is let go over its own button; until then that button stays pressed.
    if (phase == MinigamePhase::waitForPlayer && GetButtonUnderFinger(pointer.position, false) == lastButton) {
        Press(lastButton);
        // The bars follow the level here and not in Climb, so a bar lights as its climb begins:
        // after start, currentLevel is 1 and bar 0 shows.
        for (std::size_t i = 0; i < levelBars.size(); ++i)
            if (levelBars[i])
                levelBars[i]->SetActive(static_cast<int>(i) < currentLevel);
        lastButton = Button3DType::undef;
    }
    dragActive = false;
    idleCounter = 0;
}

void MinigameCardio::Press(Button3DType button) {
    AnimalData* patient = Room::selectedAnimal();
    switch (button) {
    case Button3DType::cardio_start:
        currentLevel = 1;
        currentProgress = 0;
        btnStart->SetState(Button3DState::deactivated);
        if (patient)
            patient->SetSpeed(1, 1);
        if (aniTreadmill) {
            aniTreadmill->Play();
            aniTreadmill->SetSpeed(TreadmillSpeed());
        }
        if (Options::playSounds && audioMachine) {
            audioMachine->SetClip(soundsTreadmill.front());
            audioMachine->SetLoop(false);
            audioMachine->SetPitch(1);
            audioMachine->Play();
        }
        break;
    case Button3DType::cardio_speed: {
        currentProgress = 0;
        ++currentLevel;
        // Climb turns it on again at the new level, but not at the top one, where a further level
        // would have no pulse in levelPulse.
        btnSpeed->SetState(Button3DState::deactivated);
        const float faster = 1 + speedPerLevel * static_cast<float>(currentLevel);
        if (patient)
            patient->SetSpeed(1, faster);
        if (aniTreadmill)
            aniTreadmill->SetSpeed(faster * TreadmillSpeed());
        if (Options::playSounds && audioMachine)
            audioMachine->SetPitch(1 + 0.1F * static_cast<float>(currentLevel - 1));
        break;
    }
    case Button3DType::cardio_stop:
        if (patient)
            patient->SetSpeed(0, 1);
        // Leaving waitForPlayer ends the calls to Beep, which would otherwise start the running
        // loop once the stop sound is over.
        SetPhase(MinigamePhase::waitForRemoval);
        btnStop->SetState(Button3DState::deactivated);
        if (aniTreadmill) {
            aniTreadmill->SetSpeed(1);
            aniTreadmill->Stop();
        }
        if (Options::playSounds && audioMachine) {
            audioMachine->SetClip(soundsTreadmill.back());
            audioMachine->SetLoop(false);
            audioMachine->Play();
        }
        break;
    default: break;
    }
}

void MinigameCardio::OnFrame() {
    if (phase == MinigamePhase::waitForPlayer) {
        Climb();
        SweepMonitor();
        Beep();
    } else if (phase == MinigamePhase::waitForRemoval) {
        if (!particlesSuccess || !particlesSuccess->IsAlive())
            SetPhase(MinigamePhase::done);
    }
    DeviceMinigame::OnFrame();
}

void MinigameCardio::Climb() {
    // Progress 1 means the level is reached, so the climb rests until the next press sets it back
    // to 0.
    if (btnStop->state != Button3DState::normal && currentProgress < 1 && currentLevel > 0) {
        currentProgress += Time::Delta() / timeForLevel;
        const auto level = static_cast<std::size_t>(currentLevel);
        if (currentProgress < 1) {
            idleCounter = 0;
            // Smoothstep, which starts and ends each climb gently. A quarter of the way, p is 0.25
            // and s is 0.156, so a climb from 60 to 72 stands at 61.9 and shows as 62.
            const float p = Clamp01(currentProgress);
            const float s = 3 * p * p - 2 * p * p * p;
            currentPulse = (1 - s) * levelPulse[level - 1] + s * levelPulse[level];
        } else {
            // The level just reached decides which button comes next: speed while there is a
            // higher level to climb to, stop at levelRed or at the last entry of levelPulse.
            if (currentLevel < levelRed && currentLevel < numLevel - 1) {
                btnSpeed->SetState(Button3DState::normal);
                SetHelpAnchor(helpAnchorSpeed.Get());
            } else {
                btnStop->SetState(Button3DState::normal);
                SetHelpAnchor(helpAnchorStop.Get());
            }
            currentProgress = 1;
            currentPulse = levelPulse[level];
            if (currentLevel >= levelRed)
                SetColor(red);
            else if (currentLevel >= levelYellow)
                SetColor(yellow);
        }
    }
    ShowPulse();
}

void MinigameCardio::SweepMonitor() {
    currentMonitorProgress += Time::Delta() * monitorRefreshRate;
    if (currentMonitorProgress >= 1) {
        imgMonitor[1]->GetObject().SetActive(true);
        // The old trace takes over the offset and tiling before the new ones overwrite them; the
        // other way round both would show the same piece.
        randMonitor[1] = randMonitor[0];
        curMonitorTiling[1] = curMonitorTiling[0];
        // Equal limits would divide by zero, so they count as 0. Halfway up the range, with
        // maxMonitorTiling 3, the tiling is 2; a failing heart above pulseMax is held at 3.
        const float share = pulseMax > pulseMin ? Clamp01((currentPulse - pulseMin) / (pulseMax - pulseMin)) : 0.F;
        curMonitorTiling[0] = 1 + (maxMonitorTiling - 1) * share;
        currentMonitorProgress = 0;
        randMonitor[0] = randMonitor[0] >= 0.99F ? 0.1F : randMonitor[0] + 0.1F;
        imgMonitor[0]->textureOffset = {randMonitor[0], 0};
    }
    // The new trace grows from one edge as the old one shrinks towards the other. With a width of
    // 2 and m at 0.25 the new one is 0.5 wide with its centre 0.75 lower in z, the old one 1.5
    // wide with its centre 0.25 higher, so two quads of the same place and size meet without a
    // gap.
    const float m = currentMonitorProgress;
    const Vec3 s0 = sizeMonitor[0];
    const Vec3 s1 = sizeMonitor[1];
    const Vec3 p0 = posMonitor[0];
    const Vec3 p1 = posMonitor[1];
    Object& fresh = imgMonitor[0]->GetObject();
    fresh.SetLocalScale({m * s0.x, s0.y, s0.y});
    fresh.SetLocalPosition({p0.x, p0.y, p0.z - 0.5F * (1 - m) * s0.x});
    // Tiling shrinks with the width, so the beats are uncovered and not squeezed.
    imgMonitor[0]->textureScale = {curMonitorTiling[0] * m, 1};
    Object& old = imgMonitor[1]->GetObject();
    old.SetLocalScale({(1 - m) * s1.x, s1.y, s1.y});
    old.SetLocalPosition({p1.x, p1.y, p1.z + 0.5F * m * s1.x});
    imgMonitor[1]->textureScale = {curMonitorTiling[1] * (1 - m), 1};
    // Skips the part already covered, which keeps the remaining old trace still.
    imgMonitor[1]->textureOffset = {randMonitor[1] + curMonitorTiling[1] * m, 0};
}

void MinigameCardio::Beep() {
    if (currentLevel < 1 || !Options::playSounds)
        return;
    peepCounter += Time::Delta();
    // At 120 beats a minute a beep is due every 0.5 seconds. Subtracting the interval instead of
    // zeroing the counter carries the remainder over, so the rhythm doesn't drift with the frame
    // rate.
    if (currentPulse > 0 && 60 / currentPulse < peepCounter) {
        peepCounter -= 60 / currentPulse;
        if (audioPeep && soundPeep)
            audioPeep->PlayOneShot(soundPeep);
    }
    // The start sound doesn't loop, so when it runs out the running loop takes its place.
    if (audioMachine && !audioMachine->IsPlaying() && soundsTreadmill.size() > 1) {
        audioMachine->SetClip(soundsTreadmill[1]);
        audioMachine->SetLoop(true);
        audioMachine->Play();
    }
}

void MinigameCardio::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForRemoval: Celebrate(particlesSuccess.Get()); break;
    case MinigamePhase::done: Finish(); break;
    default: break;
    }
}

void MinigameCardio::OnDestroyed() {
    DeviceMinigame::OnDestroyed();
    // The patient it began with, even when a teleport has taken the view elsewhere by now.
    if (AnimalData* patient = startPatient.Get()) {
        patient->SetExtensionActive(Symptom::cardio_sensor, false);
        patient->SetSpeed(1, 1);
    }
    try {
        // The treadmill is the room's own, so a game closed halfway must not leave it running.
        if (aniTreadmill) {
            aniTreadmill->SetSpeed(1);
            aniTreadmill->Stop();
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the room may be going as well.
    }
}

} // namespace vetora
