#pragma once

#include "core/diseases/Symptom.h"
#include "engine/animation/Clip.h"
#include "minigames/rub/RubbingMinigame.h"
#include "minigames/wash/BubblePosition.h"

#include <vector>

namespace vetora {

/// Washing: rubbed like an ointment, but the stroke raises foam bubbles on the patient in step with its progress.
/// Once it is complete the bubbles go, a finishing effect plays and the symptoms it washed off disappear.
class MinigameWash : public RubbingMinigame {
public:
    /// Plays the placement and finishing effects.
    Ref<ClipPlayer> fxAnimation;
    /// Both optional.
    Asset<vetora::Clip> clipPlacement;
    Asset<vetora::Clip> clipFinish;
    /// Hidden on the patient once the washing is complete.
    std::vector<Symptom> hideSymptomsOnFinish;

    VETORA_FIELDS(RubbingMinigame, fxAnimation, clipPlacement, clipFinish, hideSymptomsOnFinish)

public:
    /// The bubbles of the group that fits the patient, by name.
    std::vector<Ref<BubblePosition>> curBubbles;
    /// Shown in this stroke, from the front of the list.
    int activeBubbles = 0;

    void Init(TherapyID therapy, bool teleported) override;
    void OnCamAtTarget() override;
    /// Plays the effects and lets the bubbles go as well.
    void SetPhase(MinigamePhase newPhase) override;
    /// Bubbles up to the share, the bar and the step sounds.
    void SetProgress(float progress);

protected:
    void OnFrame() override;
    void OnStroke(float progress, bool complete) override;
    void OnDragChanged() override { activeBubbles = 0; }

private:
    /// Every group has its plane on the props' layer and bubbles that can appear.
    void CheckContent() const override;
    bool FxPlaying() const { return fxAnimation && fxAnimation->IsPlaying(); }
    void PlayFx(const Asset<vetora::Clip>& clip) const;
};

} // namespace vetora
