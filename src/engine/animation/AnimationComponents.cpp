/*
 * Adds three component types under their text names and two asset kinds, all to the one registry
 * that the caller passes in.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Machine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator");
    registry.Add<ClipPlayer>("ClipPlayer");
    registry.Add<TweenRunner>("TweenRunner");
    registry.AddAssetKind<Clip>();
    registry.AddAssetKind<Machine>();
}

} // namespace vetora
