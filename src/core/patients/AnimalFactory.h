#pragma once

#include "core/diseases/DiseaseMaterial.h"
#include "core/diseases/Symptom.h"
#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalFactorySaveData.h"
#include "core/patients/AnimalSpawnSet.h"
#include "core/patients/AnimalTypeInfo.h"
#include "core/session/IGlobal.h"
#include "core/session/IStoreConnectible.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vetora {

class AnimalData;
struct AnimalSaveData;
class Object;
namespace Photography {
enum class PhotoType : int;
}
using Photography::PhotoType;

/// Knows the species that the clinic treats and brings new patients in: once a second of game time it decides
/// whether one arrives, and which. It sells the species' certificates, and rebuilds patients from their records.
class AnimalFactory final : public IGlobal, public IStoreConnectible {
public:
    static constexpr std::size_t certificateCount = IndexOf(AnimalCertificate::COUNT);
    static constexpr std::size_t typeCount = IndexOf(AnimalType::COUNT);

    static inline Ref<AnimalFactory> instance;
    /// The product of the species last offered as a special guest.
    static inline std::string lastUnpurchasedStoreId;

    /// By certificate; none where there is no such species.
    std::array<const AnimalTypeInfo*, certificateCount> animalInfos{};

    // Saved singleton.
    void Init() override;
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    // Store participant.
    bool GetItemData(const std::string& id, int& current, int& max) override;
    bool OnPurchase(const std::string& id, int count, bool restore) override;
    Asset<Sprite> GetPurchaseIcon(const std::string& id) override;
    UnlockType OnUnlock(const std::string& id) override;
    void OnStoreClose() override {}
    std::vector<std::string> GetStoreIDs() override;

    /// A new patient without a record, else the one of the record. None, after an error, when the species, the look
    /// or a disease is missing.
    AnimalData* GenerateAnimal(AnimalCertificate certificate, int variation, AnimalSaveData* savedata);
    /// A new patient of a look drawn at random.
    AnimalData* GenerateAnimal(AnimalCertificate certificate);
    /// The species of the next patient; `undef` when there is none to choose.
    AnimalCertificate GetRandomAnimal();
    /// A reception is free and every patient has a box.
    bool IsAnimalSpawnPossible() const;
    /// There is a box for one more patient.
    bool IsInpatientPossible(AnimalCertificate certificate) const;
    /// Offers a species that is not bought, after one of its patients went home healed.
    void ShowUnpurchasedAnimal(AnimalCertificate certificate, int variation);
    /// The photo studio's answer: a portrait becomes its patient's icon, if the patient is still there.
    void OnPhotoDone(int id, PhotoType type, const Asset<Sprite>& sprite);

    bool IsAvailable(AnimalCertificate certificate) const;
    /// Entries available, and not.
    std::pair<int, int> CountCertificates() const;
    /// These three ask the factory of the scene; without one there is no species.
    static AnimalCertificate GetCertificateByID(const std::string& storeID);
    /// The certificate of a species id of an older record.
    static AnimalCertificate GetCertificateByType(AnimalType type);
    static std::string GetCertificateLocaID(AnimalCertificate certificate);
    /// Empty for a look that the species does not have.
    std::string GetVariationID(AnimalCertificate certificate, int variation) const;
    std::vector<Asset<Sprite>> GetVariationIcons(AnimalCertificate certificate) const;
    /// A new patient object for a preview, wearing the material of the symptom.
    static Object* GetStoreAnimalInstance(AnimalCertificate certificate, int variation, bool female, Symptom symptom);
    PulseInfo GetPulseInfo(AnimalCertificate certificate) const;
    float GetXRaySensorDown(AnimalCertificate certificate) const;
    float GetTreatmillSpeed(AnimalCertificate certificate) const;
    bool IsAllowedOutside(AnimalCertificate certificate) const;
    /// The material for a patient's symptoms; none, after an error, when the species has none that fits.
    Asset<Material> GetMaterial(AnimalCertificate certificate, int variation, bool female,
                                std::span<const Symptom> symptoms) const;
    Asset<Material> GetMaterial(AnimalCertificate certificate, int variation, bool female, Symptom symptom) const;
    int GetTotalAnimalCount(AnimalCertificate certificate) const;

    const AnimalFactorySaveData& Record() const { return savedata; }
    int NumMaleNames() const { return numMaleNames; }
    int NumFemaleNames() const { return numFemaleNames; }

    /// The catalogue, in any order.
    std::vector<AnimalTypeInfo> animalTypeInfos;
    /// The scripted first patients, in play and in a development run.
    std::vector<AnimalSpawnSet> firstAnimals;
    std::vector<AnimalSpawnSet> firstAnimalsEditor;
    /// In a development run, the species of every random patient: `none` for no patient, `undef` or `all` to draw.
    AnimalCertificate spawInEditorOnly = AnimalCertificate::undef;
    /// In a development run, every new patient is photographed for a postcard as well.
    bool postcardTest = false;
    /// A special guest comes after a series of patients whose length grows, from `Min` to `Max`, with the number of
    /// species in the lottery, from `AnimalsMin` to `AnimalsMax`.
    int purchasedAnimalsSeriesMin = 5;
    int purchasedAnimalsSeriesAnimalsMin = 2;
    int purchasedAnimalsSeriesMax = 15;
    int purchasedAnimalsSeriesAnimalsMax = 15;

    VETORA_FIELDS(IGlobal, animalTypeInfos, firstAnimals, firstAnimalsEditor, spawInEditorOnly, postcardTest,
                  purchasedAnimalsSeriesMin, purchasedAnimalsSeriesAnimalsMin, purchasedAnimalsSeriesMax,
                  purchasedAnimalsSeriesAnimalsMax)

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void CheckContent() const override;

    const AnimalTypeInfo* Find(AnimalCertificate certificate) const;
    void OnTimeStep(float dt);
    std::optional<DiseaseID> DrawDisease(const AnimalTypeInfo& info, bool female) const;
    Asset<Material> MaterialOf(AnimalCertificate certificate, int variation, bool female,
                               const DiseaseMaterial* material) const;

    std::map<std::string, AnimalTypeInfo*, std::less<>> storeDict;
    std::map<AnimalCertificate, AnimalTypeInfo*> certificateDict;
    AnimalFactorySaveData savedata;
    bool hasRecord = false;
    int numMaleNames = 0;
    int numFemaleNames = 0;
    std::span<const AnimalSpawnSet> currentFirstAnimals;
};

} // namespace vetora
