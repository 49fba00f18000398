#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kind of a treatment step. Those after `discharge` are the treatments proper.
VETORA_ENUM(TherapyType, undef, none, care, examination, wait, discharge, medication, ointment, weigh, wash, sample,
            patch, bandage, microscope, takeTemperature, injection, disinfection, pick, xray, suturation, spirometry,
            ultrasonic, cardiogram, COUNT);

} // namespace vetora
