#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a patient shows of its disease: a need, an animation, a skin texture, an extra mesh, or what a device finds.
VETORA_ENUM(Symptom, none, thirsty, hungry, anorectic, animation_abdominal, animation_hurt, animation_flu, underweight,
            overweight, texture_laceration_fore, texture_suturation_fore_1, texture_suturation_fore_2,
            texture_suturation_fore_3, texture_laceration_hind, texture_suturation_hind_1, texture_suturation_hind_2,
            texture_suturation_hind_3, mesh_bandage_fore, mesh_bandage_hind, mesh_tick_back, animation_itch,
            animation_poison, animation_circulatory, animation_cough, animation_breathlessness, texture_erythema,
            texture_scurf, texture_pimple, texture_rash, texture_burn, mesh_fleas, mesh_lump, ultrasonic_pregnant,
            ultrasonic_gastritis_bad, ultrasonic_gastritis_good, ultrasonic_heart_bad, ultrasonic_heart_good,
            ultrasonic_torn_muscle_bad, ultrasonic_torn_muscle_good, xray_fracture_fore, spirometry_pneumonia, unused_1,
            cardio_sensor, cardiogram_bad, texture_bruise_leg, xray_foreignobject_swallowed_1, mesh_foreignobject_thorn,
            texture_puncture_leg, texture_wound_leg, texture_bruise_back, texture_wound_back, xray_pneumonia,
            xray_fracture_hind, mesh_drool, mesh_snot, mesh_cast_fore, mesh_cast_hind, patch_back, patch_bloodsample,
            patch_injektion, patch_fore, patch_hind, patch_thorn, COUNT);

} // namespace vetora
