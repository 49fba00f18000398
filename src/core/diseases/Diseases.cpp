/*
 * Builds two static tables, therapies and diseases, from the lists and the content folder, and
 * answers queries by disease and phase from them. OnCreated fills the therapies first, since each
 * disease takes its rooms and its need of a box from its steps. The static queries go through two
 * lookups that give null for an empty slot, and turn that into a neutral answer. CheckContent
 * works apart from the tables: it gathers the content anew and throws at the first fault instead
 * of logging it.
 */
#include "core/diseases/Diseases.h"

#include "core/rewards/RewardData.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "minigames/MinigameManager.h"
#include "platform/loca/LocaManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vetora {
namespace {

const DiseaseInfo* Find(DiseaseID id) {
    // An id of COUNT or above makes at() throw; an id in range without a disease gives null. The
    // pointer leads into the static table, so it must not be kept across a new OnCreated, which
    // empties the slots.
    const auto& slot = Diseases::diseases.at(IndexOf(id));
    return slot ? &*slot : nullptr;
}

const Therapy* FindTherapy(TherapyID id) {
    const auto& slot = Diseases::therapies.at(IndexOf(id));
    return slot ? &*slot : nullptr;
}

// Takes the list by value, so the member list keeps its size and repeated calls do not pile up
// entries. Loaded resources are copied in, which lets callers move from the result.
template <class T>
std::vector<T> WithFolder(std::vector<T> list, const std::string& folder) {
    if (!folder.empty())
        for (const std::string& name : Resources::Get().List(folder, T::assetKind))
            list.push_back(*Resources::Get().Load<T>(name));
    return list;
}

/// What a device step must show at its phase, as the prefix of the symptom's name.
std::string_view FindingOf(TherapyType type) {
    // An empty prefix tells CheckContent that the step needs no matching symptom.
    switch (type) {
    case TherapyType::xray: return "xray_";
    case TherapyType::ultrasonic: return "ultrasonic_";
    default: return {};
    }
}

} // namespace

std::vector<Therapy> Diseases::AllTherapies() const {
    return WithFolder(therapyList, folder);
}

std::vector<DiseaseInfo> Diseases::AllDiseases() const {
    return WithFolder(diseaseList, folder);
}

void Diseases::OnCreated() {
    instance = this;

    therapies = {};
    for (Therapy& therapy : AllTherapies()) {
        // The first definition of an id wins; a later one is logged and dropped. As the lists come
        // before the folder, a list entry takes precedence over a resource with the same id.
        auto& slot = therapies.at(IndexOf(therapy.id));
        if (slot)
            Log::Error("Diseases.Awake - TherapyID already set: {}", NameOf(therapy.id));
        else
            slot = std::move(therapy);
    }

    diseases = {};
    for (DiseaseInfo& disease : AllDiseases()) {
        // The marks are set on the local disease before it is moved into its slot. A step without
        // a therapy is logged, but the disease still enters the table with that step in its list.
        for (const TherapyID step : disease.therapies) {
            if (const Therapy* therapy = FindTherapy(step)) {
                if (therapy->type == TherapyType::wait)
                    disease.MarkInpatient();
                // Without a current room, an any-room step yields undef, which NeedsOnly accepts
                // everywhere.
                disease.AddRequiredRoom(therapy->GetRoom(nullptr));
            } else {
                Log::Error("disease {} uses undefined therapy {}", disease.GetEditorName(), NameOf(step));
            }
        }
        auto& slot = diseases.at(IndexOf(disease.id));
        if (slot)
            Log::Error("Diseases.Awake - DiseaseID already set: {}", NameOf(disease.id));
        else
            slot = std::move(disease);
    }
    skipWaitInEditor = skipWait;
}

void Diseases::CheckContent() const {
    std::set<TherapyID> defined;
    for (const Therapy& therapy : AllTherapies()) {
        const auto fail = [&](const std::string& reason) {
            throw ContentError(therapy.source, fmt::format("therapy {}: {}", NameOf(therapy.id), reason));
        };
        // The COUNT test also protects the table built below, which has no slot for COUNT.
        // insert() reports false in second when the id was there already.
        if (therapy.id == TherapyID::COUNT || !defined.insert(therapy.id).second)
            fail("defined twice, or is no therapy");
        if (therapy.rooms.empty())
            fail("it names no rooms");
        if (std::ranges::find(therapy.rooms, RoomType::COUNT) != therapy.rooms.end())
            fail("COUNT is no room");
        if (therapy.type == TherapyType::wait && therapy.duration <= 0)
            fail("a wait needs a duration above 0");
        // GetTherapy gives this step for any phase past the last one of a disease, so it has to
        // work wherever the patient happens to be.
        if (therapy.id == TherapyID::discharge &&
            (therapy.rooms != std::vector{RoomType::undef} || !therapy.showWhenActive))
            fail("going home may happen in any room, [undef], and shows while it is due");
    }
    if (!defined.contains(TherapyID::discharge))
        throw ContentError({}, "the therapy discharge is missing");

    // Ids without a therapy keep a default Therapy here, so a disease step can be looked up first
    // and checked against the defined set afterwards.
    std::vector<Therapy> byId(IndexOf(TherapyID::COUNT));
    for (Therapy& therapy : AllTherapies())
        byId.at(IndexOf(therapy.id)) = std::move(therapy);

    std::set<DiseaseID> known;
    bool walkIn[2] = {false, false};
    for (const DiseaseInfo& disease : AllDiseases()) {
        const auto fail = [&](const std::string& reason) {
            throw ContentError(disease.source, fmt::format("disease {}: {}", NameOf(disease.id), reason));
        };
        if (disease.id == DiseaseID::COUNT || !known.insert(disease.id).second)
            fail("defined twice, or is no disease");
        if (disease.therapies.empty())
            fail("it has no steps");
        bool waits = false;
        bool starting = true;
        for (std::size_t phase = 0; phase < disease.therapies.size(); ++phase) {
            const TherapyID step = disease.therapies[phase];
            const Therapy& therapy = byId.at(IndexOf(step));
            if (!defined.contains(step))
                fail(fmt::format("the step {} is no therapy", NameOf(step)));
            if (therapy.type == TherapyType::wait && phase == 0)
                fail("it starts with a wait; the patient would wait without a box");
            // GetRoom(nullptr) returns the first room listed, so a step that names surgery only as
            // a later alternative passes.
            if (std::ranges::find(therapy.rooms, RoomType::surgery) != therapy.rooms.end() &&
                therapy.GetRoom(nullptr) == RoomType::surgery)
                fail(fmt::format("the step {} needs a surgery, which the clinic cannot have", NameOf(step)));
            if (therapy.type == TherapyType::examination && disease.positions.empty())
                fail("it is examined but names no examination position");
            // A place that no body has would leave the examination with nothing to find.
            if (therapy.type == TherapyType::examination &&
                std::ranges::any_of(disease.positions, [](const ExaminationPosition& position) {
                    return position.position == AnimalObjectPosition::undef ||
                           position.position == AnimalObjectPosition::COUNT;
                }))
                fail("an examination position needs a place of the body");
            // The finding must show at the phase in which the device is used. An xray as the
            // second step runs at phase 1: a symptom xray_pneumonia with phases 1 to 1 satisfies
            // it, one with phases 2 to 3 does not.
            if (const std::string_view finding = FindingOf(therapy.type); !finding.empty()) {
                const bool shown = std::ranges::any_of(disease.symptoms, [&](const SymptomInfo& symptom) {
                    return NameOf(symptom.symptom).starts_with(finding) && symptom.IsActive(static_cast<int>(phase));
                });
                if (!shown)
                    fail(fmt::format("step {} ({}) finds nothing: no {}... symptom shows at phase {}", phase,
                                     NameOf(step), finding, phase));
            }
            waits = waits || therapy.type == TherapyType::wait;
            const RoomType room = therapy.GetRoom(nullptr);
            // One step whose first room is neither free of choice, outside, nor owned at the start
            // turns this false for the rest of the disease.
            starting = starting && (room == RoomType::undef || room == RoomType::none ||
                                    std::ranges::find(startingRooms, room) != startingRooms.end());
        }
        // Index 0 stands for male and 1 for female. Two different diseases may cover the two, or
        // one disease with both flags set.
        if (!disease.disabled && !waits && starting) {
            walkIn[0] = walkIn[0] || disease.male;
            walkIn[1] = walkIn[1] || disease.female;
        }
    }
    // Without starting rooms there is no new game to prove, so the check is skipped.
    if (!startingRooms.empty() && (!walkIn[0] || !walkIn[1]))
        throw ContentError({}, fmt::format("no disease below \"{}\" of a male and of a female can be treated without "
                                           "a box in the starting rooms, so no patient could arrive in a new game",
                                           folder));
}

const Therapy* Diseases::GetTherapy(DiseaseID id, int phase) {
    const DiseaseInfo* disease = Find(id);
    if (!disease) {
        Log::Error("Diseases.GetTherapy() - not defined: {}", NameOf(id));
        return nullptr;
    }
    if (phase < 0) {
        Log::Error("Diseases.GetTherapy() - phase out of range: {} {}", NameOf(id), phase);
        return nullptr;
    }
    // With 3 steps, phases 0 to 2 give those steps, and phase 3 or more gives discharge. The
    // negative check above must come first, because the index is cast to an unsigned type.
    const TherapyID step = phase < std::ssize(disease->therapies) ? disease->therapies[static_cast<std::size_t>(phase)]
                                                                  : TherapyID::discharge;
    const Therapy* therapy = FindTherapy(step);
    if (!therapy)
        Log::Error("Diseases.GetTherapy() - therapy not defined: {}", NameOf(step));
    return therapy;
}

int Diseases::GetNumPhases(DiseaseID id) {
    const DiseaseInfo* disease = Find(id);
    if (!disease) {
        Log::Error("Diseases.GetTherapy() - not defined: {}", NameOf(id));
        return -1;
    }
    return static_cast<int>(disease->therapies.size());
}

std::vector<Symptom> Diseases::GetSymptoms(DiseaseID id, int phase) {
    std::vector<Symptom> shown;
    const DiseaseInfo* disease = Find(id);
    if (!disease) {
        Log::Error("Diseases.GetSymtoms() - cound not find disease: {}", NameOf(id));
        return shown;
    }
    // There is no upper limit on the phase here: a symptom with an open end is still listed once
    // the steps are done, whereas DiseaseInfo::HasSymptom then answers false.
    for (const SymptomInfo& symptom : disease->symptoms)
        if (symptom.IsActive(phase))
            shown.push_back(symptom.symptom);
    return shown;
}

bool Diseases::DiagnosisFound(DiseaseID id, int phase) {
    // A step counts as done only after it ends, but the finding is wanted during the examination.
    // With diagnosisAfterFirstTherapy and an examination at phase 0, the phase becomes 1 and the
    // diagnosis is found.
    if (MinigameManager::activeGame && MinigameManager::activeGame->therapy == TherapyID::examination)
        ++phase;
    const DiseaseInfo* disease = Find(id);
    if (!disease) {
        Log::Error("Diseases.DiagnosisFound() - not defined: {}", NameOf(id));
        return false;
    }
    switch (disease->diagnosisType) {
    case DiagnosisType::diagnosisAfterFirstTherapy: return phase >= 1;
    case DiagnosisType::diagnosisAfterTherapy2: return phase >= 2;
    case DiagnosisType::diagnosisAfterTherapy3: return phase >= 3;
    case DiagnosisType::diagnosisAfterTherapy4: return phase >= 4;
    case DiagnosisType::diagnosisAfterTherapy5: return phase >= 5;
    default: return false;
    }
}

std::string Diseases::GetDiagnosisString(DiseaseID id, int phase) {
    const DiseaseInfo* disease = Find(id);
    if (!disease)
        return "UNKNOWN";
    // Preventive is tested first because DiagnosisFound answers false for it at any phase, which
    // would otherwise select the suspicion text.
    const char* line = disease->diagnosisType == DiagnosisType::preventive ? "DIAGNOSIS_PREVENTIVE"
                       : DiagnosisFound(id, phase)                         ? "DIAGNOSIS_DIAGNOSIS"
                                                                           : "DIAGNOSIS_SUSPICION";
    return ReplaceAll(LocaManager::GetString(line), "%DIAGNOSIS%", LocaManager::GetString(disease->locaID));
}

bool Diseases::IsPreventive(DiseaseID id) {
    const DiseaseInfo* disease = Find(id);
    return disease && disease->diagnosisType == DiagnosisType::preventive;
}

int Diseases::GetCompletedSpecials(DiseaseID id, int phase, std::vector<Asset<Sprite>>& icons,
                                   std::vector<int>& coins) {
    icons.clear();
    coins.clear();
    const DiseaseInfo* disease = Find(id);
    if (!disease) {
        Log::Error("Diseases.GetTherapy() - not defined: {}", NameOf(id));
        return 0;
    }
    int sum = 0;
    // Counts the steps before the current phase and stops at the end of the list: phase 5 with 3
    // steps counts 3. Both vectors grow together, so their entries match each other, but a step
    // without a therapy is left out and shifts later entries away from their phase numbers. Coins
    // of 5, 0 and 10 return 15.
    for (int i = 0; i < phase && i < std::ssize(disease->therapies); ++i) {
        const TherapyID step = disease->therapies[static_cast<std::size_t>(i)];
        if (const Therapy* therapy = FindTherapy(step)) {
            const int amount = RewardData::GetTherapyCoins(step);
            icons.push_back(therapy->symbol);
            coins.push_back(amount);
            sum += amount;
        }
    }
    return sum;
}

TherapyType Diseases::GetType(TherapyID id) {
    // An undefined therapy is an ordinary answer here and is not logged, unlike in GetTherapyIcon.
    const Therapy* therapy = FindTherapy(id);
    return therapy ? therapy->type : TherapyType::undef;
}

bool Diseases::Exists(TherapyID id) {
    return FindTherapy(id) != nullptr;
}

const DiseaseInfo* Diseases::GetDisease(DiseaseID id) {
    return Find(id);
}

Asset<Sprite> Diseases::GetTherapyIcon(TherapyID id) const {
    if (const Therapy* therapy = FindTherapy(id))
        return therapy->symbol;
    Log::Error("Diseases.GetTherapyIcon() - {} not defined!", NameOf(id));
    return {};
}

} // namespace vetora
