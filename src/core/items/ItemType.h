#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kinds of item. Records store them by name.
VETORA_ENUM(ItemType, none, water, food, clean, stamp, treat, ointment, antibiotic, shampoo, anthelmintic, vitamine,
            patch, germicide, vaccine, tweezers, injection, syringe, thread, laxative, tonguedepressor, stethoscope,
            antacid, heartmedicine, painkiller, antiallergics, mucokinetics, bandage, thermometer, magnifier, cast,
            skinsampler, ointment_cool, ointment_pain, scissors);

} // namespace vetora
