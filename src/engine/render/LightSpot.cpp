/*
 * Keeps the enabled spots in a roster and takes its last entry as the current one, or null when it
 * is empty.
 */
#include "engine/render/LightSpot.h"

#include "engine/scene/Roster.h"

namespace vetora {

const LightSpot* LightSpot::Current() {
    return Roster<LightSpot>::All().empty() ? nullptr : Roster<LightSpot>::All().back();
}

void LightSpot::OnEnabled() {
    Roster<LightSpot>::Add(this);
}

void LightSpot::OnDisabled() {
    Roster<LightSpot>::Remove(this);
}

} // namespace vetora
