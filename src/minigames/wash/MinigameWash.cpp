/*
 * Raises foam on the patient in step with the rubbing. Init picks the props group that fits the
 * selected patient and fills curBubbles; after that the strokes reported to OnStroke pass through
 * SetProgress, which turns the share into a number of bubbles to show. SetPhase ties the effects
 * and the going of the foam to the phase changes. The list must be filled before the first stroke,
 * because activeBubbles is an index into it.
 */
#include "minigames/wash/MinigameWash.h"

#include "core/patients/AnimalData.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "platform/camera/CamControl.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vetora {

void MinigameWash::CheckContent() const {
    if (compabilityObjects.empty())
        throw std::runtime_error("a wash needs a group of props");
    for (const CompabilityObjects& set : compabilityObjects) {
        const Object* plane = set.FindObject("plane");
        if (!plane || plane->Layer() != 10 || !plane->Get<Collider>())
            throw std::runtime_error("the props " + set.editorID + " need a plane with a collider on layer 10");
        const std::vector<BubblePosition*> bubbles = set.FindComponentsInObjects<BubblePosition>();
        if (bubbles.empty())
            throw std::runtime_error("the props " + set.editorID + " need bubbles");
        for (const BubblePosition* bubble : bubbles)
            if (!bubble->GetObject().Get<ClipPlayer>() || !bubble->aniShow)
                throw std::runtime_error("the bubble " + bubble->GetObject().Name() + " needs a clip to appear");
    }
}

void MinigameWash::Init(TherapyID therapyID, bool teleported) {
    curBubbles.clear();
    const AnimalData* animal = Room::selectedAnimal();
    const int best =
        animal ? CompabilityObjects::GetBestIndex(animal->certificate, animal->family(), compabilityObjects) : -1;
    if (best >= 0) {
        std::vector<BubblePosition*> found =
            compabilityObjects[static_cast<std::size_t>(best)].FindComponentsInObjects<BubblePosition>();
        // The order of names is the order in which the foam rises, since SetProgress shows bubbles
        // from the front. Names compare as text, so a name ending in 10 comes before the same name
        // ending in 2.
        std::ranges::sort(found, &BubblePosition::Compare);
        for (BubblePosition* bubble : found)
            curBubbles.emplace_back(bubble);
        if (found.empty()) {
            Log::Error("MinigameWash.Init: no bubble components found for {}", PatientNames());
            CloseUnfinished();
        }
    }
    for (const Ref<BubblePosition>& bubble : curBubbles)
        bubble->Init();
    activeBubbles = 0;
    SetUp("MinigameWash", therapyID, teleported);
    SetPhase(MinigamePhase::waitForItem);
}

void MinigameWash::OnCamAtTarget() {
    // Leaves the camera's event first, so that a later camera move does not start the placement
    // again.
    CamControl::onTransitionFinished.Leave(this, &DockingMinigame::OnCamAtTarget);
    for (const Ref<BubblePosition>& bubble : curBubbles)
        if (bubble)
            bubble->Init();
    SetPhase(MinigamePhase::waitForPlacement);
}

void MinigameWash::PlayFx(const Asset<vetora::Clip>& clip) const {
    // The effects are optional: with no clip or player the phase simply goes on without one.
    if (!clip || !fxAnimation)
        return;
    fxAnimation->GetObject().SetActive(true);
    fxAnimation->Play(clip);
}

void MinigameWash::SetPhase(MinigamePhase newPhase) {
    RubbingMinigame::SetPhase(newPhase);
    switch (newPhase) {
    case MinigamePhase::waitForPlacement: PlayFx(clipPlacement); break;
    case MinigamePhase::waitForPlayer: SetProgress(0); break;
    case MinigamePhase::waitForRemoval:
        for (const Ref<BubblePosition>& bubble : curBubbles)
            if (bubble)
                bubble->Remove();
        PlayFx(clipFinish);
        break;
    default: break;
    }
}

void MinigameWash::SetProgress(float progress) {
    const int count = static_cast<int>(curBubbles.size());
    // The share is rounded down: 10 bubbles at 0.37 give 3. Full progress takes the count itself,
    // so rounding cannot leave the last bubble out.
    const int target = progress >= 1 ? count : static_cast<int>(std::floor(static_cast<float>(count) * progress));
    // The count only grows here, so a smaller share hides nothing. OnDragChanged sets it back to
    // 0, and the next stroke then calls Show again from the first bubble.
    for (; activeBubbles < target; ++activeBubbles)
        if (const Ref<BubblePosition>& bubble = curBubbles[static_cast<std::size_t>(activeBubbles)])
            bubble->Show();
    ShowProgress(progress);
}

void MinigameWash::OnStroke(float progress, bool complete) {
    if (!complete) {
        SetProgress(progress);
        return;
    }
    SetTool("finish", true);
    // The remaining bubbles must appear before the phase changes, because that change tells them
    // all to go; the other way round Show would put late ones back to appearing.
    SetProgress(1);
    SetPhase(MinigamePhase::waitForRemoval);
    if (AnimalData* animal = Room::selectedAnimal())
        for (const Symptom symptom : hideSymptomsOnFinish)
            animal->SetExtensionActive(symptom, false);
}

void MinigameWash::OnFrame() {
    RubFrame(FxPlaying());
}

} // namespace vetora
