/*
 * Records the button's state and shows the matching look; states other than normal and pressed,
 * undef included, show the deactivated one.
 */
#include "minigames/Button3D.h"

#include "platform/toolkit/Helper.h"

namespace vetora {

void Button3D::SetState(Button3DState newState) {
    state = newState;
    Tools::Helper::TrySetActive(objNormal, newState == Button3DState::normal);
    Tools::Helper::TrySetActive(objPressed, newState == Button3DState::pressed);
    Tools::Helper::TrySetActive(objDeactivated,
                                newState != Button3DState::normal && newState != Button3DState::pressed);
}

} // namespace vetora
