/*
 * Carries one patient from its saved record to its discharge. Init finds the parts of the object
 * and switches several off, SetSaveData binds the record and derives the due step and the symptoms
 * from disease and phase, and SetRoom places the patient. From then on OnUpdate runs needs and
 * waits in the patient's own box, while minigames report to OnMinigame; both lead to OnTherapy,
 * which moves the phase on and refreshes the looks. GetReportData sums up the stay, and
 * OnDischarge reads that report, clears the room and saves the game.
 */
#include "core/patients/AnimalData.h"

#include "core/balancing/Balancing.h"
#include "core/body/AnimalObjects.h"
#include "core/body/ExaminationAreas.h"
#include "core/diseases/DiseaseMaterialManager.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/items/Inventory.h"
#include "core/movement/AnimalMover.h"
#include "core/movement/AnimalSoundPlayer.h"
#include "core/patients/AnimalExtension.h"
#include "core/patients/AnimalFactory.h"
#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "core/time/Timer.h"
#include "engine/base/Log.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "minigames/MinigameManager.h"
#include "platform/camera/CamOrbitInfo.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/lexicon/Lexicon.h"
#include "progression/photo/PhotoStudio.h"
#include "progression/postcards/Postcards.h"
#include "progression/quests/QuestSystem.h"
#include "ui/actionbar/ActionButtons.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Furniture.h"
#include "world/rooms/Indicator.h"
#include "world/rooms/RoomEquipment.h"

#include <algorithm>
#include <cmath>

namespace vetora {

using Photography::PhotoStudio;
using Photography::PhotoType;

namespace {

/// A saved disease beyond the table is as unknown as one the table lacks; the table reports either.
bool IsKnownDisease(DiseaseID disease) {
    return disease >= DiseaseID::undef && disease < DiseaseID::COUNT;
}

/// The step due at `phase`, or none. A saved phase below 0 names no step.
const Therapy* StepAt(DiseaseID disease, int phase) {
    if (!IsKnownDisease(disease)) {
        Log::Error("Diseases.GetTherapy() - not defined: {}", static_cast<int>(disease));
        return nullptr;
    }
    if (phase < 0) {
        Log::Error("Diseases.GetTherapy() - therapy not defined: {}", phase);
        return nullptr;
    }
    return Diseases::GetTherapy(disease, phase);
}

std::vector<Symptom> SymptomsAt(DiseaseID disease, int phase) {
    if (!IsKnownDisease(disease)) {
        Log::Error("Diseases.GetSymtoms() - cound not find disease: {}", static_cast<int>(disease));
        return {};
    }
    // A phase below 0 simply has no symptoms and, unlike in StepAt, is not reported.
    return phase < 0 ? std::vector<Symptom>() : Diseases::GetSymptoms(disease, phase);
}

bool IsWait(TherapyID therapy) {
    return Diseases::GetType(therapy) == TherapyType::wait;
}

float DurationOf(TherapyID therapy) {
    // A therapy may have no entry in the table. It then lasts 0, and GetWaitProgress checks for
    // that before it divides.
    const auto& slot = Diseases::therapies.at(IndexOf(therapy));
    return slot ? slot->duration : 0;
}

Furniture* FurnitureOf(const Ref<AnimalBox>& box) {
    return box ? box->currentFurniture() : nullptr;
}

} // namespace

void AnimalData::OnCreated() {
    Init();
}

void AnimalData::OnDestroyed() {
    // The symptom material was counted as one more user of the shared one.
    if (currentMaterial)
        DiseaseMaterialManager::Release(currentMaterial);
}

void AnimalData::Init() {
    // A second run would join the timer again and hide extensions that the symptoms had already
    // switched on.
    if (initialized)
        return;
    initialized = true;
    Object& object = GetObject();
    mover = object.Get<AnimalMover>();
    sound = object.Get<AnimalSoundPlayer>();
    // The mover stays off until SetSaveData has a record for it, and the sound until
    // OnPayerPresensChanged reports someone present.
    if (mover)
        mover->SetEnabled(false);
    if (sound)
        sound->SetEnabled(false);
    orbit = object.GetBelow<CamOrbitInfo>(Search::all);
    if (orbit)
        orbit->GetObject().SetActive(false);
    examinationAreas = object.GetBelow<ExaminationAreas>(Search::all);
    animalObjects = object.GetBelow<AnimalObjects>(Search::all);
    extensionList.clear();
    for (AnimalExtension* extension : object.GetAllBelow<AnimalExtension>(Search::all)) {
        // Extensions start hidden; UpdateSymptoms later shows the ones whose type is among the
        // symptoms.
        extension->GetObject().SetActive(false);
        extensionList.emplace_back(extension);
    }
    Timer::onUpdate.Join(this, &AnimalData::OnUpdate);
}

std::string AnimalData::variationID() const {
    return AnimalFactory::instance ? AnimalFactory::instance->GetVariationID(certificate, record.variation)
                                   : std::string();
}

// Status

int AnimalData::statusFood() const {
    return Balancing::GetFoodQualityStatusLevel(foodQuality());
}

int AnimalData::statusCare() const {
    const bool personal = Helpers::instance && Helpers::instance->helperAnimalID() == record.id;
    return Balancing::GetCareStatusLevel(record.treatCount + record.strokeCount) + (personal ? 10 : 0);
}

int AnimalData::statusCondition() const {
    return Balancing::GetConditionStatusLevel(GetOverallCondition());
}

int AnimalData::statusComfort() const {
    // A patient without a box is rated as if its furniture had level 0.
    return Balancing::GetComfortStatusLevelByFurnitureLevel(box ? box->level() : 0);
}

float AnimalData::GetOverallCondition() const {
    // The plain mean of the three needs: 0.9, 0.6 and 0.3 give 0.6. Consume clamps each of them to
    // 0..1, which keeps the mean in that range too.
    return (record.statusFood + record.statusWater + record.statusClean) / 3;
}

// Binding and placement

void AnimalData::SetSaveData(const AnimalSaveData& data, std::span<const FeedingClass> newDiet) {
    record = data;
    // A template may leave the class to the species, whose class the record has.
    if (family_ == AnimalClass::undef)
        family_ = record.family;
    diet.assign(newDiet.begin(), newDiet.end());
    // Step and symptoms are derived here from disease and phase rather than read from the record.
    // If no step is found, nextTherapy becomes undef, and OnTherapy then has nothing to complete.
    const Therapy* next = StepAt(record.disease, record.diseasePhase);
    nextTherapy = next ? next->id : TherapyID::undef;
    symptoms = SymptomsAt(record.disease, record.diseasePhase);
    if (mover) {
        mover->SetEnabled(true);
        mover->SetSymptoms(symptoms);
    }
    UpdateSymptoms();
    // A negative number means that no box is assigned. If the number belongs to a room of another
    // kind, the cast gives null and the patient counts as having no box.
    if (record.box >= 0)
        box = dynamic_cast<AnimalBox*>(Facility::GetRoom(record.box));
}

void AnimalData::SetRoom(Room* room, AnimalTarget* target) {
    currentRoom = room;
    if (room) {
        // The local pose is kept, so the patient shifts in the world along with its new parent;
        // after that the mover puts it at the target.
        GetObject().SetParent(&room->GetObject(), Keep::localPose);
        if (mover)
            mover->SetRoom(room->roomType, target);
        // Entering a box makes it the patient's own, here and in the record. Entering any other
        // room leaves both untouched, so BackToBox and TeleportToBox still know where the patient
        // belongs.
        if (room->roomType == RoomType::box) {
            box = dynamic_cast<AnimalBox*>(room);
            record.box = room->id;
        }
        if (room->indicator)
            room->indicator->SetTherapy(Diseases::GetType(nextTherapy));
    }
    record.fresh = false;
}

void AnimalData::SetToTarget(AnimalTarget* target) {
    if (mover)
        mover->SetToTarget(target);
}

void AnimalData::OnPayerPresensChanged(bool present) {
    if (mover) {
        mover->OnPayerPresensChanged(currentRoom.Get(), present);
        mover->SetSymptoms(symptoms);
    }
    if (sound)
        sound->SetEnabled(present);
}

bool AnimalData::IsOutsideBox() const {
    // Without a mover the patient counts as inside.
    return mover && mover->Mode() != AnimalMode::inside;
}

// Therapy

void AnimalData::StartNextTherapy() {
    // Steps other than a wait are played as a minigame. A wait needs no start, since OnUpdate
    // counts it down, but that happens only in the patient's own box, so a patient in a room the
    // step does not accept is sent there, and an empty box is looked for if it has none.
    if (!IsWait(nextTherapy)) {
        MinigameManager::StartMinigame(nextTherapy);
        return;
    }
    const auto& step = Diseases::therapies.at(IndexOf(nextTherapy));
    if (step && !step->CheckRoom(currentRoom.Get()))
        TeleportToBox({}, true);
}

bool AnimalData::OnMinigame(TherapyID therapy, bool finished, bool success, int animatorMinigame) {
    if (mover)
        mover->SetMinigame(finished ? -1 : animatorMinigame);
    if (!finished)
        return true;
    // A win completes the due step, or a discharge whatever step is due. A lost game, or a win in
    // some other therapy, leaves the phase alone and just brings the looks back in line with the
    // symptoms.
    if (success && (therapy == nextTherapy || therapy == TherapyID::discharge)) {
        OnTherapy(false);
        return true;
    }
    UpdateSymptoms();
    return false;
}

void AnimalData::LeaveMinigameState(bool gotoBox) {
    if (gotoBox)
        BackToBox(false);
    else if (mover)
        mover->SetMinigame(-1);
}

float AnimalData::GetWaitProgress() const {
    if (record.statusWait <= 0 || !IsWait(nextTherapy))
        return 0;
    const float duration = DurationOf(nextTherapy);
    // With a duration of 60 and 15 left, this gives 45 / 60 = 0.75.
    return duration > 0 ? (duration - record.statusWait) / duration : 0;
}

void AnimalData::SkipWait() {
    // The check is needed because OnTherapy completes whatever step is due, and without it a skip
    // could finish a treatment.
    if (!IsWait(nextTherapy))
        return;
    record.statusWait = 0;
    OnTherapy(false);
}

bool AnimalData::IsHelperTherapyPossible() const {
    // The helper works for one patient at a time, the one whose id it holds, and never takes over
    // the discharge.
    return Helpers::instance && Helpers::instance->helperAnimalID() == record.id &&
           nextTherapy != TherapyID::discharge && Facility::IsTherapyPossibile(nextTherapy, family_);
}

// Completes the due step: it reports the step to the quests, moves the phase on, then sets the
// next step, the symptoms and the looks. With nothing due it only refreshes the buttons.
bool AnimalData::OnTherapy(bool /*byHelper*/) {
    // A helper who does step after step stops at a wait or at the discharge, so this loop ends.
    while (nextTherapy != TherapyID::undef) {
        const std::string variation = variationID();
        const TherapyType type = Diseases::GetType(nextTherapy);
        // The quests must hear of the step that was just finished, so this comes before the phase
        // and nextTherapy move on.
        QuestSystem::OnAction(ActionType::therapy, certificate, variation, record.disease, type);
        // This leans on the order of TherapyType: types declared after discharge count as a
        // treatment too, discharge and those before it do not.
        if (type > TherapyType::discharge)
            QuestSystem::OnAction(ActionType::treatment, certificate, variation);
        ++record.diseasePhase;
        const Therapy* next = StepAt(record.disease, record.diseasePhase);
        // Running out of steps means the patient can go home, so a missing step becomes the
        // discharge. A step whose id is undef is different: it ends the therapy without setting
        // healed.
        nextTherapy = next ? next->id : TherapyID::discharge;
        if (nextTherapy == TherapyID::undef) {
            ActionButtons::UpdateButtons(true);
            return true;
        }
        if (nextTherapy == TherapyID::discharge) {
            // GetReportData chooses the base coins by this flag, and OnDischarge reports a healing
            // to the quests by it.
            record.healed = true;
            if (const DiseaseInfo* disease =
                    IsKnownDisease(record.disease) ? Diseases::GetDisease(record.disease) : nullptr)
                Lexicon::UnlockID(disease->lexiconID, false);
        }
        symptoms = SymptomsAt(record.disease, record.diseasePhase);
        if (mover)
            mover->SetSymptoms(symptoms);
        UpdateSymptoms();
        if (IsWait(nextTherapy)) {
            // OnUpdate counts this down. The shortened wait of a development run is 1 and not 0,
            // so it still passes through the normal countdown.
            record.statusWait = Game::editorMode && Diseases::skipWaitInEditor ? 1 : DurationOf(nextTherapy);
            break;
        }
        // A helper completes the new step in another pass of the loop, with its own quest reports
        // and phase. The indicator is therefore set only when the chain stops at a step left to
        // the player.
        if (IsHelperTherapyPossible())
            continue;
        if (currentRoom && currentRoom->indicator)
            currentRoom->indicator->SetTherapy(Diseases::GetType(nextTherapy));
        break;
    }
    ActionButtons::UpdateButtons(true);
    return true;
}

// Needs

void AnimalData::OnUpdate(float dt) {
    // Needs and waits advance only while the patient is in its own box. In any other room both
    // stand still, and a helper starts nothing.
    if (!currentRoom || !box || currentRoom.Get() != box.Get())
        return;
    Consume(dt);
    // A remaining time of exactly 0 is let in, so that a wait without a duration still ends at the
    // next update instead of holding the patient forever.
    if (record.statusWait >= 0 && IsWait(nextTherapy)) {
        const Furniture* furniture = FurnitureOf(box);
        // A factor above 1 shortens the wait: at 1.5, a wait of 60 is over after 40.
        record.statusWait -= (furniture ? furniture->durationFactorMedication : 1) * dt;
        if (record.statusWait <= 0)
            OnTherapy(false);
    } else if (record.statusWait <= 0 && IsHelperTherapyPossible()) {
        // OnTherapy looks for a helper only when a step ends. A helper who is assigned while a
        // step is already due gets to it here.
        OnTherapy(false);
    }
}

void AnimalData::Consume(float dt) {
    // Counted anew at each update, so it describes the latest one. GetReportData calls the trend
    // positive when at least two of the three needs were met.
    conditionPositives = 0;
    const Furniture* furniture = FurnitureOf(box);
    // The status members are references into the record, so the loop below changes the saved
    // values directly.
    const struct {
        RoomEquipmentType type;
        AnimalNeedsTimes& times;
        float& status;
        float factor;
    } needs[] = {
        {RoomEquipmentType::food, Balancing::AnimalFoodConsumptionData(), record.statusFood, 1},
        {RoomEquipmentType::water, Balancing::AnimalWaterConsumptionData(), record.statusWater, 1},
        {RoomEquipmentType::clean, Balancing::AnimalDirtProductionData(), record.statusClean,
         furniture ? furniture->durationFactorClean : 1},
    };
    for (const auto& need : needs) {
        // The furniture's factor scales what is taken from the box, not how fast the status moves.
        // A factor of 0.5 halves the use of the clean equipment while the status rises as before.
        if (box->Consume(need.type, need.times.consumeFactor * need.factor * dt)) {
            need.status += need.times.statusIncreaseFactor * dt;
            ++conditionPositives;
        } else {
            need.status -= need.times.statusDecreaseFactor * dt;
        }
        need.status = std::clamp(need.status, 0.F, 1.F);
    }
}

// Items and looks

bool AnimalData::OnItem(const Item& item, Vec3 /*pos2D*/, bool fromHelper) {
    // Work done by a helper has the same effect on the record as the player's, but is kept out of
    // the quests.
    const std::string variation = variationID();
    switch (item.type) {
    case ItemType::water:
        if (!fromHelper)
            QuestSystem::OnAction(ActionType::water, certificate, variation, item.variation);
        return false;
    case ItemType::food:
        record.foodQualitySum += item.quality;
        ++record.foodCount;
        if (!fromHelper)
            QuestSystem::OnAction(ActionType::feed, certificate, variation, item.variation);
        return false;
    case ItemType::clean:
        if (!fromHelper)
            QuestSystem::OnAction(ActionType::clean, certificate, variation);
        return false;
    case ItemType::treat:
        // Halves go to the even neighbour.
        record.treatCount += static_cast<int>(std::nearbyint(item.quality));
        if (!fromHelper) {
            if (mover)
                mover->OnTrigger(MoverTigger::item, true);
            QuestSystem::OnAction(ActionType::treats, certificate, variation, item.variation);
        }
        return true;
    default:
        if (mover)
            mover->OnTrigger(MoverTigger::item, true);
        return false;
    }
}

void AnimalData::SetStroke(bool stroke) {
    if (mover)
        mover->SetStroke(stroke);
}

void AnimalData::SetTrigger(MoverTigger trigger, bool set) {
    if (mover)
        mover->OnTrigger(trigger, set);
}

void AnimalData::SetSpeed(float speedValue, float speedAnimator) {
    if (mover)
        mover->SetSpeed(speedValue, speedAnimator);
}

// Has to follow every change of the symptoms. It sets each extension by whether its type is
// listed, so whatever SetExtensionActive switched in the meantime is overruled, and so is the look
// from SetSymptomMaterial if the factory has a material for the current symptoms.
void AnimalData::UpdateSymptoms() {
    if (AnimalFactory::instance)
        SetMaterial(AnimalFactory::instance->GetMaterial(certificate, record.variation, record.female, symptoms));
    for (const Ref<AnimalExtension>& extension : extensionList)
        if (extension)
            extension->GetObject().SetActive(std::ranges::find(symptoms, extension->type()) != symptoms.end());
}

void AnimalData::SetMaterial(const Asset<Material>& material) {
    // Without a new material the old one stays, both on the body and in the count.
    if (!material)
        return;
    // This object holds one counted use of its current material, so the old use is given back
    // before the new one is kept. Skipping this would leave the shared material with a user that
    // no longer exists.
    if (currentMaterial)
        DiseaseMaterialManager::Release(currentMaterial);
    currentMaterial = material;
    if (!mainRenderer || mainRenderer->MaterialCount() == 0)
        return;
    // The body keeps its own coat; the material brings the overlay of the symptom, or none.
    Material coat = mainRenderer->Data().materials.front().material;
    // The coat is a copy taken fresh from the model's data, so the model itself is not changed and
    // overlays of earlier symptoms do not pile up.
    coat.overlay = material->overlay;
    mainRenderer->OwnMaterial(0) = coat;
}

// Shows one symptom without adding it to the patient's symptoms, so a later UpdateSymptoms can
// replace it. False means there was no material for it and the look is unchanged.
bool AnimalData::SetSymptomMaterial(Symptom symptom) {
    if (!AnimalFactory::instance)
        return false;
    const Asset<Material> material =
        AnimalFactory::instance->GetMaterial(certificate, record.variation, record.female, symptom);
    SetMaterial(material);
    return static_cast<bool>(material);
}

void AnimalData::SetExtensionActive(Symptom type, bool active) {
    for (const Ref<AnimalExtension>& extension : extensionList)
        if (extension && extension->type() == type)
            extension->GetObject().SetActive(active);
}

// Builds the report afresh and keeps it, because OnDischarge reads the status levels from the kept
// copy. The reference returned points to that copy, so the next call changes what an earlier
// caller sees.
const ReportData& AnimalData::GetReportData() {
    ReportData report;
    report.coinsBase = RewardData::GetCoins(record.healed ? RewardOrigin::animalDischargeHealedBase
                                                          : RewardOrigin::animalDischargeReferralBase);
    if (IsKnownDisease(record.disease))
        report.coinsTherapies =
            Diseases::GetCompletedSpecials(record.disease, record.diseasePhase, report.therapies, report.coins);
    report.usedBox = static_cast<bool>(box);
    // A patient that never had a box is paid for the base and the therapies alone; the levels and
    // coins below keep their defaults.
    if (report.usedBox) {
        report.personalHelper = Helpers::instance && Helpers::instance->helperAnimalID() == record.id;
        report.conditionTrendPositive = conditionPositives > 1;
        report.statusFood = statusFood();
        report.coinsFood = RewardData::GetCoins(RewardOrigin::foodQuality, report.statusFood);
        report.statusCare = statusCare();
        report.coinsCare = RewardData::GetCoins(RewardOrigin::care, report.statusCare);
        report.statusCondition = statusCondition();
        report.coinsCondition = RewardData::GetCoins(RewardOrigin::condition, report.statusCondition);
        report.statusComfort = statusComfort();
        report.coinsComfort = RewardData::GetCoins(RewardOrigin::comfort, report.statusComfort);
        const bool preventive = IsKnownDisease(record.disease) && Diseases::IsPreventive(record.disease);
        // A postcard is valued only when no therapy is left and the stay was not a preventive one.
        if (!preventive && (nextTherapy == TherapyID::discharge || nextTherapy == TherapyID::undef)) {
            const float care = static_cast<float>(record.treatCount + record.strokeCount) / Balancing::MaxCare();
            // The mean of three shares, where care is clamped because treats and strokes can go
            // beyond the maximum. Food at 0.8, condition at 0.7 and care at 1.3, cut to 1, give
            // 2.5 / 3, about 0.83.
            report.postcardValue =
                (foodQuality() / Balancing::MaxFoodQuality() + GetOverallCondition() + std::clamp(care, 0.F, 1.F)) / 3;
        }
    }
    reportData = std::move(report);
    return *reportData;
}

Object& AnimalData::GetPhotoClone() const {
    Object& clone = Instantiater::Instantiate(GetObject(), nullptr, true, GetObject().Name() + "_photo_clone");
    // The clone gets a mover of its own, which is switched off so that it does not walk or turn
    // during the photo.
    if (AnimalMover* cloneMover = clone.Get<AnimalMover>())
        cloneMover->SetEnabled(false);
    return clone;
}

// Leaving

Room* AnimalData::BackToBox(bool forceBox) {
    // The first pass honours forceBox and goes straight for a box. If none is free, the second
    // pass runs as if unforced and accepts a reception before it tries for a box once more.
    // Without forceBox there is a single pass.
    for (int pass = 0; pass < 2; ++pass) {
        const bool force = forceBox && pass == 0;
        if (!force && !box) {
            // A patient without a box that already waits in a reception stays where it is.
            if (currentRoom && currentRoom->roomType == RoomType::reception)
                return currentRoom.Get();
            if (Room* reception =
                    Facility::FindFirstRoomOfType(RoomType::reception, family_, RoomSearchParameter::onlyEmpty, true)) {
                reception->SetAnimal(this, false);
                if (mover)
                    mover->SetMinigame(-1);
                return reception;
            }
        }
        if (!box)
            box = dynamic_cast<AnimalBox*>(
                Facility::FindFirstRoomOfType(RoomType::box, family_, RoomSearchParameter::onlyEmpty, true));
        // A patient already in its box is not set there again. Otherwise the box takes it in.
        if (box && currentRoom.Get() != box.Get())
            box->SetAnimal(this, false);
        if (!forceBox || box)
            break;
    }
    if (mover)
        mover->SetMinigame(-1);
    return box.Get();
}

Room* AnimalData::TeleportToBox(std::function<void(bool)> callback, bool setIfNull) {
    // With setIfNull, an empty box that is found becomes the patient's own before the teleport.
    // Without it, a patient that has no box goes to a reception.
    if (!box && setIfNull)
        box = dynamic_cast<AnimalBox*>(
            Facility::FindFirstRoomOfType(RoomType::box, family_, RoomSearchParameter::onlyEmpty, true));
    if (box) {
        Facility::TeleportTo(box.Get(), this, std::move(callback));
        return box.Get();
    }
    Room* reception = Facility::FindFirstRoomOfType(RoomType::reception, family_, RoomSearchParameter::onlyEmpty, true);
    Facility::TeleportTo(reception, this, std::move(callback));
    return reception;
}

void AnimalData::OnDischarge() {
    const std::string variation = variationID();
    // The status quests depend on a report made earlier by GetReportData; if there is none, they
    // are not told anything.
    if (reportData) {
        if (reportData->statusCare == 3)
            QuestSystem::OnAction(ActionType::status_full_care, certificate, variation);
        if (reportData->statusComfort == 3)
            QuestSystem::OnAction(ActionType::status_full_comfort, certificate, variation);
        if (reportData->statusFood == 3)
            QuestSystem::OnAction(ActionType::status_full_food, certificate, variation);
        if (reportData->statusCondition == 6)
            QuestSystem::OnAction(ActionType::status_full_condition, certificate, variation);
    }
    // The box is made ready for the next patient, also when this one leaves from another room.
    Furniture* furniture = box ? box->currentFurniture() : nullptr;
    // A patient without a box, or whose box has no furniture, has the furniture of its current
    // room reset instead.
    if (!furniture && currentRoom)
        furniture = currentRoom->currentFurniture();
    if (furniture) {
        for (RoomEquipment* equipment : furniture->equipments()) {
            if (!equipment)
                continue;
            // Cleaning equipment is stocked with one standard item, while food and water are
            // emptied, so the next patient does not inherit what was served to this one.
            if (equipment->type == RoomEquipmentType::clean)
                equipment->SetItem(Inventory::GetItem(ItemVariation::clean_std), 1, false);
            else if (equipment->type == RoomEquipmentType::food || equipment->type == RoomEquipmentType::water)
                equipment->Clear(true);
        }
    }
    if (currentRoom)
        currentRoom->SetAnimal(nullptr, false);
    PhotoStudio::DeletePhoto(record.id, PhotoType::portrait);
    ActionButtons::UpdateButtons(true);
    if (Helpers::instance)
        Helpers::instance->OnAnimalDischarged(record.id);
    QuestSystem::OnAction(ActionType::therapy, certificate, variation, record.disease, TherapyType::discharge);
    if (record.healed) {
        QuestSystem::OnAction(ActionType::heal, certificate, variation, record.disease, TherapyType::undef);
        if (IsKnownDisease(record.disease) && Diseases::IsPreventive(record.disease))
            QuestSystem::OnAction(ActionType::preventive_treatment, certificate, variation, record.disease,
                                  TherapyType::undef);
    }
    // If the postcards answer true, the object stays alive; otherwise the patient ends here.
    if (!Postcards::OnAnimalDischarge(*this, false))
        GetObject().Destroy();
    // Saving comes after the room is freed and the equipment reset, so the saved game holds both
    // changes.
    Game::Save(true);
    if (record.healed && AnimalFactory::instance && !AnimalFactory::instance->IsAvailable(certificate))
        AnimalFactory::instance->ShowUnpurchasedAnimal(certificate, record.variation);
}

} // namespace vetora
