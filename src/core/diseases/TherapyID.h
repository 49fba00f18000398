#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The steps of a treatment. Records store them by name, so the names never change.
VETORA_ENUM(TherapyID, undef, stroke, giveFood, giveWater, cleanBox, giveTreat, examination, wait_short, wait_standard,
            wait_long, UNUSED, medication_Anthelmintic, medication_Antibiotic, medication_Vitamine, medication_Laxative,
            medication_Antacid, medication_HeartMedicine, medication_Painkiller, medication_Antiallergics,
            medication_Mucokinetics, ointment_back, weigh, wash, lab_bloodSample, lab_skinSample, patch_back,
            bandage_fore, bandage_hind, takeTemperature, vaccination, disinfection_fore, disinfection_hind, xray,
            ointment_fore, removeBandage_fore, removeBandage_hind, suturation_fore, suturation_hind, ultrasonic,
            disinfection_back, ointment_hind, discharge, cardiogram, spirometry, lab_microscope, pickTick_back,
            pickThorn_fore, pickSting_back, cast_fore, cast_hind, patch_fore, patch_hind, pickThorn_hind,
            patch_injection_back, patch_bloodsample, ointment_cool_back, ointment_cool_fore, ointment_cool_hind,
            ointment_pain_back, ointment_pain_fore, ointment_pain_hind, TEST, COUNT);

} // namespace vetora
