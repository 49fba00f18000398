/*
 * Joins the docking step's clips to the rubbing step's stroke for one tool. Init picks the clip
 * player of the prop group that fits the patient and then runs the shared set-up; from there
 * SetPhase drives both bases. Stroke progress arrives in OnStroke and scrubs the gesture clip, and
 * a complete stroke starts the removal. OnFrame reports whether the clip still plays, which moves
 * placement and removal on.
 */
#include "minigames/rub/MinigameRub.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "platform/camera/CamControl.h"
#include "world/rooms/Room.h"

#include <stdexcept>

namespace vetora {
namespace {

/// The first clip player of a group's objects, or below them.
ClipPlayer* PlayerOf(const CompabilityObjects& set) {
    if (ClipPlayer* own = set.FindComponentInObjects<ClipPlayer>())
        return own;
    const std::vector<ClipPlayer*> below = set.FindComponentsInObjects<ClipPlayer>();
    return below.empty() ? nullptr : below.front();
}

} // namespace

void MinigameRub::OnCreated() {
    RubbingMinigame::OnCreated();
    Log::Info("Start Minigame Rub");
}

void MinigameRub::CheckContent() const {
    if (clips.size() < 3)
        throw std::runtime_error("a rub needs its placement, rubbing and removal clips");
    if (compabilityObjects.empty())
        throw std::runtime_error("a rub needs a group of props");
    // Every group is checked, whichever patient comes, so a broken one shows up even if the
    // current patient would not use it.
    for (const CompabilityObjects& set : compabilityObjects) {
        const Object* plane = set.FindObject("plane");
        if (!plane || plane->Layer() != 10 || !plane->Get<Collider>())
            throw std::runtime_error("the props " + set.editorID + " need a plane with a collider on layer 10");
        if (!PlayerOf(set))
            throw std::runtime_error("the props " + set.editorID + " need a clip player");
    }
}

void MinigameRub::Init(TherapyID therapyID, bool teleported) {
    curAnimation = nullptr;
    const AnimalData* animal = Room::selectedAnimal();
    // A negative index means that no group fits. The player then stays null, and SetUp finds the
    // same result, logs it and closes the game.
    const int best =
        animal ? CompabilityObjects::GetBestIndex(animal->certificate, animal->family(), compabilityObjects) : -1;
    if (best >= 0) {
        curAnimation = PlayerOf(compabilityObjects[static_cast<std::size_t>(best)]);
        if (!curAnimation) {
            Log::Error("MinigameRub.Init: no animation component found for {}", PatientNames());
            CloseUnfinished();
        }
    }
    // Has to be set before SetUp, whose docking set-up falls back to the docking point's own
    // player when none is given.
    animation = curAnimation;
    SetUp("MinigameRub", therapyID, teleported);
    // Comes after SetUp because entering this phase hides the docking point, which is chosen
    // there.
    SetPhase(MinigamePhase::waitForItem);
}

void MinigameRub::OnCamAtTarget() {
    // Leaves the event first, so that a later camera transition cannot start the placement again.
    CamControl::onTransitionFinished.Leave(this, &DockingMinigame::OnCamAtTarget);
    SetPhase(clips.size() >= 3 ? MinigamePhase::waitForPlacement : MinigamePhase::waitForPlayer);
}

void MinigameRub::SetPhase(MinigamePhase newPhase) {
    // Both run: the docking step plays the tool's clips and the symptoms, the rubbing step the spot and its help.
    DockingMinigame::SetPhase(newPhase); // NOLINT(bugprone-parent-virtual-call)
    RubbingMinigame::SetPhase(newPhase);
    // Starts the rubbing with the clip at its beginning and an empty bar.
    if (newPhase == MinigamePhase::waitForPlayer)
        SetProgress(0);
}

void MinigameRub::SetProgress(float progress) {
    ShowProgress(progress);
}

void MinigameRub::OnStroke(float progress, bool complete) {
    // The full progress is shown while the gesture phase still holds; the change to the removal
    // comes last.
    SetProgress(progress);
    if (!complete)
        return;
    SetTool("finish", true);
    SetPhase(MinigamePhase::waitForRemoval);
}

void MinigameRub::OnFrame() {
    // Without a player this reports that no clip plays, so the waiting phases would pass at once.
    RubFrame(curAnimation && curAnimation->IsPlaying());
}

} // namespace vetora
