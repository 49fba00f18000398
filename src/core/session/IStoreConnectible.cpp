/*
 * Unregisters a dying receiver by its address, when its derived part is already gone.
 */
#include "core/session/IStoreConnectible.h"

#include "core/session/Game.h"

namespace vetora {

IStoreConnectible::~IStoreConnectible() {
    Game::RemoveStoreConnectible(this);
}

} // namespace vetora
