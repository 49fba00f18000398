/*
 * Fills the chart of the current patient and runs what its buttons start: treatment, referral,
 * helper, videos and payout. `UpdateValues` is the centre: it picks the mode, resets the money
 * shown, rebuilds header and steps and queues the rewards in `toCollect`. The queue empties into
 * `coins`, one by one in `CollectLoop` or at once in `CollectAllNow`, and `OnStamped` hands the
 * sums to `UIRewards` and switches to the discharge screen. Popups and videos answer through
 * callbacks that hold a `Ref` to the chart and test it before use.
 */
#include "core/chart/Clipboard.h"

#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/chart/AnimalStatusList.h"
#include "core/chart/ClipboardStamp.h"
#include "core/chart/ClipboardTherapyStep.h"
#include "core/chart/VideoButton.h"
#include "core/diseases/Diseases.h"
#include "core/diseases/Symptom.h"
#include "core/helpers/Helpers.h"
#include "core/items/Inventory.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "core/session/Game.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameManager.h"
#include "platform/analytics/EventTracker.h"
#include "platform/loca/LocaManager.h"
#include "platform/loca/LocaText.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "store/IngameStore.h"
#include "store/ads/AdManager.h"
#include "ui/popups/PopupType.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"
#include "ui/widgets/DisplayCosts.h"
#include "world/facility/Facility.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/Room.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

using Tools::Helper;

// Null for a therapy whose slot in the table is empty. The result points into the shared table,
// not to a copy.
const Therapy* TherapyEntry(TherapyID therapy) {
    const auto& slot = Diseases::therapies.at(IndexOf(therapy));
    return slot ? &*slot : nullptr;
}

/// None for a disease that the table lacks, also for a saved id beyond it.
const DiseaseInfo* KnownDisease(DiseaseID disease) {
    if (static_cast<int>(disease) < 0 || disease >= DiseaseID::COUNT)
        return nullptr;
    return Diseases::GetDisease(disease);
}

bool HasBox(const AnimalData* animal) {
    return animal && animal->box;
}

// One month has its own text, and any other age below 24 is counted in months: 23 stays 23 months,
// while 24 become 2 years.
std::string AgeText(int months) {
    if (months == 1)
        return LocaManager::GetString("AGE_MONTH");
    if (months < 24)
        return ReplaceAll(LocaManager::GetString("AGE_MONTHS"), "%VALUE%", std::to_string(months));
    // Halves go to the even neighbour: 30 months are 2 years, 42 are 4.
    const auto years = static_cast<int>(std::nearbyint(static_cast<double>(months) / 12));
    return ReplaceAll(LocaManager::GetString("AGE_YEARS"), "%VALUE%", std::to_string(years));
}

// The place handed to `UIRewards` with a payout; a layout without the text falls back to the
// screen's centre.
Vec2 ScreenPosition(const Ref<Text>& text) {
    return text ? Vec2(text->GetObject().Position()) : UIRewards::screenCenter;
}

std::string SuccessText(bool success) {
    return EventTracker::YesNo(success);
}

} // namespace

// True means that the chart was up and has taken the call. Without an instance, or with the chart
// not active, false leaves it to the caller.
bool Clipboard::OnBack() {
    if (!instance || !instance->uiActive())
        return false;
    instance->OnClose(false);
    return true;
}

AnimalData* Clipboard::currentAnimal() const {
    return animal.Get();
}

// Null unless the last fill showed a wait step for a patient whose box is the selected room.
ClipboardTherapyStep* Clipboard::currentStep() const {
    return runningWait.Get();
}

std::string Clipboard::RoomName::ReplaceLocaWithName(const std::string& textLoca,
                                                     const std::string& placeholder) const {
    return ReplaceAll(LocaManager::GetString(textLoca), placeholder, LocaManager::GetString(loca));
}

// Showing and closing

void Clipboard::Show(bool visible, UIStateID newState, UIStateID lastState, bool instant) {
    if (visible) {
        animal = Game::currentAnimal();
        if (!animal) {
            Log::Error("Show clipboard: no animal selected!");
        } else {
            // Filled before the group is shown, so the values of the previous patient do not
            // appear first.
            UpdateValues(Mode::undef);
            Helper::TrySetActive(objHint, false);
        }
    }
    UIGroup::Show(visible, newState, lastState, instant);
}

void Clipboard::OnClose(bool instant) {
    if (stamp && stamp->isActive()) {
        // Leaving while the stamp comes down pays at once, and the patient goes home all the same.
        stamp->Cancel();
        OnStamped();
    } else if (!MinigameManager::activeGame && UIManager::instance) {
        // Reached only without a running minigame; during one, closing changes no screen and just
        // plays the page sound.
        UIManager::instance->SetState(UIStateID::room, instant ? UIStateStyle::instant : UIStateStyle::standard);
    }
    SoundPlayer::Play(SoundType::page);
}

void Clipboard::ShowHint() {
    Helper::TrySetActive(objHint, true);
    SoundPlayer::Click();
}

void Clipboard::CloseHint() {
    Helper::TrySetActive(objHint, false);
    SoundPlayer::Click();
}

// Filling

void Clipboard::UpdateValues(Mode wanted) {
    AnimalData* patient = animal.Get();
    if (!patient)
        return;
    const DiseaseInfo* disease = KnownDisease(patient->disease());
    // A patient whose disease the table lacks has no step this clinic could do: it can only be referred.
    const bool possible = disease && Facility::IsTherapyPossibile(patient->nextTherapy, patient->family());
    if (!possible)
        ShowMissingRoom(*patient);

    // Settled before the mode is chosen, so a patient whose certificate is available already is
    // not shown as unpurchased.
    if (!patient->purchased() && AnimalFactory::instance && AnimalFactory::instance->IsAvailable(patient->certificate))
        patient->SetPurchased(true);

    // For a purchased patient a wanted mode stands, and `undef` lets the next step decide between
    // therapy and referral. An unpurchased one gets through only with referral or discharge:
    // asking for `therapy` still ends in `unpurchased`.
    Mode chosen = wanted;
    if (patient->purchased()) {
        if (chosen == Mode::undef)
            chosen = possible ? Mode::therapy : Mode::referral;
    } else if (chosen != Mode::referral && chosen != Mode::discharge) {
        chosen = Mode::unpurchased;
    }
    // Has to come before the badges and the steps, since both read `mode`.
    SetMode(chosen);

    const bool healed = patient->healed();
    const bool preventive = disease && Diseases::IsPreventive(patient->disease());
    Helper::TrySetActive(objBadgePreventive, healed && preventive);
    Helper::TrySetActive(objBadgeHealed, healed && !preventive);
    Helper::TrySetActive(objBadgeReferral, !healed && mode == Mode::discharge);

    // Each fill counts from 0 again because the rewards are queued anew below; keeping the old sum
    // would count them twice.
    coins = 0;
    ShowCoins();
    // Diamonds from a video already watched for this patient survive a refill; any other patient
    // starts at 0.
    diamonds =
        PlayerData::lastVideoAnimal() == patient->id() ? RewardData::GetDiamonds(RewardOrigin::dischargeVideo) : 0;
    Helper::TrySetText(txtRewardDiamonds, std::to_string(diamonds));

    FillHeader(*patient, disease);

    // Empties `toCollect` too, so it must run before the rewards are queued. The order from here
    // on is the order of the payout: the badge, the status rewards, then the finished steps.
    ClearSteps();
    // The status rewards carry the values of this fill, so the list takes them first.
    const bool boxed = HasBox(patient);
    if (statusList) {
        statusList->SetData(patient->GetReportData());
        statusList->GetObject().SetActive(boxed);
    }
    if (badgeCollect) {
        badgeCollect->SetValue(RewardData::GetCoins(healed ? RewardOrigin::animalDischargeHealedBase
                                                           : RewardOrigin::animalDischargeReferralBase));
        toCollect.emplace_back(badgeCollect);
    }
    // The status coins join the payout only when the animal selected in the room has a box.
    if (statusList && HasBox(Room::selectedAnimal()))
        for (const Ref<ClipboardCollectObject>& status : statusList->GetCollectObjects())
            if (status)
                toCollect.push_back(status);
    if (disease)
        FillSteps(*patient, *disease, possible);
}

// The kind of room that the next step needs picks the name put into both texts. Without an entry
// for the step or a name for the room, the texts stay as they were.
void Clipboard::ShowMissingRoom(const AnimalData& patient) {
    const Therapy* next = TherapyEntry(patient.nextTherapy);
    if (!next)
        return;
    const RoomType type = next->GetRoom(Room::selected.Get());
    const auto found = std::ranges::find_if(roomNames, [type](const RoomName& name) { return name.Is(type); });
    if (found == roomNames.end())
        return;
    if (!locaRoomMissingFrame.empty())
        Helper::TrySetText(txtRoomMissingFrame, found->ReplaceLocaWithName(locaRoomMissingFrame, "%s"));
    if (!locaRoomMissingStep.empty())
        Helper::TrySetText(txtRoomMissingStep, found->ReplaceLocaWithName(locaRoomMissingStep, "%s"));
}

void Clipboard::FillHeader(const AnimalData& patient, const DiseaseInfo* disease) {
    Helper::TrySetSprite(icon, patient.icon);
    Helper::TrySetText(txtName, ReplaceAll(LocaManager::GetString("CLIPBOARD_TITLE"), "%NAME%", patient.animalName()));
    Helper::TrySetText(txtAge, AgeText(patient.age()));
    Helper::TrySetActive(objMale, !patient.female());
    Helper::TrySetActive(objFemale, patient.female());
    const auto has = [&patient](Symptom symptom) { return std::ranges::count(patient.curSymptoms(), symptom) > 0; };
    // The weight is judged from the current symptoms alone, and it counts as normal only when both
    // of these are missing.
    const bool low = has(Symptom::underweight);
    const bool high = has(Symptom::overweight);
    Helper::TrySetActive(txtWeightLow, low);
    Helper::TrySetActive(txtWeightHigh, high);
    Helper::TrySetActive(txtWeightOk, !low && !high);
    // Stays empty when the certificate or the variation lies outside the tables, which clears the
    // text of the patient shown before.
    std::string type;
    if (AnimalFactory::instance) {
        const auto index = static_cast<std::size_t>(patient.certificate);
        const auto& infos = AnimalFactory::instance->animalInfos;
        const AnimalTypeInfo* info = index < infos.size() ? infos.at(index) : nullptr;
        const auto variation = static_cast<std::size_t>(patient.variation());
        if (info && patient.variation() >= 0 && variation < info->variations.size())
            type = LocaManager::GetString(info->variations[variation].locaID);
    }
    Helper::TrySetText(txtType, type);
    Helper::TrySetText(txtDiagnosis,
                       disease ? Diseases::GetDiagnosisString(patient.disease(), patient.diseasePhase()) : "");
}

// Walks one place past the disease's therapies, and that last place stands for the discharge. With
// 3 therapies `i` runs from 0 to 3, and a phase of 3 makes the discharge the current step.
void Clipboard::FillSteps(const AnimalData& patient, const DiseaseInfo& disease, bool possible) {
    const int count = static_cast<int>(disease.therapies.size());
    const int phase = patient.diseasePhase();
    // Compared as rooms, since the selection is one. A wait shows its running progress only when
    // the patient's own box is selected.
    const bool inBox = patient.box && static_cast<Room*>(patient.box.Get()) == Room::selected.Get();
    for (int i = 0; i <= count; ++i) {
        const TherapyID therapy = i < count ? disease.therapies[static_cast<std::size_t>(i)] : TherapyID::discharge;
        const Therapy* entry = TherapyEntry(therapy);
        // A step without an entry is skipped with a warning; the discharge may lack one silently.
        if (!entry) {
            if (therapy != TherapyID::discharge)
                Log::Warning("ClipBoard.UpdateValues: disease has empty step: {}", NameOf(disease.id));
        } else {
            AddStepFor(patient, *entry, i, phase, possible, inBox);
        }
        if (i == 0 && therapy == TherapyID::examination && phase == 0) {
            // Before the examination nothing more is known.
            if (stepTemplateUnknown)
                AddStep(*stepTemplateUnknown, TherapyID::undef, iconStepUnkown, 0);
            break;
        }
    }
}

// Picks the look of one step from its place relative to `phase`; the first branch that fits wins.
// In phase 2, steps 0 and 1 are done, 2 is current and 3 onwards are still to do. A step that its
// entry hides in that state gets no line.
void Clipboard::AddStepFor(const AnimalData& patient, const Therapy& entry, int i, int phase, bool possible,
                           bool inBox) {
    const TherapyID therapy = entry.id;
    const bool wait = entry.type == TherapyType::wait;
    const auto add = [this, therapy](const Ref<ClipboardTherapyStep>& look, const Asset<Sprite>& stepIcon,
                                     int value = 0) {
        return look ? AddStep(*look, therapy, stepIcon, value) : nullptr;
    };
    if (i < phase) {
        // Of all the looks only this one carries coins, and a value above 0 makes `AddStep` queue
        // the step for the payout. Finished waits leave no line.
        if (entry.showWhenPassive && !wait)
            add(stepTemplateDone, entry.symbol, RewardData::GetTherapyCoins(therapy));
    } else if (i == phase && wait) {
        // Only here does the step become `runningWait`, whose progress `OnFrame` keeps up to date.
        // The skippable look needs a video ready to play; outside the box the wait looks like an
        // ordinary current step.
        if (inBox && AdManager::IsRewardedVideoAdAvailable())
            runningWait = add(stepTemplateCurrentWaitSkipable, entry.symbol);
        else if (inBox)
            runningWait = add(stepTemplateCurrentWait, entry.symbol);
        else
            add(stepTemplateCurrent, entry.symbol);
    } else if ((i > phase || !Facility::IsNextStepAvailable(&patient)) && entry.showWhenPassive) {
        // The current step takes this look too when `IsNextStepAvailable` denies it. Later steps
        // without `showWhenPassive` fall through to nothing, as the branches below accept only the
        // current step.
        add(stepTemplateTodo, entry.symbol);
    } else if (i == phase && mode == Mode::discharge) {
        add(stepTemplateCurrentPassive, entry.GetIcon(possible));
    } else if (i == phase && entry.showWhenActive) {
        // For an unpurchased patient the look is passive whatever the rooms allow, and `own` goes
        // only into the choice of icon. For a purchased one it decides between the current and the
        // impossible look.
        const bool own = Facility::IsTherapyPossibile(therapy, patient.family());
        if (!patient.purchased())
            add(stepTemplateCurrentPassive, entry.GetIcon(own));
        else if (own)
            add(stepTemplateCurrent, entry.symbol);
        else
            add(stepTemplateImpossible, entry.symbolNegative);
    }
}

// Clones the template under the template's own parent and passes a running number, 1 for the first
// step. Null when the clone fails, and then nothing is listed or queued.
ClipboardTherapyStep* Clipboard::AddStep(const ClipboardTherapyStep& stepTemplate, TherapyID therapy,
                                         const Asset<Sprite>& stepIcon, int value) {
    const Object& original = stepTemplate.GetObject();
    auto* step = Instantiater::Instantiate<ClipboardTherapyStep>(original, original.Parent(), true,
                                                                 std::to_string(stepList.size() + 1));
    if (!step)
        return nullptr;
    step->SetTherapy(therapy, stepIcon, value);
    stepList.emplace_back(step);
    if (value > 0)
        toCollect.emplace_back(step);
    return step;
}

// Dropping the references alone would leave the cloned objects in the scene, so they are destroyed
// first. `toCollect` and `runningWait` can refer to the same steps and are cleared with them.
void Clipboard::ClearSteps() {
    for (auto step = stepList.rbegin(); step != stepList.rend(); ++step)
        if (*step)
            (*step)->GetObject().Destroy();
    stepList.clear();
    toCollect.clear();
    runningWait = nullptr;
}

// Turns the mode into the `state` of the bottom animator: 1 for therapy with a box and a next step
// other than the discharge, 2 for referral, 3 for discharge, 4 for unpurchased, otherwise 0.
// Steps, badges and coins are not touched; they need `UpdateValues`.
void Clipboard::SetMode(Mode wanted) {
    mode = wanted;
    const AnimalData* selected = Room::selectedAnimal();
    // When the last video already belongs to this animal, neither video button is offered again.
    const bool hadVideo = selected && PlayerData::lastVideoAnimal() == selected->id();
    int state = 0;
    switch (wanted) {
    case Mode::therapy: state = HasBox(selected) && selected->nextTherapy != TherapyID::discharge ? 1 : 0; break;
    case Mode::referral: state = 2; break;
    case Mode::discharge:
        state = 3;
        if (btnVideoReward)
            btnVideoReward->Show(!hadVideo);
        break;
    case Mode::unpurchased:
        state = 4;
        if (btnVideoAnimal)
            btnVideoAnimal->Show(!hadVideo);
        if (locaTextUnpurchased && animal)
            locaTextUnpurchased->ReplaceAndUpdate(
                "%ANIMALS%", LocaManager::GetString(AnimalFactory::GetCertificateLocaID(animal->certificate)));
        break;
    default: break;
    }
    // `OnFrame` writes this value to the animator each frame, so a state set on the animator alone
    // would be overwritten with the old one.
    newFrameAnimatorState = state;
    if (!bottomAnimator)
        return;
    bottomAnimator->SetInt("state", state);
    if (bottomAnimator->IsRunning())
        bottomAnimator->Step(0.0001F);
}

// Each frame

void Clipboard::OnStarted() {
    // The templates sit in the layout and would show up as steps of their own, so they are
    // switched off; a look that the layout lacks is passed over.
    for (const auto* look : {&stepTemplateDone, &stepTemplateTodo, &stepTemplateCurrent, &stepTemplateCurrentPassive,
                             &stepTemplateCurrentSkipable, &stepTemplateImpossible, &stepTemplateUnknown,
                             &stepTemplateCurrentWait, &stepTemplateCurrentWaitSkipable})
        if (*look)
            (*look)->GetObject().SetActive(false);
    if (costsNewAnimal)
        costsNewAnimal->SetCosts(Balancing::DiamondsNewAnimal(), FlyingObjectType::diamond);
}

void Clipboard::OnFrame() {
    AnimalData* patient = animal.Get();
    // Only the animal still selected in the room is kept up to date; after a change of selection
    // this block leaves the chart alone.
    if (uiActive() && patient && Room::selectedAnimal() == patient) {
        if (bottomAnimator)
            bottomAnimator->SetInt("state", newFrameAnimatorState);
        UpdateHelperFrame(*patient);
        const int helped = Helpers::instance ? Helpers::instance->helperAnimalID() : -1;
        // The patient with the helper is refilled about once a second, but only in therapy mode: a
        // refill with `undef` during the discharge would leave that mode and set the collected
        // coins back to 0.
        if (helped == patient->id() && mode == Mode::therapy) {
            updateCounter += Time::Delta();
            if (updateCounter > 1) {
                updateCounter = 0;
                UpdateValues(Mode::undef);
            }
        }
        // Read after the refill above, which destroys the old steps and may put a new one here.
        if (ClipboardTherapyStep* wait = runningWait.Get()) {
            const float progress = patient->GetWaitProgress();
            wait->SetProgress(progress);
            // The refill clears the step list, so `wait` must not be used after it.
            if (progress <= 0)
                UpdateValues(Mode::undef);
        }
    }
    Poll();
}

void Clipboard::UpdateHelperFrame(const AnimalData& patient) const {
    const int helped = Helpers::instance ? Helpers::instance->helperAnimalID() : -1;
    // A negative id counts as a free helper, and so does a missing `Helpers`. When the helper is
    // busy with another animal, neither of the two objects below is shown.
    const bool free = helped < 0;
    if (costsHelper) {
        costsHelper->GetObject().SetActive(free && HasBox(&patient));
        costsHelper->SetCosts(Balancing::DiamondsHelperAnimal(), FlyingObjectType::diamond);
    }
    Helper::TrySetActive(objHelperInactive, free);
    Helper::TrySetActive(objHelperActive, !free && helped == patient.id());
}

// Buttons

void Clipboard::OnButton(const std::string& id) {
    // A press counts only while the chart is up and a room, its animal and a patient are there.
    // One refused here does not reach `UIGroup::OnButton` either, whereas an unknown id does.
    AnimalData* selected = Room::selectedAnimal();
    AnimalData* patient = animal.Get();
    if (id.empty() || !Room::selected || !selected || !patient || !uiShow())
        return;
    if (id == "helper") {
        if (HasBox(selected)) {
            const std::string text = ReplaceAll(ReplaceAll(LocaManager::GetString("CONFIRM_HELPER_PRIVATE"), "%VALUE%",
                                                           std::to_string(Balancing::DiamondsHelperAnimal())),
                                                "%ANIMAL%", selected->animalName());
            // The answer carries the id of the animal named in the text, so a yes hires for that
            // one even if the selection has changed by then.
            if (UIManager::instance)
                UIManager::instance->ShowPopup(
                    PopupType::simpleRequest, text,
                    [chart = Ref<Clipboard>(this), hired = selected->id()](PopupRetval answer) {
                        return chart ? chart->OnHelperAnswer(answer, hired) : ClosePopupRetval::std_;
                    });
        }
    } else if (id == "store") {
        if (UIManager::instance)
            UIManager::instance->ShowStore(Store::CurrencyType::diamonds);
    } else if (id == "new_animal") {
        // The price is booked as a negative amount, and the patient is unlocked only if the
        // booking goes through.
        if (Store::IngameStore::AddDiamonds(-Balancing::DiamondsNewAnimal(), true)) {
            patient->SetPurchased(true);
            SetMode(Mode::undef);
            // The patient counts as purchased now, so `undef` resolves to therapy or referral.
            UpdateValues(Mode::undef);
            SoundPlayer::Play(SoundType::unlock);
            EventTracker::OnEvent("Unpurchased_Animal_diamond", "accept", "true");
        }
    } else if (id == "referral_unpurchased" || id == "referral") {
        if (id == "referral_unpurchased")
            EventTracker::OnEvent("Unpurchased_Animal_diamond", "accept", "false");
        SoundPlayer::Play(SoundType::referral);
        // The refill queues the rewards, so it has to come before the collecting starts.
        UpdateValues(Mode::discharge);
        StartCollecting();
    } else if (id == "skip") {
        RequestSkip();
    } else if (id == "collect") {
        Collect();
    } else if (id == "therapy") {
        StartTherapy(*patient);
    } else if (id == "room_required") {
        GoToRequiredRoom(*patient);
    }
    UIGroup::OnButton(id);
}

ClosePopupRetval Clipboard::OnHelperAnswer(PopupRetval answer, int animalID) {
    // The purchase sound only for a hire that went through.
    if (answer == PopupRetval::yes && Helpers::instance && Helpers::instance->HireHelper(HelperType::box, animalID))
        SoundPlayer::Play(SoundType::buy);
    return ClosePopupRetval::std_;
}

// A discharge pays out, a step other than a wait starts at once, and a wait sends the patient back
// to its box unless a box room is selected already; in that case the press does nothing. The view
// follows only if `BackToBox` yields a room.
void Clipboard::StartTherapy(AnimalData& patient) {
    const TherapyID next = patient.nextTherapy;
    if (next == TherapyID::discharge) {
        SoundPlayer::Play(SoundType::healed);
        UpdateValues(Mode::discharge);
        StartCollecting();
    } else if (Diseases::GetType(next) != TherapyType::wait) {
        patient.StartNextTherapy();
    } else if (Room::selectedType() != RoomType::box) {
        if (Room* box = patient.BackToBox(true))
            Facility::TeleportTo(box, nullptr);
    }
}

Room* Clipboard::UnboughtRoomFor(const Therapy& therapy, const AnimalData& patient) {
    // Once every room of the kind is bought there is none left to show, and that is no fault: the view stays.
    return Facility::FindFirstRoomOfType(therapy.GetRoom(Room::selected.Get()), patient.family(),
                                         RoomSearchParameter::unfurnished, false);
}

void Clipboard::GoToRequiredRoom(AnimalData& patient) {
    if (const Therapy* next = TherapyEntry(patient.nextTherapy))
        if (Room* room = UnboughtRoomFor(*next, patient))
            Facility::TeleportTo(room, nullptr);
    // Happens even when there was no unbought room to show.
    patient.BackToBox(false);
    SoundPlayer::Click();
}

void Clipboard::OnStep(ClipboardTherapyStep* step) {
    AnimalData* patient = animal.Get();
    if (!step || !patient)
        return;
    // A running minigame can refuse to close, and then the step has no effect.
    if (MinigameManager::activeGame && !MinigameManager::activeGame->OnUIWantsToClose(true))
        return;
    const Therapy* entry = TherapyEntry(step->therapy);
    // Null when the step has no entry or no unbought room is left. An active minigame is ended all
    // the same; only the view stays where it is.
    Room* room = entry ? UnboughtRoomFor(*entry, *patient) : nullptr;
    if (MinigameManager::IsMinigameActive(false) && MinigameManager::activeGame) {
        IMinigame& running = *MinigameManager::activeGame;
        patient->OnMinigame(running.therapy, true, true, -1);
        running.DontContinueAfter();
    }
    Inventory::Cleanup();
    if (room)
        Facility::TeleportTo(room, nullptr);
}

// Payout

void Clipboard::ShowCoins() const {
    Helper::TrySetText(txtRewardCoins, std::to_string(coins));
}

// Adds up what is still queued without playing it. A `CollectLoop` under way then finds the queue
// empty at its next look and ends.
void Clipboard::CollectAllNow() {
    for (const Ref<ClipboardCollectObject>& reward : toCollect)
        if (reward)
            coins += reward->value();
    toCollect.clear();
    ShowCoins();
}

// A run still going is stopped first, since two loops on one queue would pay out at twice the
// pace.
void Clipboard::StartCollecting() {
    StopRoutine(collecting);
    collecting = StartRoutine(CollectLoop());
}

Routine Clipboard::CollectLoop() {
    co_await Seconds{collectFirstAssetDelay};
    // The queue is looked at afresh after each pause, because a press on collect or a refill can
    // change it meanwhile. Rewards of 100 and 20 show 100, then 120; if the chart is hidden, the
    // rest is added in one go.
    while (!toCollect.empty()) {
        if (uiShow()) {
            // Taken off the queue before it is counted, so it cannot be paid twice. An empty
            // reference adds nothing and costs one pause.
            const Ref<ClipboardCollectObject> first = toCollect.front();
            toCollect.erase(toCollect.begin());
            if (first) {
                coins += first->value();
                ShowCoins();
                first->Play();
            }
        } else {
            CollectAllNow();
        }
        co_await Seconds{collectAssetsDelay};
    }
}

// While rewards are queued a press adds them all; the next one brings down the stamp, whose
// callback pays. Presses during the stamp do nothing, and a chart without a stamp pays at once.
void Clipboard::Collect() {
    if (!toCollect.empty()) {
        CollectAllNow();
        SoundPlayer::Play(SoundType::reward);
    } else if (!stamp) {
        OnStamped();
    } else if (!stamp->isActive()) {
        stamp->Stamp([chart = Ref<Clipboard>(this)] {
            if (chart)
                chart->OnStamped();
        });
    }
}

// Hands over both sums and leaves for the discharge screen. `OnClose` comes here as well after
// cancelling the stamp, so leaving early does not lose the reward.
void Clipboard::OnStamped() {
    UIRewards::Add(FlyingObjectType::coin, coins, ScreenPosition(txtRewardCoins));
    UIRewards::Add(FlyingObjectType::diamond, diamonds, ScreenPosition(txtRewardDiamonds));
    if (UIManager::instance)
        UIManager::instance->SetState(UIStateID::discharge, UIStateStyle::standard);
}

// Videos

void Clipboard::OnVideoButton(VideoButtonState state, const std::string& param) {
    if (state != VideoButtonState::active)
        return;
    // Both are held from the moment of the press. When the video ends the chart may show another
    // patient, and the reward still belongs to the one it was offered for.
    const Ref<Clipboard> chart = this;
    const Ref<AnimalData> watcher = animal;
    if (param == "bonus_reward") {
        // Emptying the queue first keeps the collecting from running on behind the video.
        CollectAllNow();
        RequestVideo(btnVideoReward, "OnReportVideo", [chart, watcher] {
            // Marked even if the chart is gone by now; a later fill for this patient then finds
            // the diamonds through `lastVideoAnimal`.
            if (watcher)
                PlayerData::SetVideoAnimal(watcher->id());
            if (chart)
                chart->OnBonusVideo();
        });
        EventTracker::OnEvent("OnReportVideoButton");
    } else if (param == "unpurchased_animal") {
        RequestVideo(btnVideoAnimal, "OnUnpurchasedAnimalVideo", [chart, watcher] {
            // The purchase does not depend on the chart, which is only refilled if it still
            // exists.
            if (watcher)
                watcher->SetPurchased(true);
            if (chart) {
                chart->SetMode(Mode::undef);
                chart->UpdateValues(Mode::undef);
            }
            EventTracker::OnEvent("Unpurchased_Animal", "accept", "true");
        });
        EventTracker::OnEvent("OnUnpurchasedAnimalVideo");
    } else {
        Log::Error("Clipboard.OnVideoButton: param is empty!");
        return;
    }
    SoundPlayer::Click();
}

void Clipboard::RequestVideo(const Ref<VideoButton>& button, const std::string& event,
                             std::function<void()> onWatched) {
    // Hidden before the request, so that a video that fails at once brings the button back.
    if (button)
        button->Show(false);
    // `OnReportVideo` becomes `OnReportVideoDone`, and that one event reports success and failure
    // alike.
    const std::string done = event + "Done";
    AdManager::ShowRewardedVideoAd(
        [done, onWatched = std::move(onWatched)] {
            EventTracker::OnEvent(done, "success", SuccessText(true));
            onWatched();
        },
        [done, button](const std::string& /*error*/) {
            EventTracker::OnEvent(done, "success", SuccessText(false));
            if (button)
                button->Show(true);
        });
}

void Clipboard::OnBonusVideo() {
    // Assigned rather than added, and taken from the same source as in `UpdateValues`, so a refill
    // shows the same number.
    diamonds = RewardData::GetDiamonds(RewardOrigin::dischargeVideo);
    Helper::TrySetText(txtRewardDiamonds, std::to_string(diamonds));
    if (diamondsCollect) {
        diamondsCollect->SetValue(diamonds);
        diamondsCollect->Play();
    }
}

void Clipboard::RequestSkip() {
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::simpleRequest, LocaManager::GetString("SKIP_WAIT_REQUEST"),
                                       [chart = Ref<Clipboard>(this)](PopupRetval answer) {
                                           return chart ? chart->OnSkipVideoRequest(answer) : ClosePopupRetval::std_;
                                       });
    EventTracker::OnEvent("OnSkipAnimalWaitClicked");
    SoundPlayer::Click();
}

// Any answer but yes leaves the wait as it is. After a yes the popup gets its return value here,
// while the outcome of the video arrives through `OnSkipVideoDone`.
ClosePopupRetval Clipboard::OnSkipVideoRequest(PopupRetval answer) {
    if (answer != PopupRetval::yes)
        return ClosePopupRetval::std_;
    const Ref<Clipboard> chart = this;
    AdManager::ShowRewardedVideoAd(
        [chart] {
            if (chart)
                chart->OnSkipVideoDone(true);
        },
        [chart](const std::string& /*error*/) {
            if (chart)
                chart->OnSkipVideoDone(false);
        });
    EventTracker::OnEvent("OnSkipAnimalWaitAccepted");
    // The queue's instant close leaves its panel to show again, so the window closes as usual behind the video.
    return ClosePopupRetval::std_;
}

void Clipboard::OnSkipVideoDone(bool success) {
    // Reported before the checks, so that failures and patients gone meanwhile are counted too.
    EventTracker::OnEvent("OnSkipAnimalWaitVideo", "success", SuccessText(success));
    if (!success || !animal)
        return;
    animal->SkipWait();
    // Passing `mode` keeps the chart in its present mode, where `undef` would choose anew.
    UpdateValues(mode);
}

void Clipboard::OnCreated() {
    UIGroup::OnCreated();
    // `OnBack` finds the chart through this; a chart created later takes its place.
    instance = this;
}

} // namespace vetora
