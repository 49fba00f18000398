#pragma once

#include "minigames/rub/RubbingMinigame.h"

namespace vetora {

/// Rubbing an ointment in: once the item is taken, the camera moves close to the place, the tube puts its cream there
/// (clip 0), one long enough stroke over the plane spreads it (clip 1, which the progress scrubs), and the tube goes
/// (clip 2). The item is used up once that is over.
class MinigameRub : public RubbingMinigame {
public:
    /// The clips' player of the group that fits the patient.
    Ref<ClipPlayer> curAnimation;

    void Init(TherapyID therapy, bool teleported) override;
    void OnCamAtTarget() override;
    /// Plays the tube's clips as well.
    void SetPhase(MinigamePhase newPhase) override;
    /// The gesture clip, the bar and the step sounds.
    void SetProgress(float progress);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnStroke(float progress, bool complete) override;

private:
    /// Every group has its plane on the props' layer and a player with the three clips.
    void CheckContent() const override;
};

} // namespace vetora
