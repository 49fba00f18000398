/*
 * Checks how a patient walks, turns, rests and picks its next spot. Scripted random numbers
 * replace chance, and time passes only through Step and Run, so arrival times can be calculated.
 * AnimalMoverTest has no animator and reports the animation events to the mover itself, while
 * AnimalAnimEventTest lets a small state machine send them. In both, an event makes the mover draw
 * its choice, and the room then offers the spots to walk to.
 */
#include "core/movement/AnimalMover.h"

#include "app/Components.h"
#include "core/movement/AnimalAnimEvent.h"
#include "core/patients/AnimalData.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "progression/events/EventButtons.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "world/rooms/AnimalBox.h"
#include "world/rooms/AnimalTarget.h"

#include <deque>

namespace vetora {
namespace {

/// Draws what the test says, and the lowest possible number once it has said nothing more.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() : Random(1) {}
    // Used up from the front. A test fills it right before an event and can check afterwards that
    // it is empty, which proves that all the numbers were drawn.
    std::deque<int> ints;

private:
    // The range includes low and excludes high, as the two checks demand. A scripted number
    // outside it fails the test but is still returned.
    int DrawInt(int low, int high) override {
        if (ints.empty())
            return low;
        const int value = ints.front();
        ints.pop_front();
        EXPECT_GE(value, low);
        EXPECT_LT(value, high);
        return value;
    }
};

/// A room whose spots are the targets below it, without furniture.
class TestBox final : public Room {
public:
    // Gives the first target of the type in scene order, or null if the room has none.
    AnimalTarget* GetTarget(AnimalTargetType type) override {
        for (AnimalTarget* target : GetObject().GetAllBelow<AnimalTarget>(Search::all))
            if (target->type == type)
                return target;
        return nullptr;
    }

    /// Any spot but those of the flap, or the way out while the player is elsewhere.
    AnimalTarget* GetRandomTarget(Vec3 /*pos*/) override {
        // The draw is an index into this list, so the order of the objects in the scene text
        // decides what a scripted number means. The range test relies on the order of the
        // AnimalTargetType values.
        std::vector<AnimalTarget*> spots;
        for (AnimalTarget* target : GetObject().GetAllBelow<AnimalTarget>(Search::all))
            if (target->type >= AnimalTargetType::std && target->type <= AnimalTargetType::idle &&
                target->type != AnimalTargetType::outside)
                spots.push_back(target);
        // The flap is added last, so that its presence does not shift the indices of the other
        // spots.
        if (selected.Get() != this)
            if (AnimalTarget* flap = GetTarget(AnimalTargetType::flap_inside))
                spots.push_back(flap);
        // Must come before the draw, since a range from 0 to 0 holds no number.
        if (spots.empty())
            return nullptr;
        return spots[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spots.size())))];
    }
};

// Both fixtures use this. AnimalData is added only if RegisterAllComponents has not brought it
// along already, so the name is not registered twice.
void RegisterMovement(ComponentRegistry& registry) {
    RegisterAllComponents(registry);
    registry.Add<TestBox>("TestBox");
    if (!registry.FindType("AnimalData"))
        registry.Add<AnimalData>("AnimalData");
}

TEST(MoveDataTest, HeadingsAndTurnsStayWithinHalfATurn) {
    struct Case {
        Vec3 to;
        float heading;
    };
    // The heading is 0 towards +z and 90 towards +x, and height plays no part: (-1, 5, 0) still
    // gives -90. A way of no or hardly any length has no direction and yields 90.
    for (const auto& [to, heading] : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{-1, 5, 0}, -90},
                                      Case{{1, 0, 1}, 45}, Case{{0, 0, 0}, 90}, Case{{0, 0, 0.000001F}, 90}})
        EXPECT_FLOAT_EQ(MoveData::CalculateAngle({0, 0, 0}, to), heading) << to.x << "," << to.z;
    // Straight back is 180 or -180, which is the same heading, so the sign is not tested.
    EXPECT_FLOAT_EQ(std::abs(MoveData::CalculateAngle({0, 0, 0}, {0, 0, -1})), 180);

    // Whole turns are added or taken away until the yaw lies within half a turn: 350 - 360 = -10,
    // -190 + 360 = 170.
    for (const auto& [yaw, normal] : {std::pair{350.F, -10.F}, {-190.F, 170.F}, {720.F, 0.F}, {45.F, 45.F}})
        EXPECT_FLOAT_EQ(NormalizeYaw(yaw), normal);
    // The turn is the size of the shorter way, without a sign. From 170 to -170 is 20 across the
    // half turn, and -350 is the same as 10, so 30 lies 20 further on.
    for (const auto& [from, to] : {std::pair{170.F, -170.F}, {10.F, 350.F}, {-350.F, 30.F}})
        EXPECT_FLOAT_EQ(YawTurn(from, to), 20);
}

// Puts one patient into a room with five spots. Only Std and Bed set ignoreOrientation to false,
// so only there does a walk end with a turn to the yaw of the spot. The distances, the speed of 2
// and the turning rates are the figures behind the expected times in the tests.
class AnimalMoverTest : public SceneTest {
protected:
    AnimalMoverTest() {
        RegisterMovement(registry);
        room = Build(R"(
            object box
              TestBox decoType=furnitureBox highlightObject=Mark
              object Mark active=false
                Quad
              object Std at=0,0,0 turn=0,10,0
                AnimalTarget type=std ignoreOrientation=false
              object Food at=4,0,0
                AnimalTarget type=food
              object Bed at=0,0,-2 turn=0,180,0
                AnimalTarget type=sleep ignoreOrientation=false
              object FlapInside at=0,0,4
                AnimalTarget type=flap_inside
              object FlapOutside at=0,0,5
                AnimalTarget type=flap_outside
        )")
                   .Get<TestBox>();
        // At most 2 units a second, reached after half a second. A turn on the spot runs at 40
        // degrees a second, which is the rate the tests calculate with.
        Object& patient = Build(R"(
            object patient
              AnimalData
              AnimalMover moveSpeedMax=2 accelerationDuration=.5
                rotationInfoWalk rotateSpeed=90
                rotationInfoStand rotateSpeed=40
        )");
        data = patient.Get<AnimalData>();
        mover = patient.Get<AnimalMover>();
        mover->SetEnabled(true);
        // Without a box of its own, a patient finds no bowl to eat from.
        data->currentRoom = static_cast<Room*>(room);
    }

    // Searches by object name, not by type. It returns a reference, so a misspelt name throws here
    // instead of ending in a null pointer.
    AnimalTarget& Target(std::string_view name) const {
        for (AnimalTarget* target : room->GetObject().GetAllBelow<AnimalTarget>(Search::all))
            if (target->GetObject().Name() == name)
                return *target;
        throw std::runtime_error("no target " + std::string(name));
    }
    Vec3 Position() const { return mover->GetObject().Position(); }
    // Normalized, so that a yaw of 350 compares as -10 whichever way the scene stores it.
    float Yaw() const { return NormalizeYaw(mover->GetObject().Euler().y); }

    /// Frames until the move is over; -1 if it never is.
    float TimeToArrive(float limit = 10) {
        // Adds up frame times, so the result is a duration. The check comes before the step, and a
        // move that is already over therefore takes 0.
        for (float time = 0; time < limit; time += frameTime) {
            if (!mover->Moving())
                return time;
            Step();
        }
        return -1;
    }

    ScriptedRandom draws;
    TestBox* room = nullptr;
    AnimalData* data = nullptr;
    AnimalMover* mover = nullptr;
};

TEST_F(AnimalMoverTest, AWalkFromStandstillTakesHalfTheSpeedUpLongerAndEndsFacingTheTarget) {
    // SetRoom puts the patient right on the spot and gives it the spot's yaw, without a walk.
    mover->SetRoom(RoomType::box, &Target("Std"));
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_NEAR(Yaw(), 10, 1e-3);
    EXPECT_EQ(mover->State(), AnimalState::idle);

    mover->MoveTo(&Target("Food"));
    EXPECT_EQ(mover->State(), AnimalState::walking);
    Step();
    EXPECT_GT(mover->Direction(), 0) << "leans into the turn towards +x";
    // 4 units at speed 2 take 2 seconds. Half a second of steady speeding up covers only half the
    // way of full speed, which costs another 0.25. The tolerance takes in the step already made.
    EXPECT_NEAR(TimeToArrive(), 4 / 2.F + 0.25F, 2 * frameTime);
    EXPECT_EQ(Position(), Vec3(4, 0, 0));
    // Food ignores orientation, so the patient keeps the heading of its walk towards +x.
    EXPECT_NEAR(Yaw(), 90, 1e-3);
    EXPECT_EQ(mover->State(), AnimalState::idle) << "a box without furniture has no bowl";

    // Already walking: no speed-up. The bed wants the patient facing 180 at the end, which is a turn of its own.
    mover->SetState(AnimalState::walking);
    mover->MoveTo(&Target("Bed"));
    // A duration, not a length: the way is about 4.47 units, which takes about 2.24 seconds at
    // speed 2.
    const float way = glm::length(Vec3(4, 0, 2)) / 2;
    // Stops about one frame short of the arrival, so the position below is still a last step away
    // from the bed.
    for (float time = 0; time < way - frameTime; time += frameTime)
        Step();
    EXPECT_EQ(mover->LastTarget(), &Target("Bed"));
    // x runs from 4 down to 0. What is left is one frame's way, of which x has the share 4 / 4.47.
    EXPECT_NEAR(Position().x, frameTime * 2 * 4 / glm::length(Vec3(4, 0, 2)), 0.05F);
    // About -116.6 degrees. From there the shorter way to 180 is about 63.4 degrees, or nearly 1.6
    // seconds at 40 degrees a second.
    const float heading = MoveData::CalculateAngle({4, 0, 0}, {0, 0, -2});
    // These frames finish the walk and begin the turn, so that the time measured next is that of
    // the turn alone.
    Step(2);
    EXPECT_NEAR(TimeToArrive(), YawTurn(heading, 180) / 40, 2 * frameTime);
    EXPECT_NEAR(std::abs(Yaw()), 180, 1e-3);
    EXPECT_EQ(mover->State(), AnimalState::sleep);
}

TEST_F(AnimalMoverTest, AShortWalkArrivesEarlyAndWaitsForItsTime) {
    // 0.1 units need 0.05 seconds at full speed, plus 0.25 for the speed-up: 0.3 in all. After 0.2
    // the patient already stands on the spot, but the move counts as going on for the remaining
    // 0.1.
    Target("Food").GetObject().SetPosition({0.1F, 0, 0});
    mover->SetRoom(RoomType::box, &Target("Std"));
    mover->MoveTo(&Target("Food"));
    Run(0.2F);
    EXPECT_EQ(Position(), Vec3(0.1F, 0, 0));
    EXPECT_TRUE(mover->Moving());
    EXPECT_NEAR(TimeToArrive(), 0.05F + 0.25F - 0.2F, 2 * frameTime);
}

TEST_F(AnimalMoverTest, TurnsTheShorterWayWhateverRangeTheYawsComeIn) {
    struct Case {
        float from;
        float to;
    };
    // Each pair lies 20 degrees apart across the place where the numbers jump, twice at 0 and
    // twice at 180, once in either direction.
    for (const auto& [from, to] : {Case{10, 350}, Case{170, -170}, Case{-170, 170}, Case{350, 10}}) {
        AnimalTarget& spot = Target("Std");
        // The spot is turned twice: the first yaw is what SetRoom gives the patient, the second is
        // what MoveTo has to reach. As the place stays the same, the move is nothing but a turn.
        spot.GetObject().SetEuler({0, from, 0});
        mover->SetRoom(RoomType::box, &spot);
        spot.GetObject().SetEuler({0, to, 0});
        mover->MoveTo(&spot);
        float farthest = 0;
        float time = 0;
        // The limit of 5 seconds ends the loop if the move never does; the time check below then
        // fails.
        for (; mover->Moving() && time < 5; time += frameTime) {
            Step();
            // Records how far the yaw ever gets from its start. A turn the long way round would
            // also end at the right yaw, but would pass 180 degrees on its way.
            farthest = std::max(farthest, YawTurn(Yaw(), from));
        }
        // The turn, and one of no length that ends it.
        EXPECT_NEAR(time, 20 / 40.F, 3 * frameTime) << from << " to " << to;
        EXPECT_LE(farthest, 20.01F) << from << " to " << to;
        EXPECT_NEAR(YawTurn(Yaw(), to), 0, 1e-3);
    }
}

TEST_F(AnimalMoverTest, AMoveOfNoLengthArrivesOnTheNextFrame) {
    mover->SetRoom(RoomType::box, &Target("Food"));
    mover->MoveTo(&Target("Food"));
    // Even with no way to go, the arrival waits for the next frame, so the state is walking until
    // then.
    EXPECT_EQ(mover->State(), AnimalState::walking);
    Step();
    EXPECT_FALSE(mover->Moving());
    EXPECT_EQ(mover->State(), AnimalState::idle);

    // While walking, to a spot right where the patient stands: it arrives there, and chooses to walk on.
    mover->MoveTo(&Target("Std"));
    AnimalTarget& flap = Target("FlapInside");
    // Moves the flap under the patient, which has not made a step since the last MoveTo.
    flap.GetObject().SetPosition(Position());
    mover->MoveTo(&flap);
    // The draw of 0 leads to Std, the first spot in the room's list.
    draws.ints = {0};
    Step();
    EXPECT_EQ(mover->LastTarget(), &Target("Std"));
    EXPECT_TRUE(draws.ints.empty());
}

TEST_F(AnimalMoverTest, WalksOutThroughTheFlapAndComesBackIn) {
    mover->SetRoom(RoomType::box, &Target("Std"));
    // Follows one leg of the way. The target and the mode must be right as the leg begins; the
    // steps then end when the mover picks another target or stops. The limit of 1000 frames keeps
    // a stuck patient from hanging the test.
    const auto walkOn = [&](std::string_view expected, AnimalMode mode) {
        AnimalTarget* target = &Target(expected);
        EXPECT_EQ(mover->LastTarget(), target) << expected;
        EXPECT_EQ(mover->Mode(), mode) << expected;
        for (int frame = 0; frame < 1000 && mover->Moving() && mover->LastTarget() == target; ++frame)
            Step();
    };
    // Stands in for the end of an idle round. The mover must draw all the numbers given during
    // this one call.
    const auto report = [&](std::deque<int> ints) {
        draws.ints = std::move(ints);
        mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::idle);
        EXPECT_TRUE(draws.ints.empty());
    };
    // Idle at the standard spot: go on, and the spot drawn is the flap.
    report({1, 3});
    // The 3 is the last of four indices: Std, Food, Bed and the flap, which is on offer because
    // the player has not selected this room. The arrival at the inner flap leads on to the outer
    // one without another event.
    walkOn("FlapInside", AnimalMode::transition_out);
    walkOn("FlapOutside", AnimalMode::outside);
    EXPECT_EQ(mover->State(), AnimalState::idle);
    // A stroll in a room without a run goes nowhere.
    report({1, 1});
    EXPECT_FALSE(mover->Moving());
    EXPECT_EQ(mover->Mode(), AnimalMode::outside);
    // One in eight: back in, from the outer flap spot where it stands.
    report({1, 0});
    walkOn("FlapInside", AnimalMode::transition_in);
    walkOn("Std", AnimalMode::inside);
    EXPECT_EQ(mover->State(), AnimalState::idle);
    // Std demands its own yaw of 10, so the patient has turned after the walk.
    EXPECT_NEAR(Yaw(), 10, 1e-3);
}

TEST_F(AnimalMoverTest, WhileThePlayerLooksOnAPatientOnlyIdlesButOneComingInGoesOnIn) {
    // From here on the player counts as being in the room. The setting is static and not part of
    // the scene.
    Room::selected = room;
    mover->SetRoom(RoomType::box, &Target("Food"));
    for (int round = 0; round < 20; ++round) {
        // The script is empty, so each draw gives the lowest number, and none of the twenty rounds
        // may end in a walk.
        mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::idle);
        EXPECT_EQ(mover->State(), AnimalState::idle);
        EXPECT_FALSE(mover->Moving());
    }

    // A new patient at the reception's door walks in although the player watches it.
    Room& reception = *Build(R"(
        object reception
          TestBox decoType=furnitureEntrance highlightObject=Mark
          object Mark active=false
            Quad
          object Door at=0,0,9
            AnimalTarget type=outside
          object Out at=0,0,7
            AnimalTarget type=flap_outside
          object In at=0,0,6
            AnimalTarget type=flap_inside
          object Middle at=1,0,1
            AnimalTarget type=std
    )")
                           .Get<TestBox>();
    // The selected room, the patient's room and its unpurchased state are all set before SetRoom,
    // which begins the walk in.
    Room::selected = &reception;
    data->currentRoom = &reception;
    data->SetPurchased(false);
    mover->SetRoom(RoomType::reception, reception.GetTarget(AnimalTargetType::outside));
    EXPECT_EQ(mover->Mode(), AnimalMode::transition_in);
    // Ample time: from z 9 to the flap at 6 and on to Middle is about 8.1 units, a little over 4
    // seconds at speed 2.
    Run(10);
    EXPECT_EQ(mover->Mode(), AnimalMode::inside);
    EXPECT_EQ(Position(), Vec3(1, 0, 1));
    EXPECT_EQ(mover->State(), AnimalState::idle);

    // The bar is built only now, so what it holds can come only from the two events below.
    const EventButtons& bar = *Build("object bar\n  EventButtons").Get<EventButtons>();
    mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::idle);
    EXPECT_TRUE(bar.pending.empty()) << "the player is there to see it";
    // With the player gone, the same event now asks for a button. It takes the place of a walk:
    // the patient stays idle.
    Room::selected = nullptr;
    mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::idle);
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(bar.pending.size(), 1);
    EXPECT_EQ(bar.pending[0].type, EventButtonType::newAnimalUnpurchased);
    EXPECT_EQ(mover->State(), AnimalState::idle);
    EXPECT_FALSE(mover->Moving());
}

TEST_F(AnimalMoverTest, SleepsUntilItWakesAndThenWalksOn) {
    mover->SetRoom(RoomType::box, &Target("Bed"));
    // A 9 on the bed lets the patient fall asleep; the 1 below, drawn while it sleeps, wakes it.
    draws.ints = {9};
    mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::idle);
    EXPECT_EQ(mover->State(), AnimalState::sleep);
    draws.ints = {1};
    mover->OnAnimationEvent(AnimalAnimEventType::checkIdle, AnimalSpecialAnimationType::sleep);
    EXPECT_EQ(mover->State(), AnimalState::wakeup);
    // This 1 is the index of the next spot, and Food comes second in the room's list.
    draws.ints = {1};
    mover->OnAnimationEvent(AnimalAnimEventType::animationDone, AnimalSpecialAnimationType::undef);
    EXPECT_EQ(mover->State(), AnimalState::walking);
    EXPECT_EQ(mover->LastTarget(), &Target("Food"));
}

/// Answers the draws of the patient's choices with 9 and those of the idle variation from a script.
class LoopRandom final : public Random {
public:
    LoopRandom() : Random(1) {}
    std::deque<int> variations;
    // Counts the draws of choices, and with them how often an idle round was reported.
    int choices = 0;

private:
    int DrawInt(int low, int high) override {
        // The upper bound tells the draws apart: 11 belongs to the variation, 10 to a choice. Once
        // the script is empty, a variation is drawn by the base class like the rest.
        if (high == 11 && !variations.empty()) {
            const int value = variations.front();
            variations.pop_front();
            return value;
        }
        choices += high == 10 ? 1 : 0;
        return high == 10 ? 9 : Random::DrawInt(low, high);
    }
};

// Here the events come from the states of a real animator, so these tests cover the way from the
// state machine through the event to the mover and back to the animator's values.
class AnimalAnimEventTest : public SceneTest {
protected:
    AnimalAnimEventTest() {
        RegisterMovement(registry);
        // The machine must be known before an Animator names it. The item starts at 5, so that
        // clearing it can be seen, and waking up lasts one second before it goes back to idle.
        AddContent(R"(
            machine pet
              int state
              int minigame -1
              int item 5
              float variation
              float health
              trigger OnTap
              trigger OnItem
              trigger healed
              trigger referred
              state idle
                AnimalAnimEvent checkIdle
                AnimalAnimEvent generateRandom
                to wakeup when state == 7
              state wakeup
                AnimalAnimEvent clearItem
                AnimalAnimEvent animationDone
                to idle after=1
        )");
        room = Build(R"(
            object box
              TestBox decoType=furnitureBox highlightObject=Mark
              object Mark active=false
                Quad
              object Rest at=1,0,0
                AnimalTarget type=idle
              object Bed at=-1,0,0
                AnimalTarget type=sleep
        )")
                   .Get<TestBox>();
        Object& patient = Build("object patient\n  Animator pet\n  AnimalData\n  AnimalMover");
        animator = patient.Get<Animator>();
        mover = patient.Get<AnimalMover>();
        patient.Get<AnimalData>()->currentRoom = static_cast<Room*>(room);
        mover->SetEnabled(true);
        Step();
    }

    LoopRandom draws;
    TestBox* room = nullptr;
    Animator* animator = nullptr;
    AnimalMover* mover = nullptr;
};

TEST_F(AnimalAnimEventTest, EachRoundOfAStateReportsOnceAndDrawsAVariationUnlikeTheLast) {
    mover->SetRoom(RoomType::box, room->GetTarget(AnimalTargetType::idle));
    // A number equal to the last variation is drawn again. Round one takes 3; round two drops 3
    // and 3 and takes 7; round three drops 7 and takes 2. The animator gets a tenth of each.
    draws.variations = {3, 3, 3, 7, 7, 2};
    std::vector<float> variations;
    for (int second = 0; second < 3; ++second) {
        Run(1);
        variations.push_back(animator->GetFloat("variation"));
    }
    EXPECT_EQ(draws.choices, 3);
    EXPECT_THAT(variations, testing::Pointwise(testing::FloatEq(), std::vector{.3F, .7F, .2F}));
    EXPECT_EQ(mover->State(), AnimalState::idle);
}

TEST_F(AnimalAnimEventTest, WakingUpClearsTheItemAndItsEndSendsThePatientOn) {
    mover->SetRoom(RoomType::box, room->GetTarget(AnimalTargetType::sleep));
    // The mover passes the state on to the animator, which enters wakeup. Its clearItem event
    // comes at the start, and animationDone when the second is over.
    mover->SetState(AnimalState::wakeup);
    Step();
    EXPECT_EQ(animator->GetInt("item"), -1);
    EXPECT_EQ(mover->State(), AnimalState::wakeup);
    Run(1);
    EXPECT_EQ(mover->State(), AnimalState::walking);
}

TEST_F(AnimalAnimEventTest, AnAnimatorWithoutAMoverIsNamed) {
    const LogCapture log;
    Build("object stray\n  Animator pet");
    // Just over one round of a second, so the error is expected once.
    Run(1.1F);
    EXPECT_THAT(log.errors, testing::ElementsAre("AnimalAnimEvent.OnAnimationEvent - stray has no mover!"));
}

TEST_F(AnimalAnimEventTest, TriggersSymptomsAndEnteringTheRoomReachTheAnimator) {
    // Reads the four triggers together, so that each check also shows that the others were left
    // alone.
    const auto triggers = [&] {
        std::vector<bool> set;
        for (const char* name : {"OnTap", "OnItem", "healed", "referred"})
            set.push_back(animator->GetBool(name));
        return set;
    };
    mover->OnTrigger(MoverTigger::item, true);
    // Neither undef nor the value 5 belongs to one of the four triggers, so these calls change
    // nothing.
    mover->OnTrigger(MoverTigger::undef, true);
    mover->OnTrigger(static_cast<MoverTigger>(5), true);
    EXPECT_THAT(triggers(), testing::ElementsAre(false, true, false, false));
    mover->OnTrigger(MoverTigger::item, false);
    EXPECT_THAT(triggers(), testing::ElementsAre(false, false, false, false));

    const std::vector symptoms{Symptom::hungry, Symptom::animation_poison, Symptom::animation_cough};
    mover->SetSymptoms(symptoms);
    EXPECT_FLOAT_EQ(animator->GetFloat("health"), .3F);
    // Thirst alone gives 0. The value set for the former symptoms must not stay behind.
    mover->SetSymptoms(std::vector{Symptom::thirsty});
    EXPECT_FLOAT_EQ(animator->GetFloat("health"), 0);

    mover->SetMinigame(3);
    // The first number becomes the "speed" value of the machine, the second the rate at which the
    // animator itself plays.
    mover->SetSpeed(.4F, 2);
    EXPECT_EQ(animator->GetInt("minigame"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), .4F);
    EXPECT_FLOAT_EQ(animator->Speed(), 2);

    // Starts a walk so that the player's arrival has something to break off. It also ends the
    // minigame set above, back to -1.
    mover->MoveTo(room->GetTarget(AnimalTargetType::sleep));
    mover->OnPayerPresensChanged(room, true);
    EXPECT_EQ(animator->GetInt("minigame"), -1);
    EXPECT_FALSE(mover->Moving());
    EXPECT_EQ(mover->State(), AnimalState::idle);
    EXPECT_TRUE(animator->GetBool("inbox"));
}

} // namespace
} // namespace vetora
