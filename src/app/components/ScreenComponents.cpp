/*
 * Adds the types behind the game's own screens: first small helpers, then the in-game display,
 * start menu and action bar, and last the report with its tabs, lists and entries. Presses mostly
 * reach the game through actions on these types. Their strings tell what was pressed, while the
 * methods often have a general name such as OnButton or OnClick.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/actionbar/ActionButton.h"
#include "ui/actionbar/ActionButtons.h"
#include "ui/actionbar/AnimalAction.h"
#include "ui/actionbar/AnimalStatusChecker.h"
#include "ui/components/AnimalStatusIcon.h"
#include "ui/components/AnimationIndicator.h"
#include "ui/components/AutoFadeOut.h"
#include "ui/components/ButtonTweenAnimator.h"
#include "ui/components/EditorQuality.h"
#include "ui/components/Party.h"
#include "ui/components/PlaySoundOnEnter.h"
#include "ui/components/RewardedVideoButton.h"
#include "ui/ingame/AvailableTreatmentCollector.h"
#include "ui/ingame/CommonBG.h"
#include "ui/ingame/GlobalIndicators.h"
#include "ui/ingame/IngameUI.h"
#include "ui/ingame/IngameUIDisplay.h"
#include "ui/ingame/LevelUp.h"
#include "ui/ingame/UITarget.h"
#include "ui/popups/HelperBoxSelectionEntry.h"
#include "ui/popups/PopupHelperBoxSelection.h"
#include "ui/popups/PopupOptions.h"
#include "ui/report/HelperEntry.h"
#include "ui/report/HelperEntryBox.h"
#include "ui/report/Report.h"
#include "ui/report/ReportAnimals.h"
#include "ui/report/ReportAnimalsEntry.h"
#include "ui/report/ReportCertificateEntry.h"
#include "ui/report/ReportCertificates.h"
#include "ui/report/ReportHelpers.h"
#include "ui/report/ReportHelpersEntry.h"
#include "ui/report/ReportOverview.h"
#include "ui/report/ReportOverviewHelperEntry.h"
#include "ui/report/ReportRoomEntry.h"
#include "ui/report/ReportRooms.h"
#include "ui/report/ReportTab.h"
#include "ui/start/BusyOverlay.h"
#include "ui/start/NewStoreItemsNotifier.h"
#include "ui/start/SpecialOfferButtonControl.h"
#include "ui/start/StartMenu.h"

namespace vetora {

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<AnimalStatusIcon>("AnimalStatusIcon");
    registry.Add<AnimationIndicator>("AnimationIndicator");
    registry.Add<AutoFadeOut>("AutoFadeOut");
    // Has no header of its own in the list above, and neither has UITargetStore below. Both arrive
    // through a header with another name, which has to stay even if its own class is no longer
    // used here.
    registry.Add<Billboard>("Billboard");
    registry.Add<ButtonTweenAnimator>("ButtonTweenAnimator");
    registry.Add<EditorQuality>("EditorQuality");
    registry.Add<AvailableTreatmentCollector>("AvailableTreatmentCollector");
    registry.Add<GlobalIndicators>("GlobalIndicators");
    registry.Add<Party>("Party");
    // The one type in this function that goes through AddBehaviour; the others use Add, even those
    // that also deal with animation.
    registry.AddBehaviour<PlaySoundOnEnter>("PlaySoundOnEnter");
    registry.Add<RewardedVideoButton>("RewardedVideoButton");

    registry.Add<IngameUI>("IngameUI");
    registry.Add<IngameUIDisplay>("IngameUIDisplay");
    // Both currencies are handled by one component, so they need two names and two methods instead
    // of one name on two classes.
    registry.AddAction("OnCoins", &IngameUIDisplay::OnCoins);
    registry.AddAction("OnDiamonds", &IngameUIDisplay::OnDiamonds);
    registry.Add<LevelUp>("LevelUp");
    registry.Add<CommonBG>("CommonBG");
    registry.Add<UITarget>("UITarget");
    registry.Add<UITargetStore>("UITargetStore");
    registry.Add<StartMenu>("StartMenu");
    registry.Add<BusyOverlay>("BusyOverlay");
    registry.Add<SpecialOfferButtonControl>("SpecialOfferButtonControl");
    // Seven classes in this function call their handler OnButton. The strings keep them apart for
    // whoever writes content: "OnOffer" is this one, "OnRoom" is ReportRoomEntry and "OnChoose" is
    // HelperBoxSelectionEntry.
    registry.AddAction("OnOffer", &SpecialOfferButtonControl::OnButton);
    registry.Add<NewStoreItemsNotifier>("NewStoreItemsNotifier");
    registry.Add<PopupOptions>("PopupOptions");
    registry.Add<ActionButtons>("ActionButtons");
    registry.Add<ActionButton>("ActionButton");
    registry.Add<AnimalAction>("AnimalAction");
    registry.Add<AnimalStatusChecker>("AnimalStatusChecker");
    // This action and the next belong to PopupOptions, which is added further up, before the types
    // of the action bar. Removing that class means removing these lines as well, since the member
    // pointers would no longer compile.
    registry.AddAction("OnOption", &PopupOptions::OnClick);
    registry.AddAction("OnQualitySlider", &PopupOptions::OnQualitySlider);

    registry.Add<Report>("Report");
    registry.AddAction("OnClose", &Report::OnClose);
    registry.Add<ReportTab>("ReportTab");
    // The tab is a component apart from the Report, with its own action, so the string does not
    // collide with "OnTab" of the general Tab widget.
    registry.AddAction("OnReportTab", &ReportTab::OnButton);
    registry.Add<ReportOverview>("ReportOverview");
    registry.AddAction("OnShortcut", &ReportOverview::OnButton);
    registry.Add<ReportOverviewHelperEntry>("ReportOverviewHelperEntry");
    registry.Add<ReportAnimals>("ReportAnimals");
    registry.Add<ReportAnimalsEntry>("ReportAnimalsEntry");
    // The press belongs to the entry and not to the list around it: ReportAnimals has no action.
    // Rooms and certificates follow the same pattern.
    registry.AddAction("OnPatient", &ReportAnimalsEntry::OnButton);
    registry.Add<ReportRooms>("ReportRooms");
    registry.Add<ReportRoomEntry>("ReportRoomEntry");
    registry.AddAction("OnRoom", &ReportRoomEntry::OnButton);
    registry.Add<ReportCertificates>("ReportCertificates");
    registry.Add<ReportCertificateEntry>("ReportCertificateEntry");
    registry.AddAction("OnCertificate", &ReportCertificateEntry::OnButton);
    registry.Add<ReportHelpers>("ReportHelpers");
    // Here the list itself takes the action, unlike the lists of animals, rooms and certificates;
    // ReportHelpersEntry has none.
    registry.AddAction("OnAnimalSelection", &ReportHelpers::OnAnimalSelection);
    registry.Add<ReportHelpersEntry>("ReportHelpersEntry");
    registry.Add<HelperEntry>("HelperEntry");
    registry.Add<HelperEntryBox>("HelperEntryBox");
    // This action and the next belong to HelperEntry, not to the HelperEntryBox added just before.
    // Content chooses between hiring and the answer to a price that is too high by the name it
    // uses.
    registry.AddAction("OnHire", &HelperEntry::OnClick);
    // IngameStoreButton uses the same name for its own method.
    registry.AddAction("OnTooExpensive", &HelperEntry::OnClickTooExpensive);
    registry.Add<PopupHelperBoxSelection>("PopupHelperBoxSelection");
    registry.Add<HelperBoxSelectionEntry>("HelperBoxSelectionEntry");
    registry.AddAction("OnChoose", &HelperBoxSelectionEntry::OnButton);
}

} // namespace vetora
