#pragma once

#include "core/diseases/Symptom.h"
#include "core/species/AnimalCertificate.h"

#include <string>

namespace vetora {

class Object;

/// The species catalogue. Until it exists it knows no species and makes no animals.
class AnimalFactory {
public:
    static AnimalCertificate GetCertificateByID(const std::string& /*storeId*/) { return AnimalCertificate::undef; }
    static std::string GetCertificateLocaID(AnimalCertificate certificate) { return "ANIMAL_" + NameOf(certificate); }
    static Object* GetStoreAnimalInstance(AnimalCertificate /*certificate*/, int /*variation*/, bool /*purchased*/,
                                          Symptom /*symptom*/) {
        return nullptr;
    }
};

} // namespace vetora
