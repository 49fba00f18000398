#include "core/balancing/Balancing.h"
#include "core/patients/AnimalFactory.h"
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

/// The small clinic beside the game's own species, so that stored patients come back.
class FacilityPatients : public ClinicScene {
protected:
    FacilityPatients() : ClinicScene(true) {
        Build("object game\n  instance loca/services\n  instance core/services\n  instance diseases/diseases\n"
              "  instance patients/patients");
        AnimalFactory::instance->Init();
        AnimalFactory::instance->SetSaveData("", 2);
    }

    /// The clinic's record with a cat of the box stored in a room.
    static FacilitySaveData WithCat(FacilitySaveData record, std::size_t slot, const AnimalSaveData& cat) {
        record.houseSaveData.at(0)->decos.at(slot).animal = cat;
        return record;
    }
};

// No patient is restored in a treatment room, one in the reception stays there, and a record of an older clinic
// names its patients by their former kind.
TEST_F(FacilityPatients, ComeBackInTheirBoxOrTheReceptionAndOldOnesByTheirFormerKind) {
    const auto empty = FromXml<FacilitySaveData>(facility().GetSaveData());
    const AnimalSaveData cat{.id = 8,
                             .type = AnimalType::cat,
                             .certificate = AnimalCertificate::cat,
                             .family = AnimalClass::small_cat,
                             .disease = DiseaseID::D_skinrash,
                             .box = 3};
    facility().SetSaveData(ToXml(WithCat(empty, 1, cat)), 2);
    ASSERT_TRUE(room("CatBox").animal);
    EXPECT_EQ(room("CatBox").animal->id(), 8);
    EXPECT_FALSE(room("Xray").animal) << "saved during an x-ray";

    AnimalSaveData waiting = cat;
    waiting.box = -1;
    facility().SetSaveData(ToXml(WithCat(empty, 0, waiting)), 2);
    ASSERT_TRUE(room("Reception").animal);
    EXPECT_FALSE(room("CatBox").animal);

    // Before species had certificates the record knew only the kind; its look then starts over.
    AnimalSaveData old = waiting;
    old.certificate = AnimalCertificate::ocelot;
    old.variation = 3;
    auto older = WithCat(empty, 0, old);
    older.houseSaveData[0]->version = 0;
    facility().SetSaveData(ToXml(older), 2);
    ASSERT_TRUE(room("Reception").animal);
    EXPECT_EQ(room("Reception").animal->certificate, AnimalCertificate::cat);
    EXPECT_EQ(room("Reception").animal->saveData().variation, 0);
    // The same record of the present version keeps what it says.
    old.variation = 0;
    facility().SetSaveData(ToXml(WithCat(empty, 0, old)), 2);
    ASSERT_TRUE(room("Reception").animal);
    EXPECT_EQ(room("Reception").animal->certificate, AnimalCertificate::ocelot);
}

} // namespace
} // namespace vetora
