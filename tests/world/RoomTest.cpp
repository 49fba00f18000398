/*
 * Puts patients into rooms and checks who ends up where, from both sides: the room's animal and
 * the patient's currentRoom and box. SetAnimal answers whether it took the patient, and a refusal
 * leaves a warning and changes neither room. The remaining tests cover the fresh mark of a new
 * patient and the kind and name that a room reports.
 */
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using RoomTest = ClinicScene;

TEST_F(RoomTest, AdmitsOnlyItsClassesAndOnePatientAtATime) {
    AnimalData& cat = Patient(AnimalClass::small_cat);
    AnimalData& dog = Patient(AnimalClass::large_dog);
    auto& box = room<AnimalBox>("CatBox");
    {
        // Captured in a block of its own, so the list holds the warning of this one refusal.
        const LogCapture log;
        EXPECT_FALSE(box.SetAnimal(&dog, true));
        EXPECT_THAT(log.warnings, testing::ElementsAre("Room.SetAnimal: animal family not allowed large_dog"));
    }
    EXPECT_TRUE(box.SetAnimal(&cat, true));
    EXPECT_EQ(box.animal, &cat);
    EXPECT_EQ(cat.currentRoom.Get(), &box);

    Room& reception = room("Reception");
    EXPECT_TRUE(reception.SetAnimal(&dog, true));
    {
        const LogCapture log;
        EXPECT_FALSE(reception.SetAnimal(&cat, false));
        EXPECT_THAT(log.warnings, testing::ElementsAre("Room.SetAnimal: room not empty reception"));
    }
    EXPECT_EQ(reception.animal, &dog);
    // The refused cat has not left its box, so the check for space comes before the move.
    EXPECT_EQ(box.animal, &cat);
}

TEST_F(RoomTest, AFreshPatientWalksInFromOutsideAndOneThatWasThereStandsAtItsPlace) {
    Room& reception = room("Reception");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    EXPECT_TRUE(cat.fresh());
    reception.SetAnimal(&cat, true);
    EXPECT_FALSE(cat.fresh());
    EXPECT_EQ(reception.GetTarget(AnimalTargetType::outside)->GetObject().Name(), "Out");
    EXPECT_EQ(reception.GetTarget(AnimalTargetType::std)->GetObject().Name(), "Std");
}

TEST_F(RoomTest, MovingToAnotherRoomEmptiesTheFirstAndKeepsTheBox) {
    auto& box = room<AnimalBox>("CatBox");
    Room& xray = room("Xray");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    box.SetAnimal(&cat, true);
    EXPECT_TRUE(xray.SetAnimal(&cat, false));
    EXPECT_EQ(box.animal, nullptr);
    EXPECT_EQ(xray.animal, &cat);
    // The box stays remembered while the patient is away, which lets it be put back there later.
    EXPECT_EQ(cat.box.Get(), &box);
}

TEST_F(RoomTest, TakesItsKindFromTheDecorationAndNamesItselfInMessages) {
    EXPECT_EQ(room("Reception").roomType, RoomType::reception);
    EXPECT_EQ(room<AnimalBox>("CatBox").roomType, RoomType::box);
    EXPECT_EQ(room("Xray").roomName(), "xray(2)");
    EXPECT_EQ(carpet().roomType, RoomType::none);
    // A decoration without a room kind is still a Room object, but isRoom tells it apart.
    EXPECT_FALSE(carpet().isRoom());
    EXPECT_TRUE(room("Xray").isRoom());
}

} // namespace
} // namespace vetora
