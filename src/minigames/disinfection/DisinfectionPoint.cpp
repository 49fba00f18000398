/*
 * Check marks the spot as hit when its own collider is touched and disables that collider, so one
 * spot counts once.
 */
#include "minigames/disinfection/DisinfectionPoint.h"

#include "engine/scene/Object.h"

namespace vetora {

void DisinfectionPoint::Reset() {
    // Check needs the collider found here; without one it matches nothing.
    if (!collider)
        collider = GetObject().Get<Collider>();
    if (collider)
        collider->SetEnabled(true);
    if (spot)
        spot->SetActive(false);
}

bool DisinfectionPoint::Check(const Collider* touched) {
    if (!touched || touched != collider.Get())
        return false;
    collider->SetEnabled(false);
    if (pointAnimation)
        pointAnimation->Play();
    if (spot)
        spot->SetActive(true);
    hit = true;
    return true;
}

void DisinfectionPoint::Remove() {
    if (pointAnimation)
        pointAnimation->Play(removeAnimation);
}

} // namespace vetora
