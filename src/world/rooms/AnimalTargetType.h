/*
 * Names the kinds of point patients walk to.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

// Furniture::GetRandomAnimalTarget tests the range from sleep to idle, so the order matters.
VETORA_ENUM(AnimalTargetType, undef, std, outside, sleep, food, drink, idle, flap_inside, flap_outside, ultrasonic,
            cardiogram, weigh, spirometry);

} // namespace vetora
