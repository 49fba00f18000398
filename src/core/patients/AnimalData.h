#pragma once

#include "core/diseases/TherapyID.h"
#include "core/patients/AnimalCertificate.h"
#include "core/patients/AnimalClass.h"
#include "core/patients/AnimalSaveData.h"
#include "core/patients/FeedingClass.h"
#include "core/patients/ReportData.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vetora {

class AnimalBox;
class AnimalExtension;
class AnimalMover;
class AnimalObjects;
class AnimalSoundPlayer;
class AnimalTarget;
class CamOrbitInfo;
class ExaminationAreas;
class Object;
class Room;
struct Item;
enum class AnimalState : int;
enum class DiseaseID : int;
enum class MoverTigger : int;
enum class Symptom : int;

/// A patient: its record, the room it stands in and its box, its needs while it is in its box, its wait steps, the
/// progress of its disease, the items it takes, its status levels and what its discharge pays.
class AnimalData final : public Component {
public:
    AnimalCertificate certificate = AnimalCertificate::undef;
    /// Shows the look of the species and the symptoms.
    Ref<Model> mainRenderer;

    /// Kept while the patient visits other rooms.
    Ref<AnimalBox> box;
    Ref<Room> currentRoom;
    /// `undef` when there is none; `discharge` after the last.
    TherapyID nextTherapy = TherapyID::undef;
    Ref<CamOrbitInfo> orbit;
    Ref<ExaminationAreas> examinationAreas;
    Ref<AnimalObjects> animalObjects;
    /// The saved portrait, else the species' icon.
    Asset<Sprite> icon;
    Ref<AnimalMover> mover;
    Ref<AnimalSoundPlayer> sound;
    /// From its start the room no longer saves the record.
    bool dischargeInProgress = false;
    /// How many of the three needs were met at the last tick.
    int conditionPositives = 0;
    /// The last report built.
    std::optional<ReportData> reportData;

    AnimalClass family() const { return family_; }
    AnimalSaveData& saveData() { return record; }
    const AnimalSaveData& saveData() const { return record; }
    std::span<const Symptom> curSymptoms() const { return symptoms; }
    std::span<const FeedingClass> feeding() const { return diet; }
    std::span<const Ref<AnimalExtension>> extensions() const { return extensionList; }

    int id() const { return record.id; }
    const std::string& animalName() const { return record.name; }
    int age() const { return record.age; }
    bool female() const { return record.female; }
    int variation() const { return record.variation; }
    DiseaseID disease() const { return record.disease; }
    int diseasePhase() const { return record.diseasePhase; }
    int treatCount() const { return record.treatCount; }
    int strokeCount() const { return record.strokeCount; }
    float foodQuality() const { return record.foodQuality(); }
    float cleanValue() const { return record.statusClean; }
    bool fresh() const { return record.fresh; }
    bool healed() const { return record.healed; }
    bool purchased() const { return record.purchased; }
    void SetPurchased(bool value) { record.purchased = value; }
    /// Empty when the look is not the species'.
    std::string variationID() const;

    /// Levels in `Balancing`'s tables.
    int statusFood() const;
    int statusCare() const;
    int statusCondition() const;
    int statusComfort() const;
    /// The mean of the three needs.
    float GetOverallCondition() const;

    /// Once; the factory's first call after making the object.
    void Init();
    void SetSaveData(const AnimalSaveData& data, std::span<const FeedingClass> diet);

    void SetRoom(Room* room, AnimalTarget* target);
    void SetToTarget(AnimalTarget* target);
    void OnPayerPresensChanged(bool present);
    bool IsOutsideBox() const;

    void StartNextTherapy();
    bool OnMinigame(TherapyID therapy, bool finished, bool success, int animatorMinigame);
    void LeaveMinigameState(bool gotoBox);
    /// From 0 to just below 1 during a wait step; else 0.
    float GetWaitProgress() const;
    void SkipWait();
    /// Advances the disease by one step.
    bool OnTherapy(bool byHelper);
    bool IsHelperTherapyPossible() const;

    /// True when the patient took the item, which then goes no further.
    bool OnItem(const Item& item, Vec3 pos2D, bool fromHelper);
    void SetStroke(bool stroke);
    void OnStrokeDone() { ++record.strokeCount; }
    void SetTrigger(MoverTigger trigger, bool set);
    void SetSpeed(float speedValue, float speedAnimator);
    void UpdateSymptoms();
    /// None changes nothing.
    void SetMaterial(const Asset<Material>& material);
    bool SetSymptomMaterial(Symptom symptom);
    void SetExtensionActive(Symptom type, bool active);
    const ReportData& GetReportData();
    Object& GetPhotoClone() const;
    void OnAnimation(AnimalState /*type*/, bool /*finished*/) {}

    Room* BackToBox(bool forceBox);
    Room* TeleportToBox(std::function<void(bool)> callback, bool setIfNull);
    void StartDischargement() { dischargeInProgress = true; }
    void OnDischarge();

    /// One game-time tick: the needs and the wait step, in the patient's own box only.
    void OnUpdate(float dt);

    VETORA_FIELDS(Component, family_, mainRenderer)

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Consume(float dt);

    AnimalClass family_ = AnimalClass::undef;
    AnimalSaveData record;
    std::vector<Symptom> symptoms;
    std::vector<FeedingClass> diet;
    std::vector<Ref<AnimalExtension>> extensionList;
    /// The shared symptom material in use, of which this is one user.
    Asset<Material> currentMaterial;
    bool initialized = false;
};

} // namespace vetora
