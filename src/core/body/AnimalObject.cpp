/*
 * Keeps a marker's collider in step with the marker by way of the enable and disable callbacks,
 * which do nothing if no collider was found.
 */
#include "core/body/AnimalObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace vetora {

void AnimalObject::OnCreated() {
    // A collider that is already set keeps its present state.
    if (collider)
        return;
    collider = GetObject().Get<Collider>();
    if (collider)
        collider->SetEnabled(false);
}

void AnimalObject::OnEnabled() {
    if (collider)
        collider->SetEnabled(true);
}

void AnimalObject::OnDisabled() {
    if (collider)
        collider->SetEnabled(false);
}

} // namespace vetora
