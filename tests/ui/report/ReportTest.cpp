/*
 * Checks the report as a whole and its overview, patients and rooms tabs, in a small clinic whose
 * state the tests change while the report is open. Data flows from patients, rooms and helpers
 * into the pages when a page is shown, on timed refreshes, or on a purchase event, so the tests
 * mix single frames, short runs and raised events to tell these apart. The current UI state and
 * the selected tab and room are statics, which several tests read or set directly.
 */
#include "support/LogCapture.h"
#include "ui/components/AnimalStatusIcon.h"
#include "ui/report/ReportAnimals.h"
#include "ui/report/ReportOverview.h"
#include "ui/report/ReportRooms.h"
#include "ui/report/ReportScene.h"
#include "ui/widgets/ProgressBar.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ReportTest = ReportScene;

TEST_F(ReportTest, OpensAtItsTabSwitchesByFingerAndClosesToTheGameUnderIt) {
    struct Case {
        const char* asked;
        const char* page;
    };
    // The id that is asked for and the name of the page differ, as with helper and Helpers, so
    // each case gives both. The id is added to the failure messages to tell the rounds apart.
    for (const Case& c : {Case{"", "Overview"}, Case{"helper", "Helpers"}, Case{"patients", "Patients"}}) {
        Open(c.asked);
        EXPECT_EQ(UIManager::currentState, UIStateID::report) << c.asked;
        EXPECT_THAT(PagesShown(), ElementsAre(c.page)) << c.asked;
        Close();
        EXPECT_EQ(UIManager::currentState, UIStateID::room) << c.asked;
    }

    Open("");
    // TapTab aims at the Plain part of a tab, which is off while that tab is chosen, so it suits
    // just the tabs that are not open.
    TapTab("Rooms");
    EXPECT_THAT(PagesShown(), ElementsAre("Rooms"));
    EXPECT_EQ(ReportTab::selected, "rooms");
    EXPECT_TRUE(Shows("Panel/Tabs/Rooms/Lit"));
    EXPECT_FALSE(Shows("Panel/Tabs/Rooms/Plain"));
    EXPECT_TRUE(Shows("Panel/Tabs/Overview/Plain"));
    // An overview shortcut chooses its tab as the tab's own button does.
    TapTab("Overview");
    Tap("Report/Panel/Pages/Overview/Helpers");
    EXPECT_THAT(PagesShown(), ElementsAre("Helpers"));

    // The back key closes it, and then has nothing more to do with it.
    EXPECT_TRUE(Report::OnBack());
    Run(.5F);
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    EXPECT_FALSE(Report::OnBack());
    Open("");
    Tap("Report/Panel/Close");
    Run(.5F);
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
}

TEST_F(ReportTest, ItClosesToTheGameEvenWhenAnotherScreenWasOpenedOnTopOfIt) {
    // The report opens as the next screen is asked for, and that one becomes the state above it.
    Open("");
    // Additive puts the store above the report instead of replacing it, so the report has to be
    // still showing a frame later for the rest to mean anything.
    UIManager::instance->SetState(UIStateID::store, UIStateStyle::additive);
    Step();
    ASSERT_TRUE(Report::instance->uiShow());
    Tap("Report/Panel/Close");
    Run(.5F);
    EXPECT_FALSE(Report::instance->uiShow());
    // Closing has to drop the store as well as the report and land on the room.
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    EXPECT_FALSE(Report::OnBack());
}

TEST_F(ReportTest, TheOverviewCountsThePatientsByTheirNextStepAndRefreshesOnePartAFrameAfterARest) {
    AnimalData& waiting = Cat("Mimi");
    waiting.nextTherapy = TherapyID::wait_short;
    struct Placed {
        const char* room;
        TherapyID next;
    };
    // With the cat in its box at wait_short, these two give one patient each to Examine, Treat and
    // Rest, and none to Home.
    for (const Placed& placed : {Placed{"Reception", TherapyID::examination}, Placed{"Xray", TherapyID::undef}}) {
        AnimalData& other = Patient(AnimalClass::small_cat);
        room(placed.room).SetAnimal(&other, false);
        other.nextTherapy = placed.next;
    }
    // Hiring just the water helper gives one count with actions left and one at zero, so both text
    // colours can be checked.
    Helpers::instance->HireHelper(HelperType::water, -1);
    Open("");
    const auto counts = [this] {
        std::vector<std::string> shown;
        for (const char* count : {"Examine", "Treat", "Rest", "Home"})
            shown.push_back(TextOf("Panel/Pages/Overview/Counts/" + std::string(count) + "/Value"));
        return shown;
    };
    // A patient whose next step is not set counts as one to treat.
    EXPECT_THAT(counts(), ElementsAre("1", "1", "1", "0"));
    // The factory knows two species and just the cat is free, hence 1/2. The x-ray room is the one
    // room counted, and one of the two boxes is bought.
    EXPECT_EQ(TextOf("Panel/Pages/Overview/Clinic/Animals/Bar/Label"), "1/2");
    EXPECT_EQ(TextOf("Panel/Pages/Overview/Clinic/Rooms/Bar/Label"), "1/1");
    EXPECT_EQ(TextOf("Panel/Pages/Overview/Clinic/Boxes/Bar/Label"), "1/2");
    const auto& overview = At("Panel/Pages/Overview").Require<ReportOverview>();
    EXPECT_EQ(TextOf("Panel/Pages/Overview/Helpers/Counts/Food/Value"), "0");
    EXPECT_EQ(At("Panel/Pages/Overview/Helpers/Counts/Food/Value").Require<Text>().GetColor(),
              overview.colorNoActionsLeft);
    EXPECT_EQ(TextOf("Panel/Pages/Overview/Helpers/Counts/Water/Value"),
              std::to_string(Helpers::instance->GetLeftActions(HelperType::water)));
    EXPECT_EQ(At("Panel/Pages/Overview/Helpers/Counts/Water/Value").Require<Text>().GetColor(),
              overview.colorActionsLeft);
    EXPECT_FALSE(Shows("Panel/Pages/Overview/Helpers/Carer"));

    // Opening shows the counts at once; the first refresh comes a second later, then one part a frame.
    waiting.nextTherapy = TherapyID::discharge;
    Helpers::instance->HireHelper(HelperType::box, waiting.id());
    // Opening already ran half a second, so this ends at about 0.9 seconds, just before the first
    // refresh.
    Run(.4F);
    EXPECT_THAT(counts(), ElementsAre("1", "1", "1", "0"));
    int frames = 0;
    // Steps until the Rest count changes, to find the very frame of the refresh; the limit of 60
    // ends the loop if it never comes.
    for (; frames < 60 && counts()[2] == "1"; ++frames)
        Step();
    EXPECT_LT(frames, 12);
    EXPECT_THAT(counts(), ElementsAre("1", "1", "0", "1"));
    // The counts have changed but the carer has not, which shows that they belong to different
    // parts; three more frames are enough to reach it.
    EXPECT_FALSE(Shows("Panel/Pages/Overview/Helpers/Carer"));
    Step(3);
    EXPECT_TRUE(Shows("Panel/Pages/Overview/Helpers/Carer"));
    // Then it rests three seconds.
    waiting.nextTherapy = TherapyID::xray;
    // Ends inside the three seconds of rest, so the old counts must stand. The extra second below
    // passes the end of it.
    Run(2.5F);
    EXPECT_THAT(counts(), ElementsAre("1", "1", "0", "1"));
    Run(1);
    // The cat's x-ray counts as a treatment, next to the patient without a next step, so Treat
    // goes from 1 to 2.
    EXPECT_THAT(counts(), ElementsAre("1", "2", "0", "0"));
}

TEST_F(ReportTest, ThePatientsTabListsEachBoxedPatientAndItsRowLeadsToTheBox) {
    Open("patients");
    EXPECT_FALSE(Shows("Panel/Pages/Patients/Header"));
    EXPECT_TRUE(Shows("Panel/Pages/Patients/Empty"));
    const auto& overall = At("Panel/Pages/Patients/Header/Status/Face").Require<AnimalStatusIcon>();
    // With no patients there is no condition to average, and the face holds 9999 and shows face3.
    EXPECT_EQ(overall.value(), 9999);
    EXPECT_EQ(At("Panel/Pages/Patients/Header/Status/Face").Require<Image>().GetSprite().Name(),
              "ui/chart/icons/face3");
    Close();

    AnimalData& cat = Cat("Mimi");
    // Cat() fills all the bowls, so emptying the water leaves exactly one need for the row to
    // show.
    Slot(room("CatBox"), RoomEquipmentType::water).Clear(false);
    // Only patients in a box are listed.
    room("Reception").SetAnimal(&Patient(AnimalClass::small_cat), false);
    Open("patients");
    EXPECT_TRUE(Shows("Panel/Pages/Patients/Header"));
    EXPECT_FALSE(Shows("Panel/Pages/Patients/Empty"));
    // The reference taken before the first closing is still used here, so the header has to keep
    // the same object when the report opens again.
    EXPECT_EQ(overall.value(), Balancing::GetConditionStatusLevel(cat.GetOverallCondition()));
    const std::string row = "Panel/Pages/Patients/List/View/Content/000";
    EXPECT_EQ(world.Find("Report/Panel/Pages/Patients/List/View/Content/001"), nullptr);
    EXPECT_EQ(TextOf(row + "/Name"), "Mimi");
    EXPECT_EQ(TextOf(row + "/Species/Type"), "Cat");
    EXPECT_EQ(TextOf(row + "/Diagnosis"), Diseases::GetDiagnosisString(DiseaseID::D_flea, 1));
    EXPECT_TRUE(Shows(row + "/Species/Female"));
    EXPECT_FALSE(Shows(row + "/Species/Male"));
    EXPECT_TRUE(Shows(row + "/Needs/Water"));
    EXPECT_FALSE(Shows(row + "/Needs/Food"));
    // The disease's therapies are examination, xray and wait_short; counted from zero, phase 1 is
    // xray.
    EXPECT_EQ(At(row + "/Next/Icon").Require<Image>().GetSprite().Name(), "items/icons/xray");

    // The bowl is refilled; the row follows within the round of refreshes.
    Slot(room("CatBox"), RoomEquipmentType::water).SetItem(&ItemOf(ItemVariation::water_std), 1, true);
    Run(1.2F);
    EXPECT_FALSE(Shows(row + "/Needs/Water"));

    // In the view of the box, the row closes the report; elsewhere it goes to the box behind the overlay.
    Room::selected = &room("CatBox");
    Tap("Report/" + row);
    Run(.5F);
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    // The selected room is what decides between the two outcomes, so it is set by hand before each
    // tap.
    Room::selected = &room("Reception");
    Open("patients");
    Tap("Report/" + row);
    // Runs longer than for a plain closing, since the change of room behind the overlay has to
    // finish too.
    Run(2);
    EXPECT_EQ(Room::selected.Get(), &room("CatBox"));
    EXPECT_EQ(UIManager::currentState, UIStateID::room);
    EXPECT_FALSE(Report::instance->uiActive());
}

TEST_F(ReportTest, AClosedReportRestsAndAnOpenOneSkipsThePatientsThatHaveGone) {
    AnimalData& cat = Cat("Mimi");
    Open("patients");
    const std::string row = "Panel/Pages/Patients/List/View/Content/000";
    EXPECT_EQ(TextOf(row + "/Name"), "Mimi");
    // The patient goes home while its row is shown; the rows keep refreshing the others, and this one stays.
    cat.OnDischarge();
    Step();
    // Makes sure that the patient's object is really gone; otherwise the refreshes that follow
    // would prove nothing about a row without its patient.
    ASSERT_EQ(world.Find("Patient1"), nullptr);
    Run(3);
    EXPECT_EQ(TextOf(row + "/Name"), "Mimi");

    // Once hidden, no content of the report works any more, and it opens again on its tab.
    Close();
    EXPECT_THAT(PagesShown(), IsEmpty());
    // Time passes with the report closed and the patient gone, so a refresh that still ran would
    // meet the lost patient here.
    Run(2);
    Open("patients");
    EXPECT_THAT(PagesShown(), ElementsAre("Patients"));
    // Opening builds the list anew, and the row that had stayed on is gone.
    EXPECT_TRUE(Shows("Panel/Pages/Patients/Empty"));
}

TEST_F(ReportTest, TheRoomsTabShowsLevelsAndFollowsPurchasesOnlyWhileItIsShown) {
    const std::string list = "Panel/Pages/Rooms/List/View/Content/";
    // The name has to be set before the tab opens, as the row takes its text from this id.
    room("Xray").locaID = "ROOM_XRAY";
    Open("rooms");
    EXPECT_TRUE(Shows(list + "Examination/Stars/On1"));
    EXPECT_FALSE(Shows(list + "Examination/Stars/On2"));
    EXPECT_TRUE(Shows(list + "Examination/Stars/Off2"));
    EXPECT_FALSE(Shows(list + "Examination/Locked"));
    EXPECT_EQ(TextOf(list + "Examination/Name"), "X-ray room");
    // Box2 stands for the dog box, which is not bought yet: it shows the lock and no stars at all.
    EXPECT_TRUE(Shows(list + "Box2/Locked"));
    EXPECT_FALSE(Shows(list + "Box2/Stars"));
    // The reception counts for neither bar.
    EXPECT_EQ(TextOf("Panel/Pages/Rooms/Bars/Rooms/Bar/Label"), "1/1");
    EXPECT_EQ(TextOf("Panel/Pages/Rooms/Bars/Boxes/Bar/Label"), "1/2");

    // The level changes first and the event follows, because the event is what makes the tab read
    // the rooms again.
    room("CatBox").SetDecoVariation(0, 2, false);
    Store::IngameStore::OnPurchase.Raise(Store::PurchaseData("furnitureBox_level2", 1));
    EXPECT_TRUE(Shows(list + "Box1/Stars/On2"));
    EXPECT_FALSE(Shows(list + "Box1/Stars/Off2"));

    // Shown twice over, then left: a purchase no longer reaches it.
    At("Panel/Pages/Rooms").Require<ReportRooms>().Show(true);
    // The page was shown a second time without being hidden in between. If that had added a second
    // listener, leaving once would not remove both.
    TapTab("Overview");
    room<AnimalBox>("DogBox").SetDecoVariation(0, 1, false);
    Store::IngameStore::OnPurchase.Raise(Store::PurchaseData("furnitureBox_level1", 1));
    EXPECT_EQ(TextOf("Panel/Pages/Rooms/Bars/Boxes/Bar/Label"), "1/2");
    TapTab("Rooms");
    // The dog box bought while the page was hidden appears now, since showing the page reads the
    // rooms afresh.
    EXPECT_EQ(TextOf("Panel/Pages/Rooms/Bars/Boxes/Bar/Label"), "2/2");
    EXPECT_TRUE(Shows(list + "Box2/Stars/On1"));
}

TEST_F(ReportTest, ARoomRowOpensTheDetailsOnItsRoomAndPagesOnThroughTheOthersOfItsKind) {
    Open("rooms");
    auto& rooms = At("Panel/Pages/Rooms").Require<ReportRooms>();
    Tap("Report/Panel/Pages/Rooms/List/View/Content/Box2");
    ASSERT_NE(ShownCall(), nullptr);
    EXPECT_EQ(ShownCall()->type, PopupType::roomDetail);
    // The list starts at the tapped box and wraps round to the other one; the x-ray room is of
    // another kind and stays out.
    EXPECT_THAT(ShownCall()->texts, ElementsAre("box2", "box1"));
    Popups().OnButton("close");
    Run(.5F);

    const LogCapture log;
    // The row of this same box opened above, but passed with `true` it is not found: an error is
    // logged and no window is requested.
    rooms.OnEntry(&room("DogBox"), true);
    EXPECT_THAT(log.errors, ElementsAre("ReportRoom.OnEntry: room box2 not found!"));
    EXPECT_EQ(ShownCall(), nullptr);
}

} // namespace
} // namespace vetora
