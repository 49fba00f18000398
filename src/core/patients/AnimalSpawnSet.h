#pragma once

#include "core/patients/AnimalCertificate.h"
#include "engine/base/Fields.h"

namespace vetora {

enum class DiseaseID : int;

/// One scripted patient of the first ones.
struct AnimalSpawnSet {
    AnimalCertificate certificate = AnimalCertificate::undef;
    DiseaseID disease{};
    int variation = 0;

    VETORA_RECORD(AnimalSpawnSet, certificate, disease, variation)
};

} // namespace vetora
