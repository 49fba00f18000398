/*
 * Plays the farewell of a patient from the discharge screen to its way home. Entering the
 * discharge state starts a countdown of half a second, then an effect at the patient, and the end
 * of the effect starts the teleport that takes the patient out behind the overlay. Other tests
 * break this chain by leaving the screen early, by having no patient or by pressing the back key.
 * The last one looks at which screen a teleport brings up on entering a room.
 */
#include "world/discharge/Discharge.h"

#include "core/movement/AnimalMover.h"
#include "core/time/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "minigames/MinigameManager.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

/// The small clinic with the screens of the room and of the farewell, groups that take a tenth of a second to show and
/// to hide, farewell effects that last half a second, and a cat whose animator cheers or is sad.
class DischargeTest : public ClinicScene {
protected:
    DischargeTest() {
        // The group machine goes hidden, showing, visible, hiding. Its UIAnimEvents entries mark
        // the points initialization, visible and leftHide, and showing and hiding each move on
        // when the tenth-second clip has played once. A group that is asked to show while hiding
        // turns back to showing, and hide_instant skips the way out from any state.
        AddContent(R"(
            clip quick length=.1
              scale . 1
            machine group fade=0
              bool show
              bool hide_instant
              state start
                UIAnimEvents initialization
                to hidden
              state hidden quick
                to showing when show
              state showing quick
                UIAnimEvents visible
                to visible after=1
              state visible quick
                to hiding when not show
              state hiding quick
                UIAnimEvents leftHide
                to hidden after=1
                to showing when show
              any
                to hidden when hide_instant and not show
            machine farewell fade=0
              trigger healed
              trigger referred
              state idle quick
                to cheer when healed
                to sad when referred
              state cheer quick
              state sad quick
            object fxHealed
              Fx type=discharge destroyOn=elapsedTime secondsToDestruction=.5
            object fxReferred
              Fx type=discharge destroyOn=elapsedTime secondsToDestruction=.5
        )");
        Build(R"(
            object Interface
              UIManager
                states
                  - start id=start visibleGroups=Hud isGamestate=true
                  - ingame id=ingame visibleGroups=Hud isGamestate=true
                  - room id=room visibleGroups=Hud isGamestate=true
                  - discharge id=discharge visibleGroups=Hud,Farewell
                  - roomDeco id=roomDeco visibleGroups=Hud
              object Hud
                UIGroup
                Animator group
              object Farewell
                Animator group
                Discharge fxTemplateHealed=fxHealed fxTemplateReferred=fxReferred
        )");
        Step();
        // Done by hand after the first frame, before a test asks for the first screen state.
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        // The farewell runs on the frame clock, also while game time stands, as during a video.
        Timer::SetTimeStopped(true);
    }

    /// In the reception, its chart done, about to leave.
    AnimalData& CatInReception(bool healed) {
        // The reception cat needs an Animator for its mood and an AnimalMover beside its data, so
        // it is built here instead of taken from Patient.
        AnimalData& cat = Build("object Cat\n  AnimalData family=small_cat\n  Animator farewell\n  AnimalMover")
                              .Require<AnimalData>();
        cat.saveData().id = 7;
        cat.saveData().certificate = cat.certificate = AnimalCertificate::cat;
        // Decides between the two farewells: healed leads to fxHealed and cheer, not healed to
        // fxReferred and sad.
        cat.saveData().healed = healed;
        room("Reception").SetAnimal(&cat, true);
        Room::selected = &room("Reception");
        // The room screen comes before the farewell, as in play, and Step lets it settle.
        SetState(UIStateID::room);
        Step();
        return cat;
    }

    // Instant by default, so that a test's times count from the call and not from the end of a
    // fade.
    static void SetState(UIStateID state, UIStateStyle style = UIStateStyle::instant) {
        UIManager::instance->SetState(state, style);
    }
    static Discharge& Farewell() { return *UIManager::instance->GetObject().Find("Farewell")->Get<Discharge>(); }
    Object* Effect(std::string_view name) const { return world.Find(name); }
    static std::string_view AnimatorState(const AnimalData& cat) {
        return cat.GetObject().Require<Animator>().CurrentState().name;
    }
    /// The overlay covers the screen, then lifts.
    void Overlay() const {
        facility().OnTeleport(false);
        facility().OnTeleport(true);
    }

    Input input;
};

TEST_F(DischargeTest, AHealedPatientCheersInItsEffectAndGoesHomeBehindTheOverlay) {
    AnimalData& cat = CatInReception(true);
    // A Ref turns empty when its object is destroyed. The plain reference could not be asked after
    // the patient has gone.
    const Ref<AnimalData> held = &cat;
    SetState(UIStateID::discharge);
    EXPECT_TRUE(cat.dischargeInProgress);

    // The effect is missing after 29 frames and there after 31, which brackets the half second of
    // the countdown.
    Step(29);
    EXPECT_FALSE(Effect("fxHealed")) << "half a second of frames first";
    Step(2);
    ASSERT_TRUE(Effect("fxHealed"));
    EXPECT_EQ(Effect("fxHealed")->Position(), cat.GetObject().Position());
    // The animator takes up its trigger a frame after the effect has appeared.
    Step();
    EXPECT_EQ(AnimatorState(cat), "cheer");
    EXPECT_FALSE(Facility::teleportStart) << "the effect plays first";

    // Longer than the effect's .5 seconds, so it has removed itself and its end has started the
    // teleport.
    Run(.6F);
    EXPECT_FALSE(Effect("fxHealed"));
    EXPECT_EQ(Facility::teleportStart.Get(), &room("Reception"));
    // The covered screen is the moment when the room is emptied and the screen state changes; the
    // patient itself is destroyed after the overlay has lifted.
    facility().OnTeleport(false);
    EXPECT_FALSE(room("Reception").animal);
    EXPECT_EQ(UIManager::currentState, UIStateID::ingame);
    facility().OnTeleport(true);
    Step();
    EXPECT_FALSE(held) << "gone home";
}

TEST_F(DischargeTest, AReferredPatientIsSadInTheOtherEffect) {
    AnimalData& cat = CatInReception(false);
    SetState(UIStateID::discharge);
    // After .6 seconds the countdown of .5 is over and the effect is about .1 old. Another .6
    // brings the total to 1.2, past its end at about 1.0.
    Run(.6F);
    EXPECT_FALSE(Effect("fxHealed"));
    ASSERT_TRUE(Effect("fxReferred"));
    EXPECT_EQ(AnimatorState(cat), "sad");
    Run(.6F);
    Overlay();
    EXPECT_FALSE(room("Reception").animal);
}

TEST_F(DischargeTest, LeavingBeforeTheEffectEndsLetsItPlayButSendsNobodyHome) {
    AnimalData& cat = CatInReception(true);
    SetState(UIStateID::discharge);
    Run(.6F);
    ASSERT_TRUE(Effect("fxHealed"));
    SetState(UIStateID::room);
    Step();
    EXPECT_TRUE(Effect("fxHealed")) << "it plays on";
    // Outlasts the rest of the effect, so a teleport tied to its end would have been started by
    // now.
    Run(1);
    EXPECT_FALSE(Effect("fxHealed"));
    EXPECT_FALSE(Facility::teleportStart);
    EXPECT_EQ(room("Reception").animal, &cat);
}

TEST_F(DischargeTest, LeavingWhileTheScreenStillFadesOutStartsAnEffectThatSendsNobodyHome) {
    AnimalData& cat = CatInReception(true);
    SetState(UIStateID::discharge);
    // The countdown has about .05 seconds left. The standard style then takes a tenth of a second
    // to hide, so at .55 the effect starts while the screen is already on its way out. The patient
    // must stay, because the player has left the farewell.
    Run(.45F);
    SetState(UIStateID::room, UIStateStyle::standard);
    Run(.1F);
    ASSERT_TRUE(Effect("fxHealed")) << "the countdown ran out during the hide";
    Run(1);
    EXPECT_FALSE(Facility::teleportStart);
    EXPECT_EQ(room("Reception").animal, &cat);
}

TEST_F(DischargeTest, WithoutAPatientNothingStartsAndTheScreenWaits) {
    Room::selected = &room("Reception");
    SetState(UIStateID::room);
    SetState(UIStateID::discharge);
    // Twice as long as a complete farewell of countdown and effect, which take about one second
    // together.
    Run(2);
    EXPECT_FALSE(Effect("fxHealed"));
    EXPECT_FALSE(Effect("fxReferred"));
    EXPECT_FALSE(Facility::teleportStart);
    EXPECT_EQ(UIManager::currentState, UIStateID::discharge);
}

// The back key in the room while the patient says goodbye: it goes home behind the overlay, not back to a box.
TEST_F(DischargeTest, TheBackKeyDuringTheFarewellSendsThePatientHome) {
    AnimalData& cat = CatInReception(true);
    const Ref<AnimalData> held = &cat;
    SetState(UIStateID::discharge);
    // Called while the countdown still runs. It starts a teleport of its own, and the patient
    // leaves at the covered moment as after a normal farewell.
    room("Reception").OnBack();
    facility().OnTeleport(false);
    EXPECT_FALSE(room("Reception").animal);
    EXPECT_FALSE(room<AnimalBox>("CatBox").animal);
    EXPECT_EQ(UIManager::currentState, UIStateID::ingame);
    facility().OnTeleport(true);
    // Gives the abandoned countdown more than its half second, to show that it does not bring up
    // the effect later.
    Run(1);
    EXPECT_FALSE(held) << "gone home";
    EXPECT_FALSE(Effect("fxHealed")) << "the farewell screen was left before its effect";
}

// Entering a room shows what there is to do in it: an unbought or empty room its decoration, a room with a patient
// the room view, and a minigame that waits for the room sets the view up itself.
TEST_F(DischargeTest, EnteringARoomShowsItsDecorationTheRoomOrLeavesTheViewToAPendingMinigame) {
    AnimalData& dog = Build("object Dog\n  AnimalData family=large_dog").Require<AnimalData>();
    AnimalData& cat = Build("object Cat\n  AnimalData family=small_cat").Require<AnimalData>();
    // The box takes the dog although it has not been bought, which sets up the case where
    // decoration wins over a patient.
    room("DogBox").SetAnimal(&dog, false);
    room("Reception").SetAnimal(&cat, false);
    auto& manager = Build("object Manager\n  MinigameManager").Require<MinigameManager>();
    // Enters a room from outside and returns the screen asked for. State and selection are reset
    // first, so each call is a real entrance, and just the covered moment is sent, as the choice
    // is made there.
    const auto entered = [&](std::string_view name, TherapyID pending) {
        SetState(UIStateID::ingame);
        Room::selected = nullptr;
        manager.nextTherapy = pending;
        Facility::TeleportTo(&room(name), nullptr);
        facility().OnTeleport(false);
        EXPECT_EQ(Room::selected.Get(), &room(name));
        return UIManager::nextState;
    };
    EXPECT_EQ(entered("DogBox", TherapyID::undef), UIStateID::roomDeco) << "not bought, though a patient lies there";
    EXPECT_EQ(entered("Xray", TherapyID::undef), UIStateID::roomDeco) << "bought and empty";
    EXPECT_EQ(entered("Reception", TherapyID::undef), UIStateID::room);
    // Ingame is the state set at the start of the lambda, so this means that entering asked for no
    // other screen.
    EXPECT_EQ(entered("Reception", TherapyID::xray), UIStateID::ingame) << "the minigame's own";
    manager.nextTherapy = TherapyID::undef;
}

} // namespace
} // namespace vetora
