/*
 * Follows a step through the minigame manager, from its start to the rooms, view, camera and
 * record it leaves behind. A step that suits the patient's room starts at once; another one stays
 * pending until Covered() has the overlay hide the screen, where patient and view change rooms,
 * and Uncovered() ends the teleport. What a game parks is destroyed later, at certain changes of
 * view, so the tests hold references that turn empty and often need a Step() first. The next UI
 * state, the selected room and the teleport target are shared static state, which some tests
 * preset so that a change, or its absence, shows.
 */
#include "minigames/MinigameManager.h"

#include "core/patients/AnimalData.h"
#include "engine/base/XmlRecord.h"
#include "engine/render/Camera.h"
#include "minigames/MinigameScene.h"
#include "platform/camera/CamOrbit.h"
#include "support/LogCapture.h"
#include "world/rooms/AnimalBox.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class MinigameManagerTest : public MinigameScene {
protected:
    // Checks the style along with the state: a change in plain view is standard, one made behind
    // the overlay is instant. The names are printed because a failure would otherwise show bare
    // enum values.
    static void ExpectState(UIStateID state, UIStateStyle style) {
        EXPECT_EQ(UIManager::nextState, state) << NameOf(UIManager::nextState);
        EXPECT_EQ(UIManager::currentStateChangeStyle, style) << NameOf(UIManager::currentStateChangeStyle);
    }
    /// Runs the camera's move and tells whether it ended at the room's own pose.
    bool CameraReachedRoomOf(Room& place) {
        // The time covers the whole move. The mode alone would not tell which room the camera
        // stands in, so the rig's distance to the room's camera target is compared too, with .01
        // of tolerance.
        Run(.6F);
        return CamControl::mode == CamMode::fix &&
               glm::distance(At("Rig").Position(), place.GetCamTarget()->GetObject().Position()) < .01F;
    }
    // The path must exist, as the result of the search is dereferenced.
    Object& At(std::string_view path) const { return *world.Find(path); }
};

TEST_F(MinigameManagerTest, AStepThatSuitsTheRoomStartsAtOnceAndASecondStartIsRefused) {
    Room& reception = room("Reception");
    AnimalData& cat = CatIn(reception);
    EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::cleanBox));
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->inits, 1);
    EXPECT_FALSE(game()->teleported);
    EXPECT_EQ(manager().lastAnimal.Get(), &cat);
    // The step became the running game, so nothing is left pending.
    EXPECT_EQ(manager().nextTherapy, TherapyID::undef);
    EXPECT_EQ(MinigameUI::currentScreen(), MinigameScreenID::rub);
    EXPECT_FALSE(Facility::teleportTarget);
    ExpectState(UIStateID::minigame, UIStateStyle::standard);

    // Kept to show that the refused start does not replace the game. The x-ray would need another
    // room, so the refusal must also come before a teleport is set up or the step becomes pending.
    IMinigame* running = game();
    const LogCapture log;
    EXPECT_FALSE(MinigameManager::StartMinigame(TherapyID::xray));
    EXPECT_THAT(log.errors, ElementsAre("MinigameManager.StartMinigame: minigame still active!"));
    EXPECT_EQ(game(), running);
    EXPECT_EQ(manager().nextTherapy, TherapyID::undef);
    EXPECT_FALSE(Facility::teleportTarget);
}

TEST_F(MinigameManagerTest, AStepForAnotherRoomTeleportsFirstAndStartsBehindTheOverlay) {
    Room& reception = room("Reception");
    AnimalData& cat = CatIn(reception);
    EXPECT_TRUE(MinigameManager::StartMinigame(TherapyID::xray));
    EXPECT_FALSE(game());
    // With true a step that waits for its teleport counts as active; with false only a game that
    // really runs does.
    EXPECT_TRUE(MinigameManager::IsMinigameActive(true));
    EXPECT_FALSE(MinigameManager::IsMinigameActive(false));
    EXPECT_EQ(Facility::teleportTarget.Get(), &room("Xray"));

    // Behind the overlay the patient moves, the room is selected and the game starts, in one go.
    Covered();
    ASSERT_TRUE(game());
    EXPECT_TRUE(game()->teleported);
    EXPECT_EQ(room("Xray").animal, &cat);
    EXPECT_EQ(Room::selected.Get(), &room("Xray"));
    EXPECT_EQ(manager().lastAnimal.Get(), &cat);
    ExpectState(UIStateID::minigame, UIStateStyle::instant);
    // The end of the teleport must keep the minigame state and not fall back to the room view.
    Uncovered();
    ExpectState(UIStateID::minigame, UIStateStyle::instant);
    EXPECT_TRUE(MinigameManager::IsMinigameActive(false));
    EXPECT_TRUE(CameraReachedRoomOf(room("Xray"))) << "the game starts where it is played";
}

TEST_F(MinigameManagerTest, WithoutAFittingRoomOrATemplateNothingIsPendingAndTheRoomShows) {
    Room& reception = room("Reception");
    CatIn(reception);
    // The log is made anew in each round, so exactly one error is expected for each refused step.
    for (const TherapyID step : {TherapyID::ultrasonic, TherapyID::giveFood, TherapyID::undef}) {
        // As if the view were already on its way to the game, so that the refusal has to bring it
        // back to the room.
        UIManager::nextState = UIStateID::minigame;
        const LogCapture log;
        EXPECT_FALSE(MinigameManager::StartMinigame(step)) << NameOf(step);
        EXPECT_EQ(log.errors.size(), 1U) << NameOf(step);
        EXPECT_FALSE(MinigameManager::IsMinigameActive(true)) << NameOf(step);
        EXPECT_FALSE(Facility::teleportTarget) << NameOf(step);
        EXPECT_EQ(Room::selected.Get(), &reception);
        ExpectState(UIStateID::room, UIStateStyle::standard);
    }
}

TEST_F(MinigameManagerTest, ATemplateWithoutAMinigameStartsNothing) {
    // The template can be instantiated but carries no minigame component.
    AddContent("object minigames/giveWater\n  object Props\n");
    // The undef room type suits any room, so the start gets as far as the template and fails
    // there, not at the search for a room.
    DefineStep(TherapyID::giveWater, {RoomType::undef});
    CatIn(room("Reception"));
    const LogCapture log;
    EXPECT_FALSE(MinigameManager::StartMinigame(TherapyID::giveWater));
    EXPECT_THAT(log.errors, ElementsAre("MinigameManager.InstantiateMinigame: error instantiating minigame giveWater"));
    EXPECT_FALSE(MinigameManager::IsMinigameActive(true));
    ExpectState(UIStateID::room, UIStateStyle::standard);
    // The instance made from the template must not stay in the scene; the frame lets its
    // destruction take effect.
    Step();
    EXPECT_FALSE(world.Find("giveWater"));
}

TEST_F(MinigameManagerTest, AFinishInTheRoomReportsParksAndShowsTheRoomWithItsCamera) {
    Room& reception = room("Reception");
    AnimalData& cat = CatIn(reception);
    cat.nextTherapy = TherapyID::cleanBox;
    MinigameManager::StartMinigame(TherapyID::cleanBox);
    const Ref<Object> props = Props();
    TestGame* running = game();
    // Parks the props as a game does at its end, since the finish is called directly here.
    MinigameManager::DelayedDestruction(props.Get());
    EXPECT_FALSE(MinigameManager::OnMinigameFinished(TherapyID::cleanBox, true, false, true));
    // Read before any frame runs, because running is a plain pointer that does not notice the end
    // of its game. The value is the success passed to the finish.
    EXPECT_THAT(running->deInits, ElementsAre(true));
    EXPECT_FALSE(MinigameManager::activeGame);
    ExpectState(UIStateID::room, UIStateStyle::standard);
    // This check also runs the frames in which the parked props are destroyed, so it has to come
    // before the next one.
    EXPECT_TRUE(CameraReachedRoomOf(reception));
    EXPECT_FALSE(props) << "the room view is a destruction point";

    const LogCapture log;
    // A finish without a game is reported as an error and goes no further.
    MinigameManager::OnMinigameFinished(TherapyID::cleanBox, true, false, true);
    EXPECT_THAT(log.errors, ElementsAre("MinigameManager.OnMinigameFinished: no active minigame!"));
}

TEST_F(MinigameManagerTest, AnExaminationOpensTheChartAndKeepsItsPropsParked) {
    Room& reception = room("Reception");
    CatIn(reception);
    MinigameManager::StartMinigame(TherapyID::examination);
    const Ref<Object> props = Props();
    MinigameManager::DelayedDestruction(props.Get());
    MinigameManager::OnMinigameFinished(TherapyID::examination, true, false, true);
    // The chart, unlike the room view, is no destruction point: the props outlive the frames of
    // the camera check below.
    ExpectState(UIStateID::clipboard, UIStateStyle::standard);
    EXPECT_TRUE(CameraReachedRoomOf(reception));
    EXPECT_TRUE(props);
    EXPECT_EQ(manager().objToDestroy.Get(), props.Get());

    // The next start destroys them once it has teleported.
    MinigameManager::StartMinigame(TherapyID::xray);
    // The teleport reaches its covered point here, which releases what the examination had parked;
    // the Step then carries it out.
    Covered();
    Step();
    EXPECT_FALSE(props);
}

TEST_F(MinigameManagerTest, AStepThatLeavesToTheBoxTeleportsThePatientThere) {
    auto& box = room<AnimalBox>("CatBox");
    AnimalData& cat = CatIn(room("Xray"));
    // The cat gets the box first and the x-ray room last, so it is treated in that room and still
    // has a box to go back to.
    box.SetAnimal(&cat, true);
    room("Xray").SetAnimal(&cat, false);
    Room::selected = &room("Xray");
    MinigameManager::StartMinigame(TherapyID::xray);
    const Ref<Object> props = Props();
    MinigameManager::DelayedDestruction(props.Get());
    MinigameManager::OnMinigameFinished(TherapyID::xray, true, false, true);
    // The way home is a teleport, so the props stay until the overlay covers the screen.
    EXPECT_EQ(Facility::teleportTarget.Get(), &box);
    EXPECT_TRUE(props);

    Covered();
    EXPECT_EQ(Room::selected.Get(), &box);
    // The view is changed in two stages: to the in-game state while covered, and to the room of
    // the box once the overlay is gone.
    ExpectState(UIStateID::ingame, UIStateStyle::instant);
    Step();
    EXPECT_FALSE(props);
    Uncovered();
    ExpectState(UIStateID::room, UIStateStyle::standard);
}

TEST_F(MinigameManagerTest, ThePatientWithoutABoxGetsOneUnlessItIsOnlyACheckUp) {
    // The same step ends in two ways. The sick cat, with a diagnosis after the first therapy, is
    // sent to the free cat box; the preventive one goes back to the reception.
    for (const bool preventive : {false, true}) {
        DiseaseInfo disease;
        disease.id = DiseaseID::D_flea;
        disease.diagnosisType = preventive ? DiagnosisType::preventive : DiagnosisType::diagnosisAfterFirstTherapy;
        Diseases::diseases.at(IndexOf(DiseaseID::D_flea)) = disease;
        auto& box = room<AnimalBox>("CatBox");
        // Frees the box from the patient of the round before, as an occupied one could not be
        // given to the new cat.
        box.RemoveAnimal();
        AnimalData& cat = CatIn(room("Xray"));
        cat.saveData().disease = DiseaseID::D_flea;
        MinigameManager::StartMinigame(TherapyID::xray);
        const LogCapture log;
        MinigameManager::OnMinigameFinished(TherapyID::xray, true, false, true);
        Room* target = preventive ? &room("Reception") : static_cast<Room*>(&box);
        EXPECT_EQ(Facility::teleportTarget.Get(), target) << preventive;
        // Brings the teleport to its end, so that the next round does not begin with one under
        // way.
        Covered();
        Uncovered();
        room("Reception").RemoveAnimal();
    }
}

TEST_F(MinigameManagerTest, TheDischargeLeavesTheRoomAndSendsHomeThePatientItBeganWith) {
    Room& reception = room("Reception");
    AnimalData& cat = CatIn(reception);
    MinigameManager::StartMinigame(TherapyID::discharge);
    // A reference, because the patient is destroyed in the end and cat would then dangle.
    const Ref<AnimalData> patient = &cat;
    MinigameManager::OnMinigameFinished(TherapyID::discharge, true, false, true);
    // The finish just sets the teleport going: the patient leaves the reception when the screen is
    // covered, not in plain view.
    EXPECT_EQ(reception.animal, &cat);
    Covered();
    EXPECT_FALSE(Room::selected);
    EXPECT_EQ(reception.animal, nullptr);
    ExpectState(UIStateID::ingame, UIStateStyle::instant);
    // With no room selected there is no pose to hold, so the camera is free.
    EXPECT_EQ(CamControl::mode, CamMode::free);
    Uncovered();
    Step();
    EXPECT_FALSE(patient);
}

TEST_F(MinigameManagerTest, AFinishThatDoesNotContinueOnlyReports) {
    Room& reception = room("Reception");
    CatIn(reception);
    MinigameManager::StartMinigame(TherapyID::xray);
    Covered();
    Uncovered();
    // The start has set the minigame state, so it is cleared here; if it is still undef at the
    // end, the finish asked for no view.
    UIManager::nextState = UIStateID::undef;
    game()->DontContinueAfter();
    // The game ends by its own frame update this time. An x-ray would otherwise send the patient
    // to its box, so the missing teleport target below shows that the flag stopped it.
    game()->phase = MinigamePhase::done;
    Step();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(UIManager::nextState, UIStateID::undef);
    EXPECT_FALSE(Facility::teleportTarget);
}

TEST_F(MinigameManagerTest, BackKeyAndStoreCloseTheRunningGame) {
    // The result tells whether a game took the key; without one it is false.
    EXPECT_FALSE(MinigameManager::OnBack());
    CatIn(room("Reception"));
    MinigameManager::StartMinigame(TherapyID::cleanBox);
    const Ref<Object> props = Props();
    EXPECT_TRUE(MinigameManager::OnBack());
    EXPECT_FALSE(MinigameManager::activeGame);
    ExpectState(UIStateID::room, UIStateStyle::standard);
    Step();
    EXPECT_FALSE(props) << "a close destroys the props at once";

    // That a new game starts also shows that the close left nothing active. The store then closes
    // it through its event, without a call to the manager.
    MinigameManager::StartMinigame(TherapyID::cleanBox);
    UIManager::OnShowStore.Raise();
    EXPECT_FALSE(MinigameManager::activeGame);
}

TEST_F(MinigameManagerTest, ATeleportAwayEndsTheGameWhereItBeganAndClearsWhatItLeft) {
    Room& xray = room("Xray");
    AnimalData& cat = CatIn(room("Reception"));
    cat.nextTherapy = TherapyID::cleanBox;
    MinigameManager::StartMinigame(TherapyID::cleanBox);
    TestGame* running = game();
    const Ref<Object> props = Props();
    // Leaves two ties for the teleport to undo: the item bar reports to the game, and the camera
    // hangs on the orbit. Unless they are cut, the bar would keep a listener that is gone and the
    // camera would not follow its rig.
    Inventory::ShowItems(running, InventoryStyle::standard, std::nullopt, {});
    ASSERT_EQ(Inventory::instance->CurrentFrame()->Listener(), running);
    CamOrbit::SetCenter(Vec3(0), Vec3(2), Quat(), CamControl::GetCamera());
    ASSERT_EQ(CamControl::GetCamera().GetObject().Parent(), world.Find("Orbit"));

    // Another patient has the view by the time the overlay covers the screen.
    AnimalData& dog = CatIn(xray);
    dog.nextTherapy = TherapyID::xray;
    MinigameManager::OnTeleportFromMinigame();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_THAT(running->deInits, ElementsAre(false));
    EXPECT_EQ(Inventory::instance->CurrentFrame()->Listener(), nullptr);
    EXPECT_EQ(CamControl::GetCamera().GetObject().Parent(), world.Find("Rig"));
    // The game ended without success, so the cat still has its step to do. The dog, now in view,
    // must not be taken for the patient of that game, and keeps its own.
    EXPECT_EQ(cat.nextTherapy, TherapyID::cleanBox);
    EXPECT_EQ(dog.nextTherapy, TherapyID::xray);
    Step();
    EXPECT_FALSE(props);

    // Nothing runs: nothing happens.
    MinigameManager::OnTeleportFromMinigame();
}

TEST_F(MinigameManagerTest, EventsReachTheRunningGameOnly) {
    // With no game running both events are dropped. They are not kept for the next game either, as
    // the lists below hold just the one event sent after its start.
    MinigameManager::OnMinigameEvent(MinigameAnimatorEventType::done);
    MinigameManager::OnAnimalEvent(AnimalAnimEventType::spirometry);
    CatIn(room("Reception"));
    MinigameManager::StartMinigame(TherapyID::cleanBox);
    MinigameManager::OnMinigameEvent(MinigameAnimatorEventType::stitch2);
    MinigameManager::OnAnimalEvent(AnimalAnimEventType::spirometry);
    EXPECT_THAT(game()->events, ElementsAre(MinigameAnimatorEventType::stitch2));
    EXPECT_THAT(game()->animalEvents, ElementsAre(AnimalAnimEventType::spirometry));
}

TEST_F(MinigameManagerTest, TheBoxTeleportWithoutARoomLeavesEverything) {
    Room::selected = nullptr;
    // Parked first, to show that the failing call stops before it destroys anything or changes the
    // view.
    const Ref<Object> parked = &Build("object Parked\n");
    MinigameManager::DelayedDestruction(parked.Get());
    UIManager::nextState = UIStateID::undef;
    const LogCapture log;
    manager().OnTeleportToBox(false);
    EXPECT_THAT(log.errors, ElementsAre("MinigameManager.OnTeleportToBox: no room selected!"));
    Step();
    EXPECT_TRUE(parked);
    EXPECT_EQ(UIManager::nextState, UIStateID::undef);
}

TEST_F(MinigameManagerTest, TheRecordKeepsTheExaminationFlagAndStartsAfreshWithIt) {
    EXPECT_TRUE(MinigameManager::showExaminationPoints());
    MinigameManager::SetShowExaminationPoints(false);
    const std::string saved = manager().GetSaveData();
    // The record is the plain XML of the save data; the two checks below pin the element names, on
    // which games already saved depend.
    EXPECT_EQ(saved, ToXml(MinigameSaveData{false}));
    EXPECT_NE(saved.find("<MinigameSaveData "), std::string::npos);
    EXPECT_NE(saved.find("<showExaminationPoints>false</showExaminationPoints>"), std::string::npos);

    manager().SetSaveData("", 2);
    EXPECT_TRUE(MinigameManager::showExaminationPoints());
    manager().SetSaveData(saved, 2);
    EXPECT_FALSE(MinigameManager::showExaminationPoints());
    const LogCapture log;
    // A record of another type is not fatal: it logs one warning and starts afresh. The flag was
    // false just before, so the true below comes from that reset.
    manager().SetSaveData("<Other/>", 2);
    EXPECT_TRUE(MinigameManager::showExaminationPoints());
    ASSERT_EQ(log.warnings.size(), 1U);
    // Searching from position 0 makes this a test of the beginning; the exception's own text,
    // which follows, is left open.
    EXPECT_EQ(log.warnings[0].rfind("MinigameManager.SetSaveData(): exception: ", 0), 0U);

    // Only a new game switches the icons on: a record without the flag hides them, as the manager does until a
    // game is loaded.
    manager().SetSaveData("<MinigameSaveData/>", 2);
    EXPECT_FALSE(MinigameManager::showExaminationPoints());
}

} // namespace
} // namespace vetora
