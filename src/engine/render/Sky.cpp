/*
 * Picks the sky in force from a roster that skies join and leave as they are enabled and disabled.
 */
#include "engine/render/Sky.h"

#include "engine/scene/Roster.h"

namespace vetora {

const Sky& Sky::Current() {
    // Built on the first call and not added to the roster.
    static const Sky sunnyDay;
    return Roster<Sky>::All().empty() ? sunnyDay : *Roster<Sky>::All().back();
}

void Sky::CheckContent() const {
    if (haze.y <= haze.x)
        throw std::runtime_error("the haze must end farther away than it begins");
    if (sun.y <= 0)
        throw std::runtime_error("the sun must stand above the horizon");
}

void Sky::OnEnabled() {
    Roster<Sky>::Add(this);
}

void Sky::OnDisabled() {
    Roster<Sky>::Remove(this);
}

} // namespace vetora
