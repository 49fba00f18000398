#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What an item is for. Records and quests store the names, so they never change.
VETORA_ENUM(ItemType, none, water, food, clean, stamp, treat, ointment, antibiotic, shampoo, anthelmintic, vitamine,
            patch, germicide, vaccine, tweezers, injection, syringe, thread, laxative, tonguedepressor, stethoscope,
            antacid, heartmedicine, painkiller, antiallergics, mucokinetics, bandage, thermometer, magnifier, cast,
            skinsampler, ointment_cool, ointment_pain, scissors);

} // namespace vetora
