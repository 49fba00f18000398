#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// A species as the player owns it. Records store it by name.
VETORA_ENUM(AnimalCertificate, undef, none, all, labrador, bear, fox, raccoon, wolf, cat, ocelot, sloth, koala, alpaca,
            llama, katta, liontamarin, squirrelmonkey, sheep, horse, unicorn, poodle, pig, COUNT);

} // namespace vetora
