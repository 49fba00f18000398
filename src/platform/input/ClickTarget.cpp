/*
 * Lets a tap select this target only if the game permits its type; a refused tap returns false
 * before the base changes the selection or moves the camera.
 */
#include "platform/input/ClickTarget.h"

#include "core/session/Game.h"

namespace vetora {

bool ClickTarget::OnClick(IClickable* clickable) {
    return Game::IsClickTargetAllowed(clickTargetType) && IClickTarget::OnClick(clickable);
}

} // namespace vetora
