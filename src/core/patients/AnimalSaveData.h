#pragma once

#include "core/patients/AnimalCertificate.h"

#include <string>

namespace vetora {

/// The record of a patient, kept in the record of the room it lies in.
struct AnimalSaveData {
    AnimalCertificate certificate = AnimalCertificate::undef;
    /// The older species id, read only to convert old records.
    std::string type;
    int variation = 0;

    VETORA_RECORD(AnimalSaveData, certificate, type, variation)
};

} // namespace vetora
