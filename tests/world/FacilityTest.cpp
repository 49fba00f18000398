#include "core/balancing/Balancing.h"
#include "engine/base/XmlRecord.h"
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using testing::ElementsAre;

using FacilityTest = ClinicScene;

TEST_F(FacilityTest, SearchesRoomsByKindClassAndState) {
    using enum RoomSearchParameter;
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::box, AnimalClass::small_cat, onlyEmpty, false), &room("CatBox"));
    // The dog box is not bought, so it is no empty box; asking for `all` finds only rooms that admit all.
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::box, AnimalClass::large_dog, onlyEmpty, false), nullptr);
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::box, AnimalClass::large_dog, unfurnished, false),
              &room("DogBox"));
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::box, AnimalClass::all, undef, false), nullptr);
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::reception, AnimalClass::all, undef, false), &room("Reception"));
    EXPECT_TRUE(facility().HasUnpurchasedRoom(RoomType::box));
    EXPECT_FALSE(facility().HasUnpurchasedRoom(RoomType::xray));
    EXPECT_EQ(facility().CountRooms(RoomType::box, 0), 2);
    EXPECT_EQ(facility().CountRooms(RoomType::box, 1), 1);
    EXPECT_THAT(facility().GetAllBoxes(), ElementsAre("box1", "box2"));
    EXPECT_THAT(facility().GetAllTreamentRooms(), ElementsAre("xray"));
    EXPECT_EQ(facility().GetRoom("xray"), &room("Xray"));
    EXPECT_EQ(Facility::GetRoom(3), &room("CatBox"));

    const LogCapture log;
    EXPECT_EQ(Facility::FindFirstRoomOfType(RoomType::cardio, AnimalClass::small_cat, onlyEmpty, true), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("Facility.FindFirstRoomOfType: cardio not found for small_cat (onlyEmpty)"));
}

TEST_F(FacilityTest, ABoxStillHeldByAPatientInAnotherRoomIsNotEmpty) {
    auto& box = room<AnimalBox>("CatBox");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    box.SetAnimal(&cat, true);
    room("Xray").SetAnimal(&cat, false);
    EXPECT_EQ(box.animal, nullptr);
    EXPECT_EQ(
        Facility::FindFirstRoomOfType(RoomType::box, AnimalClass::small_cat, RoomSearchParameter::onlyEmpty, false),
        nullptr);
    EXPECT_EQ(Facility::CountFreeBoxesForAnimal(AnimalClass::small_cat), 0);
    EXPECT_EQ(Facility::FindAnimalInBox(&box), &cat);
    EXPECT_FALSE(Facility::HasAnimalWithoutBox());
    EXPECT_THAT(Facility::GetAllAnimals(true), ElementsAre(&cat));
}

TEST_F(FacilityTest, TheArrivalIntervalGrowsWithTheSquareOfThePatients) {
    Build("object Tables\n  Balancing timespanAnimalSpawnBase=3 animalSpawFactor=12\n");
    EXPECT_FLOAT_EQ(Facility::GetNextAnimalTime(), 3);
    room("Reception").SetAnimal(&Patient(AnimalClass::small_cat), true);
    room("Xray").SetAnimal(&Patient(AnimalClass::large_dog), true);
    // Two patients over one bought box.
    EXPECT_FLOAT_EQ(Facility::GetNextAnimalTime(), 3 + 4 * 12.F);
}

TEST_F(FacilityTest, SavesEveryHouseAtItsIdAndRestoresPatientsContentsAndLostSlots) {
    auto& box = room<AnimalBox>("CatBox");
    Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 0.5F, false);
    const std::string saved = facility().GetSaveData();
    const auto record = FromXml<FacilitySaveData>(saved);
    ASSERT_EQ(record.houseSaveData.size(), 1U);
    ASSERT_TRUE(record.houseSaveData[0]);
    EXPECT_EQ(record.houseSaveData[0]->decos.size(), 5U);
    EXPECT_EQ(record.houseSaveData[0]->decos[2].id, 3);

    // A record from before the carpet slot existed, and with the food eaten up.
    auto older = record;
    auto& decos = older.houseSaveData[0]->decos;
    decos.pop_back();
    decos[2].items[0].charge = 0.25F;
    carpet().savedata = {};
    facility().SetSaveData(ToXml(older), 2);
    EXPECT_FLOAT_EQ(Slot(box, RoomEquipmentType::food).charge(), 0.25F);
    // The slot that the record lacks holds a record of what it shows, which saving keeps.
    EXPECT_EQ(carpet().savedata.decoName, "carpet0");
    EXPECT_EQ(carpet().savedata.version, 1);
    EXPECT_EQ(FromXml<FacilitySaveData>(facility().GetSaveData()).houseSaveData[0]->decos.size(), 5U);
}

TEST_F(FacilityTest, AnUnreadableRecordStartsTheClinicFromTheScene) {
    const LogCapture log;
    facility().SetSaveData("<FacilitySaveData><houseSaveData>", 2);
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(log.errors[0].starts_with("Facility.SetSaveData(): exception: "));
    EXPECT_EQ(room("Reception").savedata.decoName, "stand");
}

TEST_F(FacilityTest, RefreshesOneRoomsSignsPerFrameOnlyWhileNoRoomIsSelected) {
    Room& xray = room("Xray");
    xray.SetAnimal(&Patient(AnimalClass::small_cat), true);
    xray.indicator->Clear();
    Room::selected = &room("Reception");
    Step(6);
    EXPECT_EQ(xray.GetIndicatorState(), IndicatorType::none);
    Room::selected = nullptr;
    Step(6);
    // Outside a box nothing is filled, and only the icons that the room has can show.
    EXPECT_EQ(xray.GetIndicatorState(), IndicatorType::thirst);
}

} // namespace
} // namespace vetora
