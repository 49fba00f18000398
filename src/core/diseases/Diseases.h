#pragma once

#include "core/diseases/DiseaseInfo.h"
#include "core/diseases/Therapy.h"
#include "core/session/IGlobal.h"

#include <array>
#include <optional>

namespace vetora {

/// The clinic's medical knowledge: every therapy step and every disease, indexed by id when the object is created and
/// never changed afterwards. It saves nothing. Faulty content is logged and the queries give a neutral answer.
///
/// Content writes each therapy and disease as a resource of its own below `folder`; the lists hold more for tests.
class Diseases final : public IGlobal {
public:
    static inline Ref<Diseases> instance;
    /// By `TherapyID`; empty where a therapy is not defined.
    static inline std::array<std::optional<Therapy>, IndexOf(TherapyID::COUNT)> therapies;
    /// By `DiseaseID`; empty where a disease is not defined.
    static inline std::array<std::optional<DiseaseInfo>, IndexOf(DiseaseID::COUNT)> diseases;
    /// In a development run every wait lasts a second.
    static inline bool skipWaitInEditor = false;

    /// Every `therapy` and `disease` below it is added after the lists, in the order of their names.
    std::string folder;
    std::vector<Therapy> therapyList;
    std::vector<DiseaseInfo> diseaseList;
    bool skipWait = false;
    /// What a new game owns; the bake proves that a patient needing only these can be treated.
    std::vector<RoomType> startingRooms;

    VETORA_FIELDS(IGlobal, folder, therapyList, diseaseList, skipWait, startingRooms)

public:
    /// The step due at `phase`; `discharge` once all are done.
    static const Therapy* GetTherapy(DiseaseID id, int phase);
    /// -1 for a disease that is not defined.
    static int GetNumPhases(DiseaseID id);
    static std::vector<Symptom> GetSymptoms(DiseaseID id, int phase);
    /// A running examination counts as done.
    static bool DiagnosisFound(DiseaseID id, int phase);
    static std::string GetDiagnosisString(DiseaseID id, int phase);
    static bool IsPreventive(DiseaseID id);
    /// The coins of the steps done so far, with an icon and the coins of each.
    static int GetCompletedSpecials(DiseaseID id, int phase, std::vector<Asset<Sprite>>& icons,
                                    std::vector<int>& coins);
    static TherapyType GetType(TherapyID id);
    static bool Exists(TherapyID id);
    static const DiseaseInfo* GetDisease(DiseaseID id);
    Asset<Sprite> GetTherapyIcon(TherapyID id) const;

    void Init() override {}

private:
    void OnCreated() override;
    /// The bake refuses what play would stall on.
    void CheckContent() const override;

    std::vector<Therapy> AllTherapies() const;
    std::vector<DiseaseInfo> AllDiseases() const;
};

} // namespace vetora
