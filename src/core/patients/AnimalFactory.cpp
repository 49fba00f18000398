#include "core/patients/AnimalFactory.h"

#include "core/balancing/Balancing.h"
#include "core/diseases/DiseaseMaterialManager.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalSaveData.h"
#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/quests/QuestSystem.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace vetora {

using Photography::PhotoStudio;
using Photography::PhotoType;

namespace {

/// The name search gives up here.
constexpr int mostNames = 9998;
/// Where a new patient waits until a room takes it.
constexpr Vec3 arrivalPosition{0, 0, 20};
/// Seconds between two arrival checks.
constexpr float checkInterval = 1;

bool IsAnimalInRange(int certificate) {
    return certificate >= 0 && certificate < static_cast<int>(AnimalFactory::certificateCount);
}

int CountNames(std::string_view prefix) {
    for (int k = 1; k <= mostNames; ++k)
        if (!LocaManager::Exists(std::string(prefix) + std::to_string(k)))
            return k - 1;
    return 0;
}

/// The one who came last wins ties only with a higher priority.
bool IsBetterGuest(const AnimalTypeInfo& candidate, int count, const AnimalTypeInfo& best, int bestCount) {
    return count < bestCount || (candidate.priorityUnpurchased > best.priorityUnpurchased && count <= bestCount);
}

} // namespace

void AnimalFactory::OnCreated() {
    instance = this;
    Game::AddStoreConnectible(this);
    for (AnimalTypeInfo& info : animalTypeInfos) {
        if (!IsAnimalInRange(static_cast<int>(info.certificate)) || certificateDict.contains(info.certificate)) {
            Log::Error("AnimalFactory.Awake - type already set: {}", NameOf(info.certificate));
            continue;
        }
        certificateDict[info.certificate] = &info;
        storeDict.try_emplace(info.storeID, &info);
        animalInfos.at(IndexOf(info.certificate)) = &info;
    }
    Timer::onUpdate.Join(this, &AnimalFactory::OnTimeStep);
}

void AnimalFactory::OnStarted() {
    if (Game::editorMode)
        for (const AnimalTypeInfo& info : animalTypeInfos)
            for (const DiseaseID disease : info.diseases)
                if (!Diseases::GetDisease(disease))
                    Log::Error("AnimalFactory - disease {} in animal {} not found!", NameOf(disease),
                               NameOf(info.certificate));
    const bool scripted = Game::editorMode && !firstAnimalsEditor.empty();
    currentFirstAnimals = scripted ? firstAnimalsEditor : firstAnimals;
}

void AnimalFactory::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void AnimalFactory::CheckContent() const {
    std::set<AnimalCertificate> certificates;
    std::set<std::string> storeIDs;
    std::set<AnimalClass> families;
    for (const AnimalTypeInfo& info : animalTypeInfos) {
        const std::string name = NameOf(info.certificate);
        if (info.certificate <= AnimalCertificate::all || info.certificate >= AnimalCertificate::COUNT)
            throw std::runtime_error("the species " + name + " is no certificate of a species");
        if (!certificates.insert(info.certificate).second)
            throw std::runtime_error("the species " + name + " is in the catalogue twice");
        if (!storeIDs.insert(info.storeID).second)
            throw std::runtime_error("the store id " + info.storeID + " of " + name + " is taken");
        if (!info.storeID.starts_with("certificate_"))
            throw std::runtime_error("the store id of " + name + " does not start with certificate_");
        if (info.family <= AnimalClass::all || info.family >= AnimalClass::COUNT)
            throw std::runtime_error("the species " + name + " has no family");
        if (info.variations.empty())
            throw std::runtime_error("the species " + name + " has no look");
        if (info.ageMin < 0 || info.ageMax < info.ageMin)
            throw std::runtime_error("the ages of " + name + " are no range");
        if (info.diseases.empty())
            throw std::runtime_error("the species " + name + " has no disease");
        if (info.randValue <= 0)
            throw std::runtime_error("the species " + name + " can never be drawn");
        for (const AnimalVariationInfo& variation : info.variations)
            if (variation.id.empty() || !variation.prefabMale || !variation.prefabFemale || variation.feeding.empty())
                throw std::runtime_error("a look of " + name + " lacks its id, a template or its diet");
        families.insert(info.family);
    }
    for (const AnimalSpawnSet& first : firstAnimals)
        if (!certificates.contains(first.certificate))
            throw std::runtime_error("a first patient is a " + NameOf(first.certificate) +
                                     ", which is not in the catalogue");
    if (std::ranges::none_of(animalTypeInfos, &AnimalTypeInfo::free) && !animalTypeInfos.empty())
        throw std::runtime_error("a new game has no free species");
}

void AnimalFactory::Init() {
    numFemaleNames = CountNames("NAME_FEMALE_");
    numMaleNames = CountNames("NAME_MALE_");
}

const AnimalTypeInfo* AnimalFactory::Find(AnimalCertificate certificate) const {
    return IsAnimalInRange(static_cast<int>(certificate)) ? animalInfos.at(IndexOf(certificate)) : nullptr;
}

// Saving

void AnimalFactory::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(data, [this](const std::string& text) {
        AnimalFactorySaveData record = FromXml<AnimalFactorySaveData>(text);
        if (record.animalCertificateCount.size() < certificateCount)
            record.animalCertificateCount.resize(certificateCount);
        if (record.version < 1) {
            if (record.animalTypeCount.size() < typeCount)
                record.animalTypeCount.resize(typeCount);
            record.animalCertificateCount.assign(certificateCount, 0);
            for (const AnimalType type : EnumValues<AnimalType>()) {
                int& count = record.animalCertificateCount.at(IndexOf(GetCertificateByType(type)));
                count = AddClamped(count, record.animalTypeCount.at(IndexOf(type)));
            }
            record.version = 1;
        }
        // The game writes only finite times; any other would keep the next patient away for good.
        for (float* time : {&record.timeNextCheck, &record.timeNextAnimal})
            if (!std::isfinite(*time))
                *time = 0;
        savedata = std::move(record);
    });
    hasRecord = true;
    for (auto& entry : certificateDict) {
        AnimalTypeInfo& info = *entry.second;
        info.available = info.free || std::ranges::any_of(savedata.purchased, [&info](const std::string& id) {
                             return id == info.storeID || std::ranges::find(info.oldIDs, id) != info.oldIDs.end();
                         });
    }
}

std::string AnimalFactory::GetSaveData() {
    savedata.purchased.clear();
    for (const AnimalTypeInfo* info : animalInfos)
        if (info && info->available)
            savedata.purchased.push_back(info->storeID);
    return WriteSaveData([this] { return ToXml(savedata); });
}

void AnimalFactory::InitSaveGame() {
    savedata = AnimalFactorySaveData();
    hasRecord = true;
}

AnimalCertificate AnimalFactory::GetCertificateByType(AnimalType type) {
    using enum AnimalType;
    switch (type) {
    case none: return AnimalCertificate::none;
    case all: return AnimalCertificate::all;
    case labrador: return AnimalCertificate::labrador;
    case polar_bear:
    case panda:
    case blackbear: return AnimalCertificate::bear;
    case raccoon: return AnimalCertificate::raccoon;
    case redfox:
    case arcticfox:
    case blackfox: return AnimalCertificate::fox;
    case wolf: return AnimalCertificate::wolf;
    case cat: return AnimalCertificate::cat;
    case ocelot: return AnimalCertificate::ocelot;
    case sloth: return AnimalCertificate::sloth;
    case koala: return AnimalCertificate::koala;
    case alpaca: return AnimalCertificate::alpaca;
    case llama: return AnimalCertificate::llama;
    case katta: return AnimalCertificate::katta;
    case liontamarin: return AnimalCertificate::liontamarin;
    case squirrelmonkey: return AnimalCertificate::squirrelmonkey;
    case sheep: return AnimalCertificate::sheep;
    case mustang:
    case hanovarian:
    case andalusian: return AnimalCertificate::horse;
    case unicorn_silver:
    case unicorn_black:
    case unicorn_pink:
    case unicorn_rainbow: return AnimalCertificate::unicorn;
    case COUNT: return AnimalCertificate::COUNT;
    default: return AnimalCertificate::undef;
    }
}

// Arrivals

void AnimalFactory::OnTimeStep(float dt) {
    if (!hasRecord || UIManager::backToStart)
        return;
    savedata.timeNextCheck += dt;
    if (savedata.timeNextCheck < checkInterval)
        return;
    savedata.timeNextAnimal += savedata.timeNextCheck;
    savedata.timeNextCheck = 0;
    const int generated = savedata.animalCertificateCount.at(IndexOf(AnimalCertificate::all));
    const float interval = generated == 0 ? Balancing::TimeFirstAnimal() : Facility::GetNextAnimalTime();
    // Not finite without a bought box: then no patient comes after the first.
    if (!(savedata.timeNextAnimal >= interval) || !IsAnimalSpawnPossible())
        return;
    if (generated < static_cast<int>(currentFirstAnimals.size())) {
        const AnimalSpawnSet& first = currentFirstAnimals[static_cast<std::size_t>(generated)];
        GenerateAnimal(first.certificate, first.variation, nullptr);
    } else if (Game::editorMode && spawInEditorOnly != AnimalCertificate::undef &&
               spawInEditorOnly != AnimalCertificate::all) {
        if (spawInEditorOnly != AnimalCertificate::none)
            GenerateAnimal(spawInEditorOnly);
    } else {
        GenerateAnimal(GetRandomAnimal());
    }
    savedata.timeNextAnimal = 0;
}

bool AnimalFactory::IsAnimalSpawnPossible() const {
    return Facility::FindFirstRoomOfType(RoomType::reception, AnimalClass::undef, RoomSearchParameter::onlyEmpty,
                                         false) != nullptr &&
           !Facility::HasAnimalWithoutBox();
}

bool AnimalFactory::IsInpatientPossible(AnimalCertificate /*certificate*/) const {
    return static_cast<int>(Facility::GetAllAnimals(false).size()) <
               (Facility::instance ? Facility::instance->CountRooms(RoomType::box, 1) : 0) &&
           Facility::FindAnimalInBox(nullptr) == nullptr;
}

AnimalCertificate AnimalFactory::GetRandomAnimal() {
    std::vector<const AnimalTypeInfo*> lottery;
    float totalWeight = 0;
    const AnimalTypeInfo* guest = nullptr;
    const auto countOf = [this](const AnimalTypeInfo& info) { return GetTotalAnimalCount(info.certificate); };
    for (const AnimalTypeInfo* info : animalInfos) {
        if (!info)
            continue;
        if (IsAvailable(info->certificate)) {
            if (countOf(*info) < 1)
                return info->certificate;
            lottery.push_back(info);
            totalWeight += info->randValue;
        } else if (info->priorityUnpurchased >= 1 &&
                   (!guest || IsBetterGuest(*info, countOf(*info), *guest, countOf(*guest)))) {
            guest = info;
        }
    }
    if (guest) {
        const auto min = static_cast<float>(purchasedAnimalsSeriesMin);
        const auto max = static_cast<float>(purchasedAnimalsSeriesMax);
        const auto span = static_cast<float>(purchasedAnimalsSeriesAnimalsMax - purchasedAnimalsSeriesAnimalsMin);
        const float threshold = std::clamp(
            min + (max - min) / span *
                      static_cast<float>(static_cast<int>(lottery.size()) - purchasedAnimalsSeriesAnimalsMin),
            std::min(min, max), std::max(min, max));
        if (threshold <= static_cast<float>(savedata.purchasedAnimalsSeries))
            return guest->certificate;
    }
    float draw = Random::Range(0.F, totalWeight);
    for (const AnimalTypeInfo* info : lottery) {
        draw -= info->randValue;
        if (draw <= 0)
            return info->certificate;
    }
    if (!lottery.empty())
        return lottery.back()->certificate;
    Log::Error("AnimalFactory.GetRandomAnimalType: no type possible");
    return AnimalCertificate::undef;
}

AnimalData* AnimalFactory::GenerateAnimal(AnimalCertificate certificate) {
    const AnimalTypeInfo* info = Find(certificate);
    if (!info) {
        Log::Error("AnimalFactory.GenerateAnimal: missing animal info {}", NameOf(certificate));
        return nullptr;
    }
    return GenerateAnimal(certificate, Random::Range(0, static_cast<int>(info->variations.size())), nullptr);
}

std::optional<DiseaseID> AnimalFactory::DrawDisease(const AnimalTypeInfo& info, bool female) const {
    const bool inpatientPossible = IsInpatientPossible(info.certificate);
    const bool available = IsAvailable(info.certificate);
    std::vector<std::size_t> draws;
    for (std::size_t i = 0; i < info.diseases.size(); ++i) {
        const DiseaseInfo* disease = Diseases::GetDisease(info.diseases[i]);
        if (!disease || disease->disabled || !(female ? disease->female : disease->male))
            continue;
        if (disease->inpatient && !(inpatientPossible && available))
            continue;
        if (!available && !Facility::AllRoomsAvailable(disease->GetRequiredRooms(), info.family))
            continue;
        draws.insert(draws.end(), static_cast<std::size_t>(std::max(disease->randFactor, 0)), i);
    }
    if (draws.empty())
        return std::nullopt;
    const DiseaseID chosen =
        info.diseases[draws[static_cast<std::size_t>(Random::Range(0, static_cast<int>(draws.size())))]];
    return Diseases::GetDisease(chosen) ? std::optional(chosen) : std::nullopt;
}

AnimalData* AnimalFactory::GenerateAnimal(AnimalCertificate certificate, int variation, AnimalSaveData* savedataIn) {
    const AnimalTypeInfo* info = Find(certificate);
    if (!info) {
        Log::Error("AnimalFactory.GenerateAnimal: missing animal info {}", NameOf(certificate));
        return nullptr;
    }
    // A saved look out of range is as missing as one asked for.
    if (variation < 0 || variation >= static_cast<int>(info->variations.size())) {
        Log::Error("AnimalFactory.GenerateAnimal - variation index out of range: AnimalTypeInfo {}", variation);
        return nullptr;
    }
    const AnimalVariationInfo& look = info->variations[static_cast<std::size_t>(variation)];
    const bool rebuilt = savedataIn != nullptr;
    AnimalSaveData fresh;
    AnimalSaveData& record = rebuilt ? *savedataIn : fresh;
    if (!rebuilt)
        record.female = Random::Range(0, 2) == 0;

    // Everything that can fail comes before the object is made, so that a failure leaves nothing behind.
    if (!rebuilt) {
        record.id = savedata.animalCertificateCount.at(IndexOf(AnimalCertificate::all));
        record.certificate = certificate;
        record.family = info->family;
        record.variation = variation;
        const int names = record.female ? numFemaleNames : numMaleNames;
        record.name = LocaManager::GetString((record.female ? "NAME_FEMALE_" : "NAME_MALE_") +
                                             std::to_string(Random::Range(1, names + 1)));
        record.age = Random::Range(info->ageMin, info->ageMax);
        std::optional<DiseaseID> disease;
        if (record.id < static_cast<int>(currentFirstAnimals.size()))
            disease = currentFirstAnimals[static_cast<std::size_t>(record.id)].disease;
        else
            disease = DrawDisease(*info, record.female);
        if (!disease || !Diseases::GetDisease(*disease)) {
            Log::Error("AnimalFactory.GenerateAnimal - no disease found for AnimalTypeInfo {}", variation);
            return nullptr;
        }
        record.fresh = true;
        record.disease = *disease;
        record.diseasePhase = 0;
        Log::Info("AnimalFactory.GenerateAnimal: {} - {}", NameOf(certificate), NameOf(record.disease));
        for (const AnimalCertificate counted : {AnimalCertificate::all, certificate}) {
            int& count = savedata.animalCertificateCount.at(IndexOf(counted));
            count = AddClamped(count, 1);
        }
        savedata.purchasedAnimalsSeries = IsAvailable(certificate) ? AddClamped(savedata.purchasedAnimalsSeries, 1) : 0;
    }

    const Asset<Template>& prefab = record.female ? look.prefabFemale : look.prefabMale;
    AnimalData* animal = Instantiater::Instantiate<AnimalData>(*prefab, nullptr, true);
    if (!animal) {
        Log::Error("AnimalFactory.GenerateAnimal: the template {} is no patient", prefab.Name());
        return nullptr;
    }
    Object& object = animal->GetObject();
    object.SetPosition(arrivalPosition);
    // Named after the template itself, without its folder, so that a path can find the patient.
    const std::string_view templateName = std::string_view(prefab.Name()).substr(prefab.Name().rfind('/') + 1);
    object.SetName(std::string(templateName) + "_" + NameOf(record.disease));
    animal->Init();
    animal->certificate = certificate;

    // A guest admitted for diamonds or a video stays paid for.
    record.purchased = (rebuilt && record.purchased) || IsAvailable(certificate);
    animal->SetSaveData(record, look.feeding);
    animal->icon = look.icon;

    Asset<Sprite> portrait;
    if (rebuilt)
        portrait = PhotoStudio::LoadPhoto(record.id, PhotoType::portrait);
    if (portrait) {
        animal->icon = portrait;
    } else {
        if (PhotoStudio::instance)
            PhotoStudio::instance->MakePhoto(
                record.id, &animal->GetPhotoClone(), PhotoType::portrait,
                [](int id, PhotoType type, const Asset<Sprite>& sprite) {
                    if (instance)
                        instance->OnPhotoDone(id, type, sprite);
                },
                -1);
        if (Game::editorMode && postcardTest)
            if (PhotoStudio::instance)
                PhotoStudio::instance->MakePhoto(record.id, &animal->GetPhotoClone(), PhotoType::postcard, {}, -1);
    }

    if (Room* room = animal->currentRoom.Get()) {
        room->SetAnimal(animal, true);
    }
    if (rebuilt)
        return animal;
    if (!animal->currentRoom) {
        if (Room* reception =
                Facility::FindFirstRoomOfType(RoomType::reception, info->family, RoomSearchParameter::onlyEmpty, true))
            reception->SetAnimal(animal, true);
    }
    QuestSystem::OnAnimalSpawned();
    Lexicon::UnlockID(look.id, false);
    return animal;
}

void AnimalFactory::ShowUnpurchasedAnimal(AnimalCertificate certificate, int variation) {
    const AnimalTypeInfo* info = Find(certificate);
    if (!info)
        return;
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::animalSpecialGuest, {info->storeID, std::to_string(variation)}, {},
                                       {});
    lastUnpurchasedStoreId = info->storeItem;
}

void AnimalFactory::OnPhotoDone(int id, PhotoType type, const Asset<Sprite>& sprite) {
    if (type != PhotoType::portrait)
        return;
    if (AnimalData* animal = Facility::GetAnimal(id))
        animal->icon = sprite;
}

// Species queries

bool AnimalFactory::IsAvailable(AnimalCertificate certificate) const {
    const AnimalTypeInfo* info = Find(certificate);
    return info && (info->available || info->free);
}

std::pair<int, int> AnimalFactory::CountCertificates() const {
    std::pair<int, int> counts;
    for (const AnimalTypeInfo* info : animalInfos)
        if (info)
            ++(IsAvailable(info->certificate) ? counts.first : counts.second);
    return counts;
}

AnimalCertificate AnimalFactory::GetCertificateByID(const std::string& storeID) {
    if (!instance)
        return AnimalCertificate::undef;
    const auto found = instance->storeDict.find(storeID);
    if (found == instance->storeDict.end()) {
        Log::Error("AnimalFactory.GetCertificateByStoreID: unknown store key {}", storeID);
        return AnimalCertificate::undef;
    }
    return found->second->certificate;
}

std::string AnimalFactory::GetCertificateLocaID(AnimalCertificate certificate) {
    const AnimalTypeInfo* info = instance ? instance->Find(certificate) : nullptr;
    return info ? info->locaID : std::string();
}

std::string AnimalFactory::GetVariationID(AnimalCertificate certificate, int variation) const {
    const AnimalTypeInfo* info = Find(certificate);
    if (!info || variation < 0 || variation >= static_cast<int>(info->variations.size()))
        return {};
    return info->variations[static_cast<std::size_t>(variation)].id;
}

std::vector<Asset<Sprite>> AnimalFactory::GetVariationIcons(AnimalCertificate certificate) const {
    std::vector<Asset<Sprite>> icons;
    if (const AnimalTypeInfo* info = Find(certificate))
        for (const AnimalVariationInfo& look : info->variations)
            icons.push_back(look.icon);
    return icons;
}

Object* AnimalFactory::GetStoreAnimalInstance(AnimalCertificate certificate, int variation, bool female,
                                              Symptom symptom) {
    const AnimalTypeInfo* info = instance ? instance->Find(certificate) : nullptr;
    if (!info || variation < 0 || variation >= static_cast<int>(info->variations.size()))
        return nullptr;
    const AnimalVariationInfo& look = info->variations[static_cast<std::size_t>(variation)];
    Object& object = Instantiater::Instantiate(*(female ? look.prefabFemale : look.prefabMale), nullptr, true, "");
    if (AnimalData* animal = object.Get<AnimalData>())
        animal->SetMaterial(instance->GetMaterial(certificate, variation, female, symptom));
    return &object;
}

PulseInfo AnimalFactory::GetPulseInfo(AnimalCertificate certificate) const {
    const AnimalTypeInfo* info = Find(certificate);
    return info ? info->pulse : PulseInfo();
}

float AnimalFactory::GetXRaySensorDown(AnimalCertificate certificate) const {
    const AnimalTypeInfo* info = Find(certificate);
    return info ? info->maxXRaySensorDown : 0.1F;
}

float AnimalFactory::GetTreatmillSpeed(AnimalCertificate certificate) const {
    const AnimalTypeInfo* info = Find(certificate);
    return info ? info->treatmillSpeed : 1;
}

bool AnimalFactory::IsAllowedOutside(AnimalCertificate certificate) const {
    const AnimalTypeInfo* info = Find(certificate);
    return info && info->allowedOutside;
}

int AnimalFactory::GetTotalAnimalCount(AnimalCertificate certificate) const {
    const auto slot = IndexOf(certificate);
    return IsAnimalInRange(static_cast<int>(certificate)) && slot < savedata.animalCertificateCount.size()
               ? savedata.animalCertificateCount[slot]
               : 0;
}

Asset<Material> AnimalFactory::MaterialOf(AnimalCertificate certificate, int variation, bool female,
                                          const DiseaseMaterial* material) const {
    const AnimalTypeInfo* info = Find(certificate);
    if (!material || !info || variation < 0 || variation >= static_cast<int>(info->variations.size())) {
        Log::Error("AnimalFactory.GetMaterial - not found: {}{}", NameOf(certificate), variation);
        return {};
    }
    const AnimalVariationInfo& look = info->variations[static_cast<std::size_t>(variation)];
    return DiseaseMaterialManager::GetMaterial(*material, female ? look.textureFemale : look.textureMale,
                                               female ? look.normalMapFemale : look.normalMapMale);
}

Asset<Material> AnimalFactory::GetMaterial(AnimalCertificate certificate, int variation, bool female,
                                           std::span<const Symptom> symptoms) const {
    const AnimalTypeInfo* info = Find(certificate);
    return MaterialOf(certificate, variation, female, info ? info->GetDiseaseMaterial(symptoms) : nullptr);
}

Asset<Material> AnimalFactory::GetMaterial(AnimalCertificate certificate, int variation, bool female,
                                           Symptom symptom) const {
    const AnimalTypeInfo* info = Find(certificate);
    return MaterialOf(certificate, variation, female, info ? info->GetDiseaseMaterial(symptom) : nullptr);
}

// Store

bool AnimalFactory::GetItemData(const std::string& id, int& current, int& max) {
    const auto found = storeDict.find(id);
    if (found == storeDict.end()) {
        current = max = 0;
        return false;
    }
    current = IsAvailable(found->second->certificate) ? 1 : 0;
    max = 1;
    return true;
}

bool AnimalFactory::OnPurchase(const std::string& id, int /*count*/, bool /*restore*/) {
    const auto found = storeDict.find(id);
    if (found == storeDict.end() || found->second->available)
        return false;
    AnimalTypeInfo& info = *found->second;
    info.available = true;
    savedata.animalCertificateCount.at(IndexOf(info.certificate)) = 0;
    QuestSystem::OnAction(ActionType::buy_animal, info.certificate, "", DiseaseID::undef, TherapyType::undef);
    return true;
}

Asset<Sprite> AnimalFactory::GetPurchaseIcon(const std::string& id) {
    const auto found = storeDict.find(id);
    return found == storeDict.end() ? Asset<Sprite>() : found->second->icon;
}

UnlockType AnimalFactory::OnUnlock(const std::string& /*id*/) {
    return UnlockType::none;
}

std::vector<std::string> AnimalFactory::GetStoreIDs() {
    std::vector<std::string> ids;
    for (const AnimalTypeInfo& info : animalTypeInfos)
        ids.push_back(info.storeID);
    return ids;
}

} // namespace vetora
