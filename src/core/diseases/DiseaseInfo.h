#pragma once

#include "core/diseases/DiagnosisType.h"
#include "core/diseases/DiseaseID.h"
#include "core/diseases/ExaminationPosition.h"
#include "core/diseases/SymptomInfo.h"
#include "core/diseases/TherapyID.h"
#include "engine/content/Node.h"
#include "world/rooms/RoomType.h"

#include <span>
#include <string>
#include <vector>

namespace vetora {

/// One disease: the ordered steps that cure it, what it shows in each phase, what the examination finds, when it
/// counts as diagnosed, how often it is drawn and for which sex. Content writes each as a `disease` of its own.
///
/// A patient's phase p means that the first p steps are done; at the number of steps it goes home.
struct DiseaseInfo {
    static constexpr std::string_view assetKind = "disease";
    static std::shared_ptr<DiseaseInfo> Load(Resources& resources, const std::string& name);

    std::string editorID;
    DiseaseID id = DiseaseID::undef;
    /// Never drawn for a new patient.
    bool disabled = false;
    std::string locaID;
    /// Unlocked when a patient is healed of it.
    std::string lexiconID;
    bool male = false;
    bool female = false;
    /// Its weight in the lottery of a species' diseases.
    int randFactor = 10;
    std::vector<ExaminationPosition> positions;
    std::vector<TherapyID> therapies;
    DiagnosisType diagnosisType = DiagnosisType::diagnosisAfterFirstTherapy;
    std::vector<SymptomInfo> symptoms;

    /// Some step is a wait: the patient needs a box. Set when the tables are built.
    bool inpatient = false;
    SourceLine source;

    VETORA_RECORD(DiseaseInfo, editorID, id, disabled, locaID, lexiconID, male, female, randFactor, positions,
                  therapies, diagnosisType, symptoms)

    /// `none` when the examination finds nothing at `pos` that needs an instrument.
    ItemType GetItemForPosition(AnimalObjectPosition pos) const;
    Asset<Template> GetExaminationSuccessPrefab(AnimalObjectPosition pos) const;
    /// Only the first entry of the symptom counts.
    bool HasSymptom(Symptom symptom, int phase) const;
    /// "D_flea(fleas)".
    std::string GetEditorName() const;
    void MarkInpatient() { inpatient = true; }
    void AddRequiredRoom(RoomType type);
    /// The room of each step in order of first use; `undef` for a step that may be done anywhere.
    std::span<const RoomType> GetRequiredRooms() const { return requiredRooms; }
    /// Curable without a box, in none but `rooms`; an any-room step fits everywhere. Built tables only.
    bool NeedsOnly(std::span<const RoomType> rooms) const;

private:
    std::vector<RoomType> requiredRooms;
};

} // namespace vetora
