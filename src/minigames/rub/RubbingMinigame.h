#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/Particles.h"
#include "minigames/itemdrop/DockingMinigame.h"

#include <string>
#include <string_view>

namespace vetora {

class IClickable;
struct PointerEvent;

/// The second stage of rubbing and washing: the finger rubs over a plane on the patient's body until one stroke has
/// lasted long enough and gone far enough. The tool follows the finger over the plane, particles play where it rubs,
/// and a soft loop fades in while the finger is down. What a stroke shows, and how the step ends, is each game's own.
class RubbingMinigame : public DockingMinigame {
public:
    /// In shares of the screen, each axis weighed by `dragFactor`.
    float minRelDistanceToComplete = 2;
    float minSecondsToComplete = 2;
    Vec2 dragFactor{1, 1};
    /// Seconds without the finger on the plane after which the particles stop.
    float paticlesDelay = 1.5F;
    /// Follows the finger; its bools "dab" (the finger is down) and "finish".
    Ref<Animator> toolAnimator;
    /// Where the finger rubs.
    Ref<Particles> targetParticles;
    /// Volume a second.
    float audioFadeSpeedIn = 2;
    float audioFadeSpeedOut = 0.5F;
    /// The rubbing loop; the minigame's own source when none is set.
    Ref<AudioSource> audioLoop;

    VETORA_FIELDS(DockingMinigame, minRelDistanceToComplete, minSecondsToComplete, dragFactor, paticlesDelay,
                  toolAnimator, targetParticles, audioFadeSpeedIn, audioFadeSpeedOut, audioLoop)

public:
    /// The surface that counts, of the group that fits the patient.
    Ref<Object> curPlane;
    /// Seconds and distance rubbed in the current stroke.
    float strokeTime = 0;
    float strokeDistance = 0;

    void OnItem(const Item& item, Vec3 screenPoint) override;
    /// The finger goes down or lifts: a new stroke begins from nothing.
    void SetDrag(bool drag);
    /// What both games do on entering a phase: the props show with the placement, the help hand waits for the
    /// rubbing, the step's experience flies from the plane at the removal, and the item is used up when it is done.
    void SetPhase(MinigamePhase newPhase) override;
    /// The loop that fades with the finger.
    AudioSource* Loop() const { return audioLoop.Get(); }
    /// The selected patient's certificate and class, as messages name them.
    static std::string PatientNames();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// The group that fits the patient, with its "plane", or a logged error (`kind` names the class) and a game that
    /// closes unplayed. Then the docking set-up follows.
    void SetUp(std::string_view kind, TherapyID therapy, bool teleported);
    /// The bubbles, tool or clip of the stroke so far, and the end once both thresholds are reached.
    virtual void OnStroke(float progress, bool complete) = 0;
    /// The finger went down or lifted.
    virtual void OnDragChanged() {}
    /// The frame of both games: placement and removal end once their clip no longer plays.
    void RubFrame(bool clipPlaying);
    /// The compatibility group of the patient, or none.
    const CompabilityObjects* Group() const;
    void SetTool(std::string_view flag, bool on) const;

private:
    void OnPointerDown(const PointerEvent& pointer, IClickable* clickable);
    void OnDrag(const PointerEvent& pointer, IClickable* clickable);
    void OnPointerUp(const PointerEvent& pointer, IClickable* clickable);
    /// Puts the tool where the finger touches the plane; false off the plane.
    bool ToolToPlane(Vec2 point);
    void FadeLoop();

    int group = -1;
};

} // namespace vetora
