#pragma once

#include "core/diseases/Symptom.h"
#include "core/patients/AnimalCertificate.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace vetora {

/// One species of the catalogue.
struct AnimalTypeInfo {
    AnimalCertificate certificate = AnimalCertificate::undef;
    /// Free, or bought.
    bool available = false;
};

/// Knows the species that the clinic treats and brings new patients in.
class AnimalFactory final : public Component {
public:
    static inline Ref<AnimalFactory> instance;

    /// The species last offered as a preview.
    static inline std::string lastUnpurchasedStoreId;

    /// By certificate; none where there is no such species.
    std::array<const AnimalTypeInfo*, IndexOf(AnimalCertificate::COUNT)> animalInfos{};

    // Until the catalogue exists, no store id names a species and no animal is made.
    static AnimalCertificate GetCertificateByID(const std::string& /*storeId*/) { return AnimalCertificate::undef; }
    static std::string GetCertificateLocaID(AnimalCertificate certificate) { return "ANIMAL_" + NameOf(certificate); }
    static Object* GetStoreAnimalInstance(AnimalCertificate /*certificate*/, int /*variation*/, bool /*purchased*/,
                                          Symptom /*symptom*/) {
        return nullptr;
    }

private:
    void OnCreated() override { instance = this; }
};

} // namespace vetora
