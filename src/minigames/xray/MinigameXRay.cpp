/*
 * Lets the player steer the room's x-ray projector over a place on the patient and take a picture
 * there. Init gathers the parts from the patient, the room and the datasets; a held direction
 * button then moves currentPosition each late frame, and UpdateSensor judges the aim and frees the
 * scan button. From the scan on, the phases run by themselves: the head comes down, goes back up
 * while the console shows the picture, and the game finishes. The console's clips time these
 * phases, so a clip has to be started before the phase that waits for it.
 */
#include "minigames/xray/MinigameXRay.h"

#include "core/body/AnimalObjects.h"
#include "core/diseases/DiseaseID.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/LightSpot.h"
#include "engine/render/Model.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameManager.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraTarget.h"
#include "platform/input/SceneInput.h"
#include "platform/services/Options.h"
#include "platform/toolkit/Instantiater.h"
#include "world/deco/SpecialObject.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <stdexcept>

namespace vetora {

void MinigameXRay::CheckContent() const {
    if (datasets.empty())
        throw std::invalid_argument("the x-ray needs at least one dataset");
    for (const XRayDataset& set : datasets)
        if (!set.photo || set.targetPosition == AnimalObjectPosition::undef)
            throw std::invalid_argument("every x-ray dataset needs a photo and a place to x-ray");
    if (!dockingPoint || !picture || !animation)
        throw std::invalid_argument("the x-ray needs its props, the console's picture and the console's clips");
    const std::vector<Button3D*> found = GetObject().GetAllBelow<Button3D>(Search::all);
    if (std::ranges::none_of(found, [](const Button3D* button) { return button->type == Button3DType::xray_scan; }))
        throw std::invalid_argument("the x-ray needs a scan button");
}

void MinigameXRay::OnCreated() {
    SceneInput::onPointerDown.Join(this, &MinigameXRay::OnPointerDown);
    SceneInput::onDrag.Join(this, &MinigameXRay::OnDrag);
    SceneInput::onPointerUp.Join(this, &MinigameXRay::OnPointerUp);
    audio = GetObject().Get<AudioSource>();
    useAlternateHelpObject = false;
    Log::Info("Start MinigameXRay");
    DeviceMinigame::OnCreated();
}

void MinigameXRay::Init(TherapyID newTherapy, bool teleported) {
    // The list is built anew on each Init, so that a second run does not keep the buttons of the
    // first.
    buttons.clear();
    for (Button3D* button : GetObject().GetAllBelow<Button3D>(Search::all)) {
        buttons.emplace_back(button);
        if (button->type == Button3DType::xray_scan) {
            scanButton = button;
            // The scan stays locked until UpdateSensor finds the projector over its place.
            button->SetState(Button3DState::deactivated);
        } else {
            button->SetState(Button3DState::normal);
        }
    }

    AnimalData* patient = Room::selectedAnimal();
    curDataset = patient ? MinigameDataset::FindDataset<XRayDataset>(datasets, *patient) : nullptr;
    if (!curDataset) {
        Log::Error("MinigameXRay: No Dataset found for {} with disease {}",
                   NameOf(patient ? patient->certificate : AnimalCertificate::undef),
                   NameOf(patient ? patient->disease() : DiseaseID::undef));
        // Falls back to the first dataset, so that a patient whose condition has none still gets a
        // photo; only an empty list leaves this null, and the check at the end then closes the
        // game.
        curDataset = datasets.empty() ? nullptr : datasets.data();
    }
    if (curDataset) {
        if (picture)
            picture->SetSprite(curDataset->photo);
        animatorMinigameState = curDataset->animatorState;
    }
    if (patient && AnimalFactory::instance)
        maxXRaySensorDown = AnimalFactory::instance->GetXRaySensorDown(patient->certificate);

    // The room's machine first: without a marker on the patient, its projector is the target.
    Room* room = Room::selected.Get();
    dockingTarget = room ? room->GetCamTarget() : nullptr;
    if (dockingTarget && dockingPoint)
        Instantiater::SetAsParentAndReset(*dockingPoint, &dockingTarget->GetObject());
    if (room) {
        // The travel clips and the projector belong to the room and not to this game, so a room
        // may lack some of them; each use is guarded, and the end of Init decides whether the game
        // can run.
        aniWidth = room->GetSpecialObjectComponent<ClipPlayer>(SpecialObjectType::xRayObjWidth);
        aniDepth = room->GetSpecialObjectComponent<ClipPlayer>(SpecialObjectType::xRayObjDepth);
        aniHeight = room->GetSpecialObjectComponent<ClipPlayer>(SpecialObjectType::xRayObjHeight);
        auto* marked = room->GetSpecialObjectComponent<SpecialObject>(SpecialObjectType::xRayProjector);
        projector = marked ? &marked->GetObject() : nullptr;
    }
    const AnimalObjectPosition position = curDataset ? curDataset->targetPosition : AnimalObjectPosition::undef;
    target = patient && patient->animalObjects
                 ? patient->animalObjects->GetObjectComponent<Object>(AnimalObjectType::xRayPosition, position)
                 : nullptr;
    if (!target) {
        Log::Error("MinigameXRay: xRayPosition {} not found for animal{}", NameOf(position),
                   NameOf(patient ? patient->certificate : AnimalCertificate::undef));
        // Light and target are then the same object, so UpdateSensor measures a distance of 0 and
        // the first move of the projector frees the scan.
        target = projector;
    }
    ShowLight(true);
    // UpdateSensor runs only while a button is held, so the first colour has to be set here.
    SetLight(Color{1, 0, 0, 1});

    currentPosition = {0, 0};
    for (ClipPlayer* travel : {aniWidth.Get(), aniDepth.Get()})
        if (travel) {
            travel->Play();
            // At speed 0 the clips do not run by themselves; their share of time is the
            // projector's place along each axis, and OnLateFrame sets it.
            travel->SetSpeed(0);
            travel->SetNormalizedTime(0);
        }
    if (aniHeight) {
        aniHeight->Play();
        aniHeight->SetNormalizedTime(0);
        // Applies the pose at the clip's start before the player is stopped, so the head does not
        // keep the height of an earlier picture. The speed goes back to 1 because the way up
        // leaves it at -1.
        aniHeight->Sample();
        aniHeight->Stop();
        aniHeight->SetSpeed(1);
    }

    idleCounter = 3;
    if (patient && patient->animalObjects)
        patient->animalObjects->EnableAllColliders(false);
    Inventory::Cleanup();
    if (patient)
        patient->SetExtensionActive(symptomToHide, false);

    SetPhase(MinigamePhase::waitForPlayer);
    delayedDestructable = dockingPoint;
    PlayConsole(clip_init_console);
    DeviceMinigame::Init(newTherapy, teleported);
    if (dockingTarget)
        CamControl::SetMode(CamMode::fix, *dockingTarget, 0);
    // Checked last, after the base class is set up, so that OnClose acts on a game that has been
    // started. The steps above must therefore cope with missing parts themselves.
    if (!dockingTarget || !aniWidth || !aniDepth || !aniHeight || !projector || !target || !curDataset || !scanButton) {
        Log::Error("MinigameXRay: the room lacks its camera or a part of its x-ray unit; the x-ray cannot run");
        OnClose();
    }
}

void MinigameXRay::SetLight(Color color) const {
    if (!projector)
        return;
    // The light and its lens; the head that carries them keeps its own colours.
    auto* spot = projector->GetBelow<LightSpot>(Search::all);
    if (!spot)
        return;
    // The spot keeps its own alpha; only the lenses take the whole colour as given.
    spot->color = color.WithAlpha(spot->color.a);
    for (Model* lens : spot->GetObject().GetAllBelow<Model>(Search::all))
        lens->color = color;
}

void MinigameXRay::ShowLight(bool show) const {
    // The aiming spot shines only while the game runs; the room is dark of it otherwise.
    if (auto* spot = projector ? projector->GetBelow<LightSpot>(Search::all) : nullptr)
        spot->GetObject().SetActive(show);
}

void MinigameXRay::PlayConsole(const Asset<Clip>& clip) const {
    if (animation && clip)
        animation->Play(clip);
}

bool MinigameXRay::ConsolePlays() const {
    return animation && animation->IsPlaying();
}

void MinigameXRay::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    // One button at a time: while one is held, a second finger is ignored, as are touches off the
    // scene and touches after the picture was taken.
    if (lastButton != Button3DType::undef || phase != MinigamePhase::waitForPlayer || !IsOnScene(pointer.position))
        return;
    lastButton = GetButtonUnderFinger(pointer.position, true);
    if (lastButton == Button3DType::xray_scan) {
        // This leaves the aiming phase at once, so when the finger lifts, ResetLastButton finds
        // another phase and keeps the scan locked.
        TakePicture();
    } else if (Options::playSounds && audio && soundMove) {
        audio->SetClip(soundMove);
        // The fade in OnFrame may have left the volume low, so each press sets it back to full.
        // The loop is not cut off on release but faded out there.
        audio->SetVolume(1);
        audio->SetLoop(true);
        audio->Play();
    }
    idleCounter = 0;
    dragActive = lastButton != Button3DType::undef;
    ShowHelp(false);
}

void MinigameXRay::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (lastButton == Button3DType::undef)
        return;
    idleCounter = 0;
    if (!IsOnScene(pointer.position))
        return;
    // Sliding off a button lets it go.
    if (GetButtonUnderFinger(pointer.position, false) != lastButton) {
        ResetLastButton();
        dragActive = false;
    }
}

void MinigameXRay::OnPointerUp(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    idleCounter = 0;
    ResetLastButton();
    dragActive = false;
}

// Lets go of the held button and gives all of them their resting look. The scan button goes back
// to normal only while aiming and over the place, so that no second picture can be started.
void MinigameXRay::ResetLastButton() {
    for (const Ref<Button3D>& button : buttons) {
        if (!button)
            continue;
        if (button == scanButton)
            button->SetState(sensorAtPosition && phase == MinigamePhase::waitForPlayer ? Button3DState::normal
                                                                                       : Button3DState::deactivated);
        else
            button->SetState(Button3DState::normal);
    }
    lastButton = Button3DType::undef;
}

void MinigameXRay::OnLateFrame() {
    if (phase != MinigamePhase::waitForPlayer || lastButton == Button3DType::undef)
        return;
    const float dt = Time::Delta();
    switch (lastButton) {
    // The position is a share of the travel from 0 to 1: at a speed.x of 0.2, holding left for a
    // second takes 0.5 to 0.3. The clamp stops the projector at the ends of its clips.
    case Button3DType::xray_left: currentPosition.x = Clamp01(currentPosition.x - speed.x * dt); break;
    case Button3DType::xray_right: currentPosition.x = Clamp01(currentPosition.x + speed.x * dt); break;
    case Button3DType::xray_forward: currentPosition.y = Clamp01(currentPosition.y + speed.y * dt); break;
    case Button3DType::xray_backward: currentPosition.y = Clamp01(currentPosition.y - speed.y * dt); break;
    default: break;
    }
    if (aniWidth)
        aniWidth->SetNormalizedTime(currentPosition.x);
    if (aniDepth)
        aniDepth->SetNormalizedTime(currentPosition.y);
    UpdateSensor();
}

void MinigameXRay::UpdateSensor() {
    if (!projector || !target)
        return;
    const Vec3 light = projector->Position();
    const Vec3 aim = target->Position();
    // Measured in x and z only, because the projector hangs at another height than the place it
    // aims at: offsets of 0.3 and 0.4 make 0.5, whatever the difference in y.
    const float distance = glm::length(Vec2(light.x - aim.x, light.z - aim.z));
    // Remembers the last result so that the ready sound marks the arrival and does not repeat in
    // every frame spent over the place.
    const bool before = sensorAtPosition;
    if (distance <= distTargetMax) {
        SetLight(colorGreen);
        sensorAtPosition = true;
        useAlternateHelpObject = true;
        SetHelpAnchor(helpAnchorReady.Get());
    } else {
        // Yellow is the ring between the two limits, so distYellowMax has to be larger than
        // distTargetMax for it to show at all.
        SetLight(distance <= distYellowMax ? colorYellow : colorRed);
        sensorAtPosition = false;
        useAlternateHelpObject = false;
        SetHelpAnchor(helpAnchorDirection.Get());
    }
    if (scanButton)
        scanButton->SetState(sensorAtPosition ? Button3DState::normal : Button3DState::deactivated);
    if (Options::playSounds && !before && sensorAtPosition && soundReady)
        MinigameManager::PlaySound(soundReady);
}

void MinigameXRay::TakePicture() {
    if (aniHeight) {
        aniHeight->SetSpeed(1);
        aniHeight->Play();
    }
    // The console must be playing before the phase changes, because OnFrame takes a silent console
    // as the end of the wait.
    PlayConsole(clip_fade_out_console);
    if (Options::playSounds && audio && soundDown)
        audio->PlayOneShot(soundDown);
    SetPhase(MinigamePhase::waitForPicture);
}

void MinigameXRay::OnFrame() {
    switch (phase) {
    case MinigamePhase::waitForPlayer:
        if (audio && audio->IsPlaying() && lastButton == Button3DType::undef) {
            // Fades by time and not by frame: at an audioFadeSpeedOut of 2, full volume is gone
            // after half a second. Pressing a button again ends the fade.
            audio->SetVolume(audio->Volume() - audioFadeSpeedOut * Time::Delta());
            if (audio->Volume() <= 0)
                audio->Stop();
        }
        break;
    case MinigamePhase::waitForPicture:
        // Whichever comes first ends the way down: the console's clip runs out, or the head
        // reaches its limit. With a limit of 0.6 it turns back at 60 percent of the height clip.
        if (!ConsolePlays() || (aniHeight && aniHeight->NormalizedTime() >= maxXRaySensorDown))
            SetPhase(MinigamePhase::waitForRemoval);
        break;
    case MinigamePhase::waitForRemoval:
        // The phase was entered with the picture's clip started, so this holds the game open until
        // that clip has run out.
        if (!ConsolePlays())
            SetPhase(MinigamePhase::done);
        break;
    default: break;
    }
    DeviceMinigame::OnFrame();
}

void MinigameXRay::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForPlayer: ShowHelp(true); break;
    case MinigamePhase::waitForPicture: ShowHelp(false); break;
    case MinigamePhase::waitForRemoval:
        if (aniHeight) {
            // If the clip has already run out, it has to be started again from its end, or there
            // would be nothing to play backwards. A head still on its way down just turns round
            // where it is.
            if (!aniHeight->IsPlaying()) {
                aniHeight->Play();
                aniHeight->SetNormalizedTime(1);
            }
            aniHeight->SetSpeed(-1);
        }
        if (Options::playSounds && audio && soundDown)
            audio->PlayOneShot(soundDown);
        PlayConsole(clip_show_picture);
        // Paid when the picture is taken and not at the finish; this phase is entered once for
        // each scan.
        RewardXP(rewardXP);
        break;
    case MinigamePhase::done: Finish(); break;
    default: break;
    }
}

void MinigameXRay::OnDestroyed() {
    DeviceMinigame::OnDestroyed();
    // The projector is part of the room and outlives the game, so its spot would go on shining if
    // it were not switched off here.
    ShowLight(false);
}

} // namespace vetora
