/*
 * Shows the state of the helpers and runs the two dialogues that change it. Init redraws the tab
 * from Facility and Helpers, and runs on each showing and after the patient choice closes. Hiring
 * goes from OnHelperButton through a popup to OnConfirmed, with the helper's type held in
 * `typeToConfirm` in between.
 */
#include "ui/report/ReportHelpers.h"

#include "core/audio/SoundPlayer.h"
#include "core/balancing/Balancing.h"
#include "core/helpers/Helpers.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "ui/report/HelperEntry.h"
#include "ui/screens/UIManager.h"
#include "world/facility/Facility.h"

namespace vetora {
namespace {

/// The question for hiring a pooled helper, with its price; empty for any other.
std::string Confirmation(HelperType type) {
    if (!Balancing::instance)
        return {};
    switch (type) {
    case HelperType::food:
        // The price is read when the question is asked; with a price of 5, "%VALUE%" becomes "5".
        return ReplaceAll(LocaManager::GetString("CONFIRM_HELPER_FOOD"), "%VALUE%",
                          std::to_string(Balancing::DiamondsHelperFood()));
    case HelperType::water:
        return ReplaceAll(LocaManager::GetString("CONFIRM_HELPER_WATER"), "%VALUE%",
                          std::to_string(Balancing::DiamondsHelperWater()));
    case HelperType::clean:
        return ReplaceAll(LocaManager::GetString("CONFIRM_HELPER_CLEAN"), "%VALUE%",
                          std::to_string(Balancing::DiamondsHelperClean()));
    default: return {};
    }
}

} // namespace

void ReportHelpers::OnCreated() {
    ReportContent::OnCreated();
    instance = this;
}

void ReportHelpers::OnDestroyed() {
    if (instance == this)
        instance = nullptr;
}

void ReportHelpers::Show(bool show) {
    ReportContent::Show(show);
    if (show)
        Init();
}

void ReportHelpers::Init() {
    // Stands before the early returns below, so the helper rows are refreshed in each of the
    // cases.
    for (HelperEntry* entry : GetObject().GetAllBelow<HelperEntry>(Search::all))
        entry->UpdateEntry();
    // The three lists exclude one another: no patients, a box helper at work, or none. Each case
    // sets all three, or objects from the last state would stay visible.
    if (Facility::CountAllAnimals(true) == 0) {
        SetAllActive(activeIfBoxHelperActive, false);
        SetAllActive(activeIfBoxHelperInactive, false);
        SetAllActive(activeIfNoAnimalsPresent, true);
        return;
    }
    SetAllActive(activeIfNoAnimalsPresent, false);
    // A negative id means that no patient has the box helper, and so does a missing Helpers; 0 is
    // a valid id.
    const int helped = Helpers::instance ? Helpers::instance->helperAnimalID() : -1;
    if (helped < 0) {
        SetAllActive(activeIfBoxHelperActive, false);
        SetAllActive(activeIfBoxHelperInactive, true);
        return;
    }
    // Hiding comes before showing, so an object in both lists ends up visible.
    SetAllActive(activeIfBoxHelperInactive, false);
    SetAllActive(activeIfBoxHelperActive, true);
    if (selectedAnimal)
        selectedAnimal->SetAnimal(Facility::GetAnimal(helped));
}

void ReportHelpers::OnHelperButton(HelperType type) {
    // The popup's answer carries no helper type, so it is stored before the question opens.
    typeToConfirm = type;
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::simpleRequest, Confirmation(type),
                                       [self = Ref<ReportHelpers>(this)](PopupRetval retval) {
                                           // The popup may outlive the tab; its answer is then
                                           // dropped.
                                           return self ? self->OnConfirmed(retval) : ClosePopupRetval::std_;
                                       });
}

ClosePopupRetval ReportHelpers::OnConfirmed(PopupRetval retval) {
    // The buying sound plays only when HireHelper reports success, not on the answer alone.
    if (retval == PopupRetval::yes && Helpers::instance && Helpers::instance->HireHelper(typeToConfirm, -1))
        SoundPlayer::Play(SoundType::buy);
    return ClosePopupRetval::std_;
}

void ReportHelpers::OnAnimalSelection() {
    if (UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::helperBoxSelection, std::string(),
                                       [self = Ref<ReportHelpers>(this)](PopupRetval retval) {
                                           return self ? self->OnAnimalSelectionDone(retval) : ClosePopupRetval::std_;
                                       });
    SoundPlayer::Click();
}

ClosePopupRetval ReportHelpers::OnAnimalSelectionDone(PopupRetval /*retval*/) {
    // The answer itself is not needed, because Init reads the helped patient from Helpers again.
    // After a cancelled choice it just redraws the current state.
    Init();
    return ClosePopupRetval::std_;
}

void ReportHelpers::SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace vetora
