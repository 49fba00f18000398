/*
 * Follows a teleport through its two steps: TeleportTo stores target, patient and listener, and
 * OnTeleport then carries them out as the overlay reports. The held teleport and the selected room
 * are static, so the tests read them from Facility and Room directly. One group of tests names the
 * target room, the other names a room kind and lets the clinic find a room for it.
 */
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class TeleportTest : public ClinicScene {
protected:
    /// Both moments of the overlay, as it reports them.
    void Overlay() {
        // False comes first, when the screen is covered and the move may happen unseen; true ends
        // the teleport.
        facility().OnTeleport(false);
        facility().OnTeleport(true);
    }

    // The values the listener got, in order; a complete teleport leaves false, true.
    std::vector<bool> heard;
    Facility::TeleportCallback Listen() {
        return [this](bool done) { heard.push_back(done); };
    }
};

TEST_F(TeleportTest, IntoARoomFromAnotherEntersTheTargetAndLeavesTheStart) {
    Room& reception = room("Reception");
    Room& xray = room("Xray");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    reception.SetAnimal(&cat, true);
    Room::selected = &reception;
    Facility::TeleportTo(&xray, &cat, Listen());
    facility().OnTeleport(false);
    // Behind the overlay the patient has moved and the target is entered.
    EXPECT_EQ(xray.animal, &cat);
    EXPECT_EQ(reception.animal, nullptr);
    EXPECT_EQ(Room::selected.Get(), &xray);
    EXPECT_THAT(heard, ElementsAre(false));
    facility().OnTeleport(true);
    EXPECT_THAT(heard, ElementsAre(false, true));
    // Target and start are emptied at the end, so nothing of this teleport is carried into the
    // next.
    EXPECT_FALSE(Facility::teleportTarget);
    EXPECT_FALSE(Facility::teleportStart);

    // A later teleport does not call the old listener again.
    Facility::TeleportTo(nullptr, nullptr, nullptr);
    Overlay();
    EXPECT_THAT(heard, ElementsAre(false, true));
    // A teleport without a target leads outside, where no room is selected.
    EXPECT_FALSE(Room::selected);
}

TEST_F(TeleportTest, ANewTeleportReplacesTheOneHeld) {
    Facility::TeleportTo(&room("Xray"), nullptr, Listen());
    std::vector<bool> second;
    // The lambda writes to a local list, so both overlay moments must come before this test
    // returns.
    Facility::TeleportTo(&room("Reception"), nullptr, [&](bool done) { second.push_back(done); });
    Overlay();
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(second, ElementsAre(false, true));
    EXPECT_EQ(Room::selected.Get(), &room("Reception"));
}

TEST_F(TeleportTest, ATeleportStartedWhenTheLastFinishesIsKept) {
    Room& xray = room("Xray");
    // The new teleport is stored from inside the callback of the old one. Clearing the old one
    // after that call would wipe it out, so the target is checked before the second overlay.
    Facility::TeleportTo(&room("Reception"), nullptr, [&](bool done) {
        if (done)
            Facility::TeleportTo(&xray, nullptr, Listen());
    });
    Overlay();
    EXPECT_EQ(Facility::teleportTarget.Get(), &xray);
    Overlay();
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(Room::selected.Get(), &xray);
}

TEST_F(TeleportTest, IntoTheSelectedRoomStaysInIt) {
    Room& xray = room("Xray");
    Room::selected = &xray;
    // Start and target are the same room here; leaving the start must not undo the selection of
    // the target.
    Facility::TeleportTo(&xray, nullptr, nullptr);
    Overlay();
    EXPECT_EQ(Room::selected.Get(), &xray);
}

TEST_F(TeleportTest, ToAReceptionPutsTheSelectedPatientIntoItsBoxOrLeavesItWhereItIs) {
    auto& box = room<AnimalBox>("CatBox");
    Room& xray = room("Xray");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    box.SetAnimal(&cat, true);
    xray.SetAnimal(&cat, false);
    Room::selected = &xray;
    Facility::TeleportTo(RoomType::reception);
    // The cat is back in its box as soon as TeleportTo returns, before the overlay has reported
    // anything.
    EXPECT_EQ(box.animal, &cat);
    Overlay();
    EXPECT_EQ(Room::selected.Get(), &room("Reception"));

    // A dog without a box finds none free, and stays.
    AnimalData& dog = Patient(AnimalClass::large_dog);
    xray.SetAnimal(&dog, true);
    Room::selected = &xray;
    const LogCapture log;
    Facility::TeleportTo(RoomType::reception);
    EXPECT_EQ(xray.animal, &dog);
    EXPECT_THAT(log.errors, ElementsAre("Facility.FindFirstRoomOfType: box not found for large_dog (onlyEmpty)"));
}

TEST_F(TeleportTest, AMissingRoomKindGoesOutside) {
    const LogCapture log;
    Room::selected = &room("Xray");
    // The scene has no cardio room. The search logs one error, and the teleport goes on without a
    // target, so the listener still hears both moments.
    Facility::TeleportTo(RoomType::cardio, nullptr, Listen());
    Overlay();
    EXPECT_FALSE(Room::selected);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(log.errors.size(), 1U);
}

} // namespace
} // namespace vetora
