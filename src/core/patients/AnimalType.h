#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The species as older records name it; only read to convert them.
VETORA_ENUM(AnimalType, undef, none, all, labrador, polar_bear, panda, raccoon, redfox, wolf, cat, ocelot, sloth, koala,
            blackbear, arcticfox, blackfox, alpaca, llama, rendeer, antelope, katta, liontamarin, squirrelmonkey, sheep,
            mustang, hanovarian, andalusian, unicorn_silver, unicorn_black, unicorn_pink, unicorn_rainbow, poodle, pig,
            COUNT);

} // namespace vetora
