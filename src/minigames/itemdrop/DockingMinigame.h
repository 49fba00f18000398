#pragma once

#include "core/body/AnimalObjectType.h"
#include "core/diseases/Symptom.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"
#include "world/rooms/CompabilityObjects.h"

#include <string>
#include <vector>

namespace vetora {

class CameraTarget;

/// What the docking minigames share: after the item has been accepted the camera moves close to a place on the
/// patient's body, where the tool's props stand; placement, gesture and removal clips play there, the gesture's
/// progress scrubs its clip and rises in pitched steps, and the step ends once the removal clip is over. Each game
/// drives its own gesture and uses what it needs of this.
class DockingMinigame : public MinigameSimpleItemDrop {
public:
    /// The root of the props of the second stage.
    Ref<Object> dockingPoint;
    /// Patient-specific prop groups; the first object of the best fit becomes the docking point.
    std::vector<CompabilityObjects> compabilityObjects;
    AnimalObjectType dockingPositionType = AnimalObjectType::dockingPoint;
    AnimalObjectPosition dockingPosition = AnimalObjectPosition::undef;
    /// The hint once the item was accepted; empty keeps the first.
    std::string locaHint2;
    /// Placement, gesture and removal.
    std::vector<std::string> clips;
    /// Plays `clips`; the docking point's own when none is set.
    Ref<ClipPlayer> animation;
    float firstStep = 0.1F;
    float stepWidth = 0.15F;
    float pitchPerStep = 0.2F;
    Ref<AudioSource> audioStep;
    Asset<Sound> stepSound;
    /// Hidden when the tool is placed.
    Symptom symptomToHide = Symptom::none;
    /// Shown when the tool is removed; `none` shows nothing.
    Symptom targetSymptom = Symptom::none;

    VETORA_FIELDS(MinigameSimpleItemDrop, dockingPoint, compabilityObjects, dockingPositionType, dockingPosition,
                  locaHint2, clips, animation, firstStep, stepWidth, pitchPerStep, audioStep, stepSound, symptomToHide,
                  targetSymptom)

public:
    /// Step sounds played; never reset.
    int lastStep = 0;

    /// Docks the props at the patient, then the item-drop set-up.
    void Init(TherapyID therapy, bool teleported) override;
    /// The camera moves to the docking place.
    void OnItem(const Item& item, Vec3 screenPoint) override;
    /// The camera has arrived; the tool is placed.
    virtual void OnCamAtTarget();

    /// Enters a phase with its clip: placement and removal play, the gesture waits for progress, waiting for the item
    /// hides the props.
    virtual void SetPhase(MinigamePhase newPhase);
    /// Scrubs the gesture clip, shows the share on the hint bar and sounds the next step once it is reached.
    void ShowProgress(float progress);
    /// The step's experience, from a point of the props on the screen.
    void RewardCompletion(Vec3 worldPoint) const;
    void DeInit(bool success) override;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

    /// False for a game that keeps the item from the room and pays its bonus itself.
    bool handItemToRoom = true;
    /// A game whose props or markers are missing cannot be played: it closes, not done, on its next frame.
    void CloseUnfinished() { unplayable = true; }
    bool IsUnplayable() const { return unplayable; }
    /// Closes an unplayable game; true when it did. Games with a frame of their own call it first.
    bool CloseIfUnplayable();
    /// The camera pose before the docking place: the marker's own, else the dock of its position.
    CameraTarget* DockingCamera() const;

private:
    const std::string* Clip(std::size_t index) const;
    void LeaveCamera();

    bool unplayable = false;
};

} // namespace vetora
