#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// One item of the catalogue, its key. `none` is no item at all, such as an empty bowl. Records store the names.
VETORA_ENUM(ItemVariation, undef, none, water_std, food_std, clean_std, stamp_std, treat_std, ointment_heal_std,
            antibiotic_std, shampoo_std, anthelmintic_std, vitamine_std, patch_std, germicide_std, vaccine_std,
            tweezers_std, injection_std, syringe_std, thread_std, laxative_std, tonguedepressor_std, stethoscope_std,
            food_meat, food_cereals, food_fish, food_plants, scissors_std, food_fruits, antacid_std, heartmedicine_std,
            painkiller_std, antiallergics_std, mucokinetics_std, bandage_std, thermometer_std, magnifier_std, cast_std,
            skinsampler_std, ointment_cool_std, ointment_pain_std, treat_01, treat_02, food_insects);

} // namespace vetora
