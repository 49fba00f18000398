#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/components/AnimalStatusIcon.h"
#include "ui/components/AnimationIndicator.h"
#include "ui/components/AutoFadeOut.h"
#include "ui/components/ButtonTweenAnimator.h"
#include "ui/components/EditorQuality.h"
#include "ui/components/Party.h"
#include "ui/components/PlaySoundOnEnter.h"
#include "ui/components/RewardedVideoButton.h"
#include "ui/ingame/GlobalIndicators.h"

namespace vetora {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<AnimalStatusIcon>("AnimalStatusIcon");
    registry.Add<AnimationIndicator>("AnimationIndicator");
    registry.Add<AutoFadeOut>("AutoFadeOut");
    registry.Add<Billboard>("Billboard");
    registry.Add<ButtonTweenAnimator>("ButtonTweenAnimator");
    registry.Add<EditorQuality>("EditorQuality");
    registry.Add<GlobalIndicators>("GlobalIndicators");
    registry.Add<Party>("Party");
    registry.AddBehaviour<PlaySoundOnEnter>("PlaySoundOnEnter");
    registry.Add<RewardedVideoButton>("RewardedVideoButton");
}

} // namespace vetora
