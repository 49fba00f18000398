/*
 * Adds the lawn's two component types and the two LawnTour methods that content can call by name.
 */
#include "app/Components.h"
#include "app/lawn/LawnSight.h"
#include "app/lawn/LawnTour.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterLawnComponents(ComponentRegistry& registry) {
    registry.Add<LawnSight>("LawnSight");
    registry.Add<LawnTour>("LawnTour");
    registry.AddAction("Circle", &LawnTour::Circle);
    registry.AddAction("Roam", &LawnTour::Roam);
}

} // namespace vetora
