#include "core/patients/AnimalData.h"
#include "minigames/MinigameScene.h"
#include "support/LogCapture.h"
#include "world/rooms/AnimalBox.h"

namespace vetora {
namespace {

/// When the back key comes during a step in another room.
enum class Moment { onTheWay, playing, done };

struct Case {
    const char* name;
    Moment moment;
    /// Whether the step sends the patient back to its box by itself.
    bool leaveToBox;
};

/// A cat in its box whose next step is the x-ray, in the room of that name: the step takes it there, the back key
/// comes at one moment of it, and the view leaves the room as the in-game screen's back does.
class LeavingAStep : public MinigameScene, public testing::WithParamInterface<Case> {
protected:
    LeavingAStep() : box(room<AnimalBox>("CatBox")), xray(room("Xray")), cat(CatIn(box)) {
        cat.saveData().diseasePhase = 1;
        cat.nextTherapy = TherapyID::xray;
    }

    void PressBack() {
        input.SetKey(Key::back, true);
        Step();
        input.SetKey(Key::back, false);
        Step();
    }
    /// The overlay in, then out.
    void Teleport() {
        Covered();
        Step();
        Uncovered();
        Step();
    }

    /// The room, the record and the saved game all have the cat in its box, and the x-ray room free.
    void ExpectInItsBox() {
        EXPECT_EQ(cat.currentRoom.Get(), &box);
        EXPECT_EQ(box.animal, &cat);
        EXPECT_EQ(cat.GetObject().Parent(), &box.GetObject());
        EXPECT_EQ(xray.animal, nullptr);
        EXPECT_EQ(cat.saveData().box, box.id);
        EXPECT_TRUE(box.GetSavedata(0).animal);
        EXPECT_FALSE(xray.GetSavedata(0).animal);
    }

    AnimalBox& box;
    Room& xray;
    AnimalData& cat;
};

TEST_P(LeavingAStep, ThePatientTheRecordAndTheRoomsAgreeAndTheStepCanBeTakenAgain) {
    const LogCapture log;
    DefineStep(TherapyID::xray, {RoomType::xray}, GetParam().leaveToBox);
    ASSERT_TRUE(MinigameManager::StartMinigame(TherapyID::xray));
    if (GetParam().moment == Moment::onTheWay)
        PressBack();
    Teleport();
    ASSERT_TRUE(game());
    EXPECT_EQ(cat.currentRoom.Get(), &xray);
    EXPECT_EQ(xray.animal, &cat);
    EXPECT_EQ(box.animal, nullptr);
    if (GetParam().moment == Moment::done)
        game()->phase = MinigamePhase::done;
    PressBack();
    EXPECT_FALSE(MinigameManager::activeGame);
    EXPECT_EQ(cat.diseasePhase(), GetParam().moment == Moment::done ? 2 : 1);

    if (GetParam().leaveToBox) {
        // The step's own way home.
        EXPECT_EQ(Facility::teleportTarget.Get(), &box);
        Teleport();
    } else {
        // The room view of the x-ray room, left by the in-game screen's back.
        EXPECT_EQ(cat.currentRoom.Get(), &xray);
        EXPECT_EQ(xray.animal, &cat);
        xray.OnBack();
        Teleport();
        EXPECT_FALSE(Room::selected);
    }
    ExpectInItsBox();

    // The x-ray room counts as free: the next x-ray takes the cat there again.
    cat.nextTherapy = TherapyID::xray;
    Room::selected = &box;
    ASSERT_TRUE(MinigameManager::StartMinigame(TherapyID::xray));
    EXPECT_EQ(Facility::teleportTarget.Get(), &xray);
    Teleport();
    EXPECT_TRUE(game());
    EXPECT_EQ(cat.currentRoom.Get(), &xray);
    EXPECT_EQ(xray.animal, &cat);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingAStep,
                         testing::Values(Case{"OnTheWay", Moment::onTheWay, false},
                                         Case{"Playing", Moment::playing, false}, Case{"Done", Moment::done, false},
                                         Case{"PlayingLeavesToBox", Moment::playing, true},
                                         Case{"DoneLeavesToBox", Moment::done, true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vetora
