/*
 * Runs the diagnosis as a state machine around an orbiting camera. In `free` the player turns the
 * view or taps a place; the tap starts zoomIn, OnFrame drives camProgress from 0 to 1, and on
 * arrival either an instrument is asked for or the effect plays at once. When the effect ends,
 * OnFxDone sends the camera back through zoomOut, or pays and finishes if no relevant place is
 * left. lastTappedPosition, requiredItem and camTarget carry the tapped place through these steps.
 */
#include "minigames/examination/MinigameExamination.h"

#include "core/audio/SoundPlayer.h"
#include "core/body/AnimalObject.h"
#include "core/body/AnimalObjects.h"
#include "core/body/ExaminationAreas.h"
#include "core/diseases/Diseases.h"
#include "core/items/Inventory.h"
#include "core/movement/MoverTigger.h"
#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Time.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/examination/ExaminationScreen.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CamOrbit.h"
#include "platform/camera/CamOrbitInfo.h"
#include "platform/input/SceneInput.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/quests/QuestSystem.h"
#include "world/discharge/Fx.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vetora {

void MinigameExamination::CheckContent() const {
    if (!rightFx || !wrongFx)
        throw std::runtime_error("the examination needs a rightFx and a wrongFx");
    // At 0 camProgress would stand still and no zoom would end; as a negated comparison the test
    // also turns away NaN.
    if (!(zoomSpeed > 0))
        throw std::runtime_error("the examination needs a zoomSpeed above 0");
}

void MinigameExamination::OnCreated() {
    Log::Info("Start Minigame Examination");
    SceneInput::onTap.Join(this, &MinigameExamination::OnTap);
    SceneInput::onDragBegin.Join(this, &MinigameExamination::OnDragBegin);
    SceneInput::onDrag.Join(this, &MinigameExamination::OnDrag);
    SceneInput::onDragEnd.Join(this, &MinigameExamination::OnDragEnd);
    IMinigame::OnCreated();
}

ExaminationScreen* MinigameExamination::Screen() const {
    return dynamic_cast<ExaminationScreen*>(screen());
}

void MinigameExamination::Init(TherapyID newTherapy, bool teleported) {
    Room* room = Room::selected.Get();
    if (room)
        if (CameraTarget* target = room->GetCamTarget())
            CamControl::SetMode(CamMode::fix, *target, 0);
    AnimalData* patient = Room::selectedAnimal();
    if (patient && patient->orbit) {
        animal = patient;
        CamOrbit::SetCenter(*patient->orbit, patient->GetObject().Rotation(), CamControl::GetCamera());
        CamOrbit::SetRot(rotStartH, rotStartV);
        if (!teleported && room && room->GetCamTarget()) {
            // Opened in the patient's own room: the view moves out from the room to the orbit.
            CamOrbit::FreezeLerpStart();
            // Progress is the share of the way from the orbit to the target: 1 is the room's
            // camera here and 0 the orbit, so the opening reuses the zoomOut that also follows an
            // examined place. A teleported start skips this and begins on the orbit.
            state = ExaminationState::zoomOut;
            camProgress = 1;
            camTarget = MovePosition(*room->GetCamTarget());
            CamOrbit::LerpToTarget(camTarget, 1);
        }
    }
    IMinigame::Init(newTherapy, teleported);
    ExaminationScreen* examScreen = Screen();
    if (!examScreen) {
        Log::Error("MinigameExamination.Init: screen not found!");
        return;
    }
    if (!room || !patient || !patient->examinationAreas) {
        Log::Error("MinigameExamination.Init: screen could not set areas!");
        return;
    }
    ExaminationAreas& areas = *patient->examinationAreas;
    areas.Reset();
    areas.SetActive(true);
    // Relevance is set after Reset and only for the places the disease names; OnFxDone later asks
    // what is left of these to decide whether the examination is over.
    if (const DiseaseInfo* disease = Diseases::GetDisease(patient->disease()))
        for (const ExaminationPosition& position : disease->positions)
            areas.SetRelevant(position.position, true);
    examScreen->SetAreas(&areas);
    areas.UpdateHintProgress();
    examScreen->Init();
    examScreen->OnToggle(MinigameManager::showExaminationPoints());
    examScreen->Hide(false);
}

// zoomOut runs camProgress down and zoomIn runs it up: at a zoomSpeed of 1.75 a whole zoom lasts 1
// / 1.75, about 0.57 seconds. A long frame can overshoot either end, hence the clamps. The target
// is refreshed before the blend uses it.
void MinigameExamination::OnFrame() {
    if (state == ExaminationState::zoomOut) {
        camProgress -= Time::Delta() * zoomSpeed;
        CamOrbit::LerpToTarget(camTarget, std::clamp(camProgress, 0.F, 1.F));
        if (camProgress <= 0) {
            if (animal && animal->examinationAreas)
                animal->examinationAreas->SetActive(true);
            if (ExaminationScreen* examScreen = Screen())
                examScreen->Hide(false);
            state = ExaminationState::free;
        }
    } else if (state == ExaminationState::zoomIn || state == ExaminationState::atTarget) {
        // The place moves with the patient, and the camera keeps it in sight.
        camTarget = CloseUp();
    }
    if (state == ExaminationState::atTarget)
        CamOrbit::LerpToTarget(camTarget, 1);
    if (state == ExaminationState::zoomIn) {
        camProgress += Time::Delta() * zoomSpeed;
        if (camProgress >= 1) {
            state = ExaminationState::atTarget;
            camProgress = 1;
            // The instrument is settled on arrival. Without a disease, or without an instrument
            // named for the place, it is `none` and CreateFx follows at once; otherwise the state
            // stays atTarget until OnItemDrop gets the right item.
            const DiseaseInfo* disease = animal ? Diseases::GetDisease(animal->disease()) : nullptr;
            requiredItem = disease ? disease->GetItemForPosition(lastTappedPosition) : ItemType::none;
            if (requiredItem != ItemType::none) {
                const std::array wanted{requiredItem};
                Inventory::ShowItems(this, InventoryStyle::standard, std::span<const ItemType>(wanted),
                                     animal->feeding());
            } else
                CreateFx();
        }
        CamOrbit::LerpToTarget(camTarget, std::clamp(camProgress, 0.F, 1.F));
    }
    IMinigame::OnFrame();
}

void MinigameExamination::OnTap(const PointerEvent& pointer, Object* /*hit*/) {
    if (state != ExaminationState::free || !IsOnScene(pointer.position))
        return;
    const Object* hit = PatientAt(pointer.position);
    const AnimalObject* marker = hit ? hit->Get<AnimalObject>() : nullptr;
    if (!marker || marker->type != AnimalObjectType::collider || !animal || !animal->examinationAreas)
        return;
    lastTappedPosition = marker->position;
    if (lastTappedPosition == AnimalObjectPosition::undef) {
        Log::Error("MinigameExamination.OnTap - area not found on animal: undef");
        return;
    }
    ExaminationAreas& areas = *animal->examinationAreas;
    // CreateFx marks relevant places as found, so a tap on a known finding goes nowhere, whereas a
    // place without a finding can be tapped again.
    if (areas.WasFound(lastTappedPosition))
        return;
    Log::Info("MinigameExamination.OnTap - area: {}", NameOf(lastTappedPosition));
    // Ends a turn in progress, since OnDrag looks at this flag and not at the state.
    dragActive = false;
    // Up close the camera looks at the place from another angle; its touch stays on for the instrument all the same.
    areas.SetActive(false);
    if (AnimalObjects* objects = areas.Objects())
        objects->EnableExclusiv(lastTappedPosition);
    state = ExaminationState::zoomIn;
    camProgress = 0;
    CamOrbit::FreezeLerpStart();
    // An area's close-up camera keeps still while the patient moves, so a lowered head may fill it. The camera rather
    // closes in on the place along the line from which the player saw and tapped it, as near as that camera would be.
    seenFrom = CamOrbit::GetCurrentPosition().pos;
    const Vec3 aim = areas.GetDisplayPosition(lastTappedPosition);
    if (CameraTarget* close = areas.GetCamPosition(lastTappedPosition)) {
        camTarget = MovePosition(*close);
        // The nearer distance wins, so the zoom does not back away: a close-up camera 0.6 from the
        // place and an orbit camera 2 away give 0.6, while a close-up camera 3 away gives 2.
        closeDistance = std::min(glm::distance(camTarget.pos, aim), glm::distance(seenFrom, aim));
    } else {
        camTarget = CamOrbit::GetCurrentPosition();
        closeDistance = glm::distance(seenFrom, aim);
    }
    // camTarget has to hold a pose before this call: CloseUp returns it unchanged if the place has
    // no display point.
    camTarget = CloseUp();
    if (ExaminationScreen* examScreen = Screen())
        examScreen->Hide(true);
    animal->SetTrigger(MoverTigger::tap, true);
    SoundPlayer::Click();
}

// Finds a direction away from the place, puts the camera closeDistance along it and turns it back
// to the place. The patient and its areas are read unchecked; OnTap has tested both before it
// starts the zoom.
MovePosition MinigameExamination::CloseUp() const {
    MovePosition pose = camTarget;
    const ExaminationArea* area = animal->examinationAreas->GetArea(lastTappedPosition);
    const Vec3 aim = animal->examinationAreas->GetDisplayPosition(lastTappedPosition);
    const Vec3 seen = seenFrom - aim;
    if (!area || !area->displayPoint || glm::length(seen) < 1e-4F)
        return pose;
    // Halfway between the way the place faces and the way it was seen from, so that neither the head in front of the
    // back nor the body behind a face is in the picture. A place that faces the ground, such as the belly, is seen
    // from the flank nearest to the player, a little from below, between the legs rather than through them.
    const Vec3 out = area->displayPoint->Forward();
    // The sum of two unit vectors points halfway between them: a place that faces (1, 0, 0) and is
    // seen from (0, 0, 1) yields (1, 0, 1), 45 degrees from each.
    Vec3 away = glm::normalize(out) + glm::normalize(seen);
    if (out.y < -0.5F) {
        const Vec3 flank = animal->GetObject().Rotation() * Vec3(1, 0, 0);
        // The sign of the dot product picks the side on which the player was. Against a level
        // flank of length 1, the 0.15 downwards tilts the line by about 8.5 degrees.
        away = flank * (glm::dot(seen, flank) < 0 ? -1.F : 1.F) + Vec3(0, -0.15F, 0);
    }
    // Opposite directions cancel out to almost nothing, which cannot be normalized; the player's
    // own line of sight is used then.
    if (glm::length(away) < 1e-4F)
        away = seen;
    pose.pos = aim + glm::normalize(away) * closeDistance;
    // Keeps the camera at least 0.1 above the patient's origin, which a view from below could
    // undercut. The rotation is computed afterwards, so that the raised camera still aims at the
    // place.
    pose.pos.y = std::max(pose.pos.y, animal->GetObject().Position().y + 0.1F);
    pose.rot = LookRotation(aim - pose.pos);
    return pose;
}

void MinigameExamination::OnDragBegin(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (state != ExaminationState::free || !IsOnScene(pointer.position))
        return;
    dragActive = true;
    if (animal)
        animal->SetTrigger(MoverTigger::tap, false);
}

void MinigameExamination::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (!dragActive)
        return;
    if (Inventory::IsDragActive()) {
        dragActive = false;
        return;
    }
    const Vec2 size = vetora::Screen::Size();
    // Measured against the screen, so that the turn does not depend on the resolution: at a factor
    // of 360 and a width of 1920, a drag of 480 adds 480 * 360 / 1920 = 90.
    CamOrbit::AddRot(pointer.delta.x * dragFactor.x / size.x, dragFactor.y * -pointer.delta.y / size.y);
}

void MinigameExamination::OnDragEnd(const PointerEvent& /*pointer*/, Object* /*hit*/, IClickable* /*clickable*/) {
    dragActive = false;
}

void MinigameExamination::OnItemDrop(const Item& item, Vec3 screenPoint, DropTargetType uiTarget) {
    if (uiTarget == DropTargetType::inventory || state != ExaminationState::atTarget)
        return;
    const Object* hit = PatientAt(Vec2(screenPoint));
    // A miss and a wrong instrument sound alike and leave the state as it is, so the player can
    // try again. The tapped position is not compared here; OnTap has already narrowed the touch to
    // it.
    if (!hit || !hit->Get<AnimalObject>() || item.type != requiredItem) {
        SoundPlayer::Play(SoundType::bad);
        return;
    }
    if (Room* room = Room::selected.Get())
        room->OnItem(&item, screenPoint);
    RewardXP(item.xpBonus, Vec2(screenPoint));
    Inventory::ShowItems(this, InventoryStyle::standard, std::nullopt, {});
    CreateFx();
    Log::Info("Minigame done!");
}

// Plays the result at the tapped place. A relevant place prefers the disease's own effect and
// falls back to rightFx; any other takes wrongFx. The callback handed to the effect carries the
// game on through OnFxDone.
bool MinigameExamination::CreateFx() {
    if (!animal || !animal->examinationAreas)
        return false;
    ExaminationAreas& areas = *animal->examinationAreas;
    const bool relevant = areas.IsRelevant(lastTappedPosition);
    Asset<Template> effect;
    if (relevant)
        if (const DiseaseInfo* disease = Diseases::GetDisease(animal->disease()))
            effect = disease->GetExaminationSuccessPrefab(lastTappedPosition);
    if (!effect)
        effect = relevant ? rightFx : wrongFx;
    if (!effect) {
        Log::Error("MinigameExamination.CreateFx: no fx component");
        return false;
    }
    Object* at = areas.GetFxPosition(lastTappedPosition);
    Object& instance = Instantiater::Instantiate(*effect, at, true);
    // The point's scale is the size of its touch; the effect keeps its own size on every animal.
    if (at) {
        const Vec3 scale = at->Scale();
        // A point scaled to 0.2 gives the effect a local scale of 5, which multiply to 1; the
        // lower bound prevents a division by zero.
        instance.SetLocalScale(Vec3(1) / glm::max(scale, Vec3(1e-4F)));
    }
    // It, and the instrument with it, reaches out from the place towards the camera, whichever way the place faces.
    const Vec3 towardsCamera = CamControl::GetCamera().GetObject().Position() - instance.Position();
    if (glm::length(towardsCamera) > 1e-4F)
        instance.SetRotation(LookRotation(towardsCamera));
    if (requiredItem != ItemType::none)
        ShowInstrument(instance);
    // Recorded before the effect gets its callback, because OnFxDone goes by what is left.
    if (relevant)
        areas.SetFound(lastTappedPosition, true);
    Fx* fx = instance.Get<Fx>();
    if (!fx) {
        Log::Error("MinigameExamination.CreateFx: no fx component");
        return false;
    }
    fx->Init([this](Fx& ended) { OnFxDone(ended); });
    activeFxs.emplace_back(fx);
    return true;
}

void MinigameExamination::ShowInstrument(Object& effect) const {
    // The first entry for the item counts; without one, or without a prop, the effect plays alone.
    const auto found = std::ranges::find(instruments, requiredItem, &ExaminationInstrument::item);
    if (found == instruments.end() || !found->prop)
        return;
    Instantiater::Instantiate(*found->prop, &effect, true);
}

void MinigameExamination::OnFxDone(Fx& fx) {
    std::erase_if(activeFxs, [&fx](const Ref<Fx>& running) { return !running || running.Get() == &fx; });
    if (!animal)
        return;
    // With two findings, the first leaves one and the camera returns to the orbit; the second
    // leaves none and the lines below end the examination. camProgress is still 1 from zooming in,
    // so zoomOut starts at the place.
    if (animal->examinationAreas && animal->examinationAreas->LeftRelevants()) {
        state = ExaminationState::zoomOut;
        return;
    }
    state = ExaminationState::undef;
    RewardXP(rewardXP);
    QuestSystem::OnAction(ActionType::examine, animal->certificate, animal->variationID());
    if (ExaminationScreen* examScreen = Screen())
        examScreen->Hide(true);
    MinigameUI::HideHint();
    ReleaseOrbit();
    phase = MinigamePhase::done;
    animal->LeaveMinigameState(false);
}

void MinigameExamination::OnButton(MinigameButtonID id) {
    if (id == MinigameButtonID::toggle_examination_areas)
        return;
    IMinigame::OnButton(id);
}

void MinigameExamination::OnClose() {
    ReleaseOrbit();
    IMinigame::OnClose();
}

void MinigameExamination::DeInit(bool success) {
    ReleaseOrbit();
    IMinigame::DeInit(success);
}

// Reached from OnFxDone, OnClose and DeInit. It acts only while the camera hangs on the orbit, so
// a later call does not disturb a camera that has been given back.
void MinigameExamination::ReleaseOrbit() {
    if (!CamOrbit::instance || CamControl::GetCamera().GetObject().Parent() != &CamOrbit::instance->GetObject())
        return;
    // The rig takes the camera's place first, so that the view stays where it is and glides on from there.
    const MovePosition here = CamOrbit::GetCurrentPosition();
    CamOrbit::ReleaseCam(true);
    CamControl::SetMode(CamMode::fix, here, 0);
}

void MinigameExamination::OnFailed() {
    SoundPlayer::Play(SoundType::bad);
}

void MinigameExamination::OnDestroyed() {
    SceneInput::onTap.LeaveAll(this);
    SceneInput::onDragBegin.LeaveAll(this);
    SceneInput::onDrag.LeaveAll(this);
    SceneInput::onDragEnd.LeaveAll(this);
    try {
        if (animal) {
            if (animal->examinationAreas)
                animal->examinationAreas->SetActive(false);
            animal->SetTrigger(MoverTigger::item, false);
            animal->SetTrigger(MoverTigger::tap, false);
        }
        // The member is emptied before the loop, and each callback is cut before its effect goes,
        // since the callback holds a bare `this`.
        for (const Ref<Fx>& fx : std::exchange(activeFxs, {}))
            if (fx) {
                fx->ResetCallback();
                fx->DestroyInstance();
            }
    } catch (const std::exception&) {
        // What goes with the patient may already be gone; the minigame goes regardless.
    }
}

} // namespace vetora
