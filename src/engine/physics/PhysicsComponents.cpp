/*
 * Ties each physics component type to the name it has in the registry; a new collider type needs
 * its line here too.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/Trigger.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<SphereCollider>("SphereCollider");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<QuadCollider>("QuadCollider");
    registry.Add<Trigger>("Trigger");
}

} // namespace vetora
