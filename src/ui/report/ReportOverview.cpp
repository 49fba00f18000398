/*
 * Sums up the clinic in four blocks: patients by next step, certificates, rooms and helpers. Show
 * fills all of them at once, so nothing stale is seen on opening. OnFrame then spreads the
 * refresh, one block a frame, with `updatePause` and `updateIndex` holding its place between
 * frames. OnButton leads on to another tab.
 */
#include "ui/report/ReportOverview.h"

#include "core/diseases/TherapyID.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/scene/Time.h"
#include "platform/toolkit/Helper.h"
#include "ui/report/ReportRooms.h"
#include "ui/report/ReportTab.h"
#include "world/facility/Facility.h"

namespace vetora {
namespace {

void ShowLeft(const Ref<Text>& text, int left, Color some, Color none) {
    if (!text)
        return;
    text->SetText(std::to_string(left));
    text->SetColor(left > 0 ? some : none);
}

} // namespace

void ReportOverview::Show(bool show) {
    ReportContent::Show(show);
    if (!show)
        return;
    UpdateTherapies();
    UpdateCertificates();
    UpdateRooms();
    UpdateHelpers();
    // The blocks are fresh now, so the first round of refreshes waits a second.
    updatePause = 1;
    updateIndex = 0;
}

void ReportOverview::OnButton(const std::string& id) {
    ReportTab::SelectTab(id);
}

void ReportOverview::OnFrame() {
    if (updatePause > 0) {
        updatePause -= Time::Delta();
        return;
    }
    switch (updateIndex) {
    case 0: UpdateTherapies(); break;
    case 1: UpdateCertificates(); break;
    case 2: UpdateRooms(); break;
    case 3: UpdateHelpers(); break;
    // Indexes 0 to 3 each refresh a block; 4 lands here, starts a rest of three seconds and goes
    // back to 0. A block added to the round needs its own case before this one.
    default:
        updatePause = 3;
        updateIndex = 0;
        return;
    }
    ++updateIndex;
}

void ReportOverview::UpdateTherapies() const {
    int examination = 0;
    int therapy = 0;
    int discharge = 0;
    int waiting = 0;
    for (const AnimalData* animal : Facility::GetAllAnimals(false)) {
        switch (animal->nextTherapy) {
        case TherapyID::examination: ++examination; break;
        case TherapyID::wait_short:
        case TherapyID::wait_standard:
        case TherapyID::wait_long: ++waiting; break;
        case TherapyID::discharge: ++discharge; break;
        // Any step not named above counts as therapy, so the four numbers add up to all animals
        // visited. Patients due for examination, wait_short, wait_long, discharge and one other
        // step give 1 examination, 1 therapy, 1 discharge and 2 waiting. A new kind of waiting has
        // to be listed above.
        default: ++therapy; break;
        }
    }
    Tools::Helper::TrySetText(txtAnimalsExamination, std::to_string(examination));
    Tools::Helper::TrySetText(txtAnimalsTherapy, std::to_string(therapy));
    Tools::Helper::TrySetText(txtAnimalsDischarge, std::to_string(discharge));
    Tools::Helper::TrySetText(txtAnimalsWait, std::to_string(waiting));
}

void ReportOverview::UpdateCertificates() const {
    if (!progressCertificates || !AnimalFactory::instance)
        return;
    const auto [available, unavailable] = AnimalFactory::instance->CountCertificates();
    // The second value is the total, not the rest: 3 available and 7 unavailable show as 3 of 10.
    progressCertificates->SetValues(available, available + unavailable);
}

void ReportOverview::UpdateRooms() const {
    ReportRooms::SetRoomsProgressBars(progressRooms.Get(), progressBoxes.Get());
}

void ReportOverview::UpdateHelpers() const {
    const Helpers* helpers = Helpers::instance.Get();
    // Without Helpers the count is 0, so the texts still get a number, in the colour for none
    // left.
    const auto left = [helpers](HelperType type) { return helpers ? helpers->GetLeftActions(type) : 0; };
    ShowLeft(txtHelperFoodLeft, left(HelperType::food), colorActionsLeft, colorNoActionsLeft);
    ShowLeft(txtHelperWaterLeft, left(HelperType::water), colorActionsLeft, colorNoActionsLeft);
    ShowLeft(txtHelperCleanLeft, left(HelperType::clean), colorActionsLeft, colorNoActionsLeft);
    // The box helper is shown as active or not, without a count of actions.
    Tools::Helper::TrySetActive(objHelperPrivateActive, helpers && helpers->IsHelperActive(HelperType::box));
}

} // namespace vetora
