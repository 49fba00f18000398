#pragma once

#include <string>

namespace vetora {

class AnimalData;

/// The localised names that the report's rows give a patient.
struct PatientNames {
    /// Of the patient's look of its species; empty when the catalogue does not know it.
    static std::string Variation(const AnimalData& patient);
    /// Of its disease; empty for one that is not defined.
    static std::string Disease(const AnimalData& patient);
};

} // namespace vetora
