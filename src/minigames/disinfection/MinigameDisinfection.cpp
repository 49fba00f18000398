/*
 * Lets a swab dab the spots of the set chosen for the patient and ends when none is left. Init
 * picks and resets the set, then the phases run from waitForItem through waitForCam to
 * waitForPlayer, where pointer events go through Dab to CheckPosition. That moves the swab, lets
 * the points test the touched collider, and at the last spot starts the swab's finishing clip. The
 * clip's done event reaches OnEvent, which rewards, finishes and moves the camera back. The
 * handlers share dragActive, phase and the points' hit flags.
 */
#include "minigames/disinfection/MinigameDisinfection.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/input/PointerEvent.h"
#include "minigames/MinigameManager.h"
#include "minigames/MinigameUI.h"
#include "minigames/rub/FingerEvents.h"
#include "minigames/rub/RubbingMinigame.h"
#include "platform/camera/CamControl.h"
#include "platform/services/Options.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vetora {
namespace {

std::string PatientNames() {
    return RubbingMinigame::PatientNames();
}

} // namespace

void MinigameDisinfection::OnCreated() {
    Log::Info("Start MinigameDisinfection");
    FingerEvents<MinigameDisinfection>::Join(this, &MinigameDisinfection::OnPointerDown, &MinigameDisinfection::OnDrag,
                                             &MinigameDisinfection::OnPointerUp);
    DockingMinigame::OnCreated();
}

void MinigameDisinfection::OnDestroyed() {
    FingerEvents<MinigameDisinfection>::Leave(this);
    DockingMinigame::OnDestroyed();
}

void MinigameDisinfection::CheckContent() const {
    if (!toolAnimator)
        throw std::runtime_error("a disinfection needs its swab");
    if (compabilityObjects.empty())
        throw std::runtime_error("a disinfection needs a group of props");
    // Every group is tested, not just the one a given patient would use, so a faulty group shows
    // up whichever patient is treated.
    for (const CompabilityObjects& group : compabilityObjects) {
        const Object* first = group.GetObject(0);
        const DisinfectionSet* set = first ? first->Get<DisinfectionSet>() : nullptr;
        if (!set)
            throw std::runtime_error("the props " + group.editorID + " begin with no set of spots");
        if (!set->plane || set->plane->Layer() != 9 || !set->plane->Get<Collider>())
            throw std::runtime_error("the set " + first->Name() + " needs a plane with a collider on layer 9");
        if (set->points.empty())
            throw std::runtime_error("the set " + first->Name() + " has no spots");
        for (const Ref<DisinfectionPoint>& point : set->points)
            if (!point || point->GetObject().Layer() != 10 || !(point->collider || point->GetObject().Get<Collider>()))
                throw std::runtime_error("the spots of " + first->Name() + " need colliders on layer 10");
    }
}

void MinigameDisinfection::Init(TherapyID therapyID, bool teleported) {
    disinfectionSet = nullptr;
    const AnimalData* animal = Room::selectedAnimal();
    const int best =
        animal ? CompabilityObjects::GetBestIndex(animal->certificate, animal->family(), compabilityObjects) : -1;
    if (best < 0) {
        Log::Error("MinigameDisinfection.Init: no dockingPoint found for {}", PatientNames());
        // Closing doesn't leave Init: the lines below still run, so they have to cope with a
        // missing set.
        CloseUnfinished();
    } else {
        Object* first = compabilityObjects[static_cast<std::size_t>(best)].GetObject(0);
        disinfectionSet = first ? first->Get<DisinfectionSet>() : nullptr;
        const std::string name = first ? first->Name() : std::string();
        if (!disinfectionSet || !disinfectionSet->plane) {
            Log::Error("MinigameDisinfection.Init: no plane found in {}", name);
            CloseUnfinished();
        }
        if (!disinfectionSet || disinfectionSet->points.empty()) {
            Log::Error("MinigameDisinfection.Init: no points found in {}", name);
            CloseUnfinished();
        }
    }
    if (disinfectionSet)
        for (const Ref<DisinfectionPoint>& point : disinfectionSet->points)
            if (point)
                point->Reset();
    helpAnchorStart = disinfectionSet ? disinfectionSet->plane : Ref<Object>();
    DockingMinigame::Init(therapyID, teleported);
    // Asked for after the base Init, and skipped when the game is already unplayable, so that an
    // earlier failure doesn't log a camera error too.
    if (!IsUnplayable() && !DockingCamera()) {
        Log::Error("MinigameDisinfection.Init: no camera at the docking place for {}", PatientNames());
        CloseUnfinished();
    }
    idleCounter = 3;
    SetDrag(false);
    lastStep = 0;
    SetPhase(MinigamePhase::waitForItem);
}

void MinigameDisinfection::OnItem(const Item& item, Vec3 screenPoint) {
    DockingMinigame::OnItem(item, screenPoint);
    SetPhase(MinigamePhase::waitForCam);
}

void MinigameDisinfection::OnCamAtTarget() {
    // Without leaving, the camera's way back to the room in OnEvent would end here too and set the
    // phase to waitForPlayer again.
    CamControl::onTransitionFinished.Leave(this, &DockingMinigame::OnCamAtTarget);
    SetPhase(MinigamePhase::waitForPlayer);
}

int MinigameDisinfection::PointCount() const {
    return disinfectionSet ? static_cast<int>(disinfectionSet->points.size()) : 0;
}

void MinigameDisinfection::SetPhase(MinigamePhase newPhase) {
    phase = newPhase;
    switch (newPhase) {
    case MinigamePhase::waitForItem:
        if (dockingPoint)
            dockingPoint->SetActive(false);
        break;
    case MinigamePhase::waitForPlayer:
        ShowHelp(true);
        if (dockingPoint)
            dockingPoint->SetActive(true);
        // Passing the full count as left starts the display at 0: five spots show as 0/5.
        SetHintText(PointCount(), PointCount());
        break;
    case MinigamePhase::waitForCam: MinigameUI::HideHintProgress(); break;
    default: break;
    }
}

void MinigameDisinfection::SetDrag(bool drag) {
    dragActive = drag;
    if (toolAnimator)
        toolAnimator->SetBool("dab", drag);
    if (drag)
        idleCounter = 0;
}

void MinigameDisinfection::Dab(Vec2 position) {
    SetDrag(true);
    ShowHelp(false);
    idleCounter = 0;
    CheckPosition(position);
}

void MinigameDisinfection::OnPointerDown(const PointerEvent& pointer, IClickable* /*clickable*/) {
    // A press is taken once the camera has arrived; OnDrag relies on the dragActive set here, so a
    // drag begun earlier or off the scene dabs nothing.
    if (dragActive || !IsOnScene(pointer.position) || phase != MinigamePhase::waitForPlayer)
        return;
    Dab(pointer.position);
}

void MinigameDisinfection::OnDrag(const PointerEvent& pointer, IClickable* /*clickable*/) {
    if (dragActive && phase == MinigamePhase::waitForPlayer)
        Dab(pointer.position);
}

void MinigameDisinfection::OnPointerUp(const PointerEvent& /*pointer*/, IClickable* /*clickable*/) {
    SetDrag(false);
}

bool MinigameDisinfection::CheckPosition(Vec2 position) {
    if (!disinfectionSet)
        return false;
    // The swab moves just while the finger is over the set's plane; elsewhere it stays at its last
    // place. Its position is read from hitInfo before PropAt makes its own query, whose hit is
    // used below.
    if (Object* onPatient = PatientAt(position); onPatient && onPatient == disinfectionSet->plane.Get() && toolAnimator)
        toolAnimator->GetObject().SetPosition(hitInfo.point);
    if (!PropAt(position))
        return false;
    const Collider* touched = hitInfo.collider.Get();
    for (const Ref<DisinfectionPoint>& point : disinfectionSet->points) {
        if (!point || !point->Check(touched))
            continue;
        const int count = PointCount();
        // Check has set hit by now, so the spot just dabbed is no longer counted.
        const int left = SpotsLeft();
        SetHintText(count, left);
        if (left == 0) {
            // Ending the drag and leaving waitForPlayer stops further dabs while the finishing
            // clip plays; the game ends in OnEvent.
            SetDrag(false);
            if (toolAnimator)
                toolAnimator->SetBool("finish", true);
            phase = MinigamePhase::waitForRemoval;
            MinigameUI::HideHint();
        }
        // Sounds on the first dab of each group: with pointsPerStep 3, on dabs 1, 4 and 7.
        // lastStep counts the sounds played, so a pitchPerStep of 0.1 gives pitches of 1, 1.1 and
        // 1.2.
        if (audioStep && stepSound && pointsPerStep > 0 && (count - left) % pointsPerStep == 1 && Options::playSounds) {
            audioStep->SetClip(stepSound);
            audioStep->SetLoop(false);
            audioStep->SetPitch(1 + pitchPerStep * static_cast<float>(lastStep));
            audioStep->Play();
            ++lastStep;
        }
        return true;
    }
    return false;
}

int MinigameDisinfection::SpotsLeft() const {
    if (!disinfectionSet)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        disinfectionSet->points, [](const Ref<DisinfectionPoint>& point) { return point && !point->hit; }));
}

void MinigameDisinfection::SetHintText(int points, int left) const {
    const int dabbed = points - left;
    // Guards the division when there are no spots. With five spots and two left the bar stands at
    // 0.6 and the text is 3/5.
    MinigameUI::ShowHintProgress(points > 0 ? static_cast<float>(dabbed) / static_cast<float>(points) : 0,
                                 fmt::format("{}/{}", dabbed, points));
}

void MinigameDisinfection::OnEvent(MinigameAnimatorEventType type) {
    // The phase test drops a done event that comes before the last dab or after the game has
    // ended.
    if (type != MinigameAnimatorEventType::done || phase != MinigamePhase::waitForRemoval)
        return;
    if (disinfectionSet && disinfectionSet->plane)
        RewardCompletion(disinfectionSet->plane->Position());
    OnFinish();
    MinigameManager::CamToRoom(CamControl::transitionStandardTime);
    if (disinfectionSet)
        for (const Ref<DisinfectionPoint>& point : disinfectionSet->points)
            if (point)
                point->Remove();
    phase = MinigamePhase::done;
}

void MinigameDisinfection::OnFrame() {
    // A game that Init found unplayable is closed here, before any other frame work.
    if (CloseIfUnplayable())
        return;
    // Not the docking frame step: the tool's clip ends this game by its event (OnEvent), not by stopping.
    MinigameSimpleItemDrop::OnFrame(); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace vetora
