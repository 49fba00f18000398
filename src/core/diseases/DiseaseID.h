#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The diseases. Records store the names, so they never change; the prefix groups them: P preventive, D skin,
/// G stomach and gut, C heart, I infection, H hurt.
VETORA_ENUM(DiseaseID, undef, none, dummy_std, dummy_hurt, dummy_sick, P_vaccination, P_anthelmintic, P_pollenallergy,
            D_tick_back, D_borreliosis, D_hairmite, D_dermatophyte, D_flea, D_acne, D_skinrash, D_dandruff,
            D_trichodectidae, D_eczema, G_intestinalparasite, G_gastroenteritis, G_foreignobject_swallowed, G_heartburn,
            G_flatulence, G_foodallergy, G_gastritis, G_salmonella, G_constipation, UNUSED_C_sunstroke, C_heartdisease,
            I_chill, I_flu, UNUSED_I_adenopharyngitis, I_pneumonia, I_bronchitis, I_sepsis, H_wound_fore, H_wound_hind,
            H_wound_back, H_laceration_fore, H_laceration_hind, H_fracture_fore, H_fracture_hind, H_bruise_fore,
            H_bruise_hind, H_bruise_back, H_tornmuscle_fore, H_tornmuscle_hind, UNUSED_H_sunburn, H_burn_fore,
            H_mosquitobite, UNUSED_H_beesting, H_foreignobject_wound_fore, H_foreignobject_wound_hind, UNUSED_P_xray,
            UNUSED_P_ultrasonic, P_cardiogram, P_spirometry, P_weight, P_bloodtest, P_allergytest, TEST, COUNT);

} // namespace vetora
