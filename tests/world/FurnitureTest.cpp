/*
 * Checks how furniture picks the set of objects that suits a patient, and how the targets and
 * equipment slots of that set then behave. The choice by species and class is tested on plain
 * lists first, then through a room whose SetAnimal switches the sets. The later tests work on the
 * cat box: where an animal goes, what a slot accepts and uses up, and how stored contents are put
 * back. Rooms, furniture and slots look at the same contents, so a change made through one is read
 * back through another.
 */
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using testing::ElementsAre;

using FurnitureTest = ClinicScene;

TEST_F(FurnitureTest, TheLastSpeciesOrClassMatchWinsThenTheSetForAllThenTheFirst) {
    using enum AnimalCertificate;
    using Class = AnimalClass;
    // The third set is left at its defaults and serves as the set for all.
    std::vector<CompabilityObjects> sets(3);
    sets[0].certificate = labrador;
    sets[0].AnimalClass = Class::small_horse;
    sets[1].certificate = poodle;
    sets[1].AnimalClass = Class::large_dog;
    const struct Row {
        AnimalCertificate certificate;
        Class family;
        // Labrador with large_dog fits set 0 by species and set 1 by class, and the later one
        // wins. The cat fits neither and gets set 2. Without a species the answer is the first
        // set, even though set 1 has the class large_dog.
        int best;
    } rows[] = {{labrador, Class::large_dog, 1},
                {labrador, Class::small_horse, 0},
                {cat, Class::small_cat, 2},
                {undef, Class::large_dog, 0}};
    const LogCapture undefWarns;
    for (const Row& row : rows)
        EXPECT_EQ(CompabilityObjects::GetBestIndex(row.certificate, row.family, sets), row.best)
            << NameOf(row.certificate);

    // With the set for all gone, a cat has nothing that fits. The first set is still returned, so
    // that something can be shown, and a warning names the class.
    sets.pop_back();
    {
        const LogCapture log;
        EXPECT_EQ(CompabilityObjects::GetBestIndex(cat, Class::small_cat, sets), 0);
        EXPECT_THAT(log.warnings,
                    ElementsAre("CompabilityObjects.GetBest - CompabilityObjects not found for family: small_cat"));
    }
    sets.clear();
    const LogCapture log;
    // An empty list has no first set to fall back on, so the result is -1, which a caller must
    // check before using it as an index.
    EXPECT_EQ(CompabilityObjects::GetBestIndex(cat, Class::small_cat, sets), -1);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(FurnitureTest, ShowsTheSetOfThePatientWithItsTargetsAndEquipment) {
    auto& box = room<AnimalBox>("CatBox");
    Furniture& furniture = *box.currentFurniture();
    Object& cats = *furniture.GetObject().Find("Cats");
    Object& all = *furniture.GetObject().Find("All");
    box.SetAnimal(&Patient(AnimalClass::small_cat), true);
    EXPECT_TRUE(cats.IsActiveSelf());
    EXPECT_FALSE(all.IsActiveSelf());
    EXPECT_EQ(box.GetTarget(AnimalTargetType::sleep)->GetObject().Name(), "CatSleep");
    // Equipment is looked up in the set that is shown, not just anywhere in the furniture.
    EXPECT_TRUE(Slot(box, RoomEquipmentType::food).GetObject().IsInside(cats));

    box.SetAnimal(nullptr, false);
    AnimalData& other = Patient(AnimalClass::small_cat, AnimalCertificate::ocelot);
    other.certificate = AnimalCertificate::ocelot;
    // The class set wins over the set for all.
    box.SetAnimal(&other, true);
    EXPECT_TRUE(cats.IsActiveSelf());
    {
        const LogCapture log;
        // The cat set has no target for drinking. The room still returns a usable one, CatStd, and
        // logs the gap as an error.
        EXPECT_EQ(box.GetTarget(AnimalTargetType::drink)->GetObject().Name(), "CatStd");
        EXPECT_THAT(log.errors, ElementsAre("Furniture.GetAnimalTarget - animalTarget not found for type : drink"));
    }
}

TEST_F(FurnitureTest, PicksARandomSpotAwayFromThePatient) {
    auto& box = room<AnimalBox>("CatBox");
    box.SetAnimal(&Patient(AnimalClass::small_cat), true);
    Object& sleep = *box.GetObject().Find("Anchor")->GetBelow<Furniture>()->GetObject().Find("Cats/CatSleep");
    // The spot is drawn at random, so one draw could pass by luck. If both spots were equally
    // likely, twenty draws would miss a wrong choice about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) {
        // The food spot is the other one of the sleep, food, drink and idle kinds; the cat lies on the sleep spot.
        AnimalTarget* target = room("CatBox").GetRandomTarget(sleep.Position());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->type, AnimalTargetType::food);
    }
}

TEST_F(FurnitureTest, ATargetWithAnOffsetStopsShortOnTheLineFromTheStart) {
    auto& box = room<AnimalBox>("CatBox");
    AnimalTarget& food = *box.GetTarget(AnimalTargetType::food);
    const Vec3 marker = food.GetObject().Position();
    const Vec3 start = marker + Vec3{0, 0, 5};
    const MoveData pose = food.GetMoveData(start);
    // The start is 5 away from the marker and the pose 4 away from the start, so the animal stops
    // 1 short. GetDistance measures to that stopping point, not to the marker.
    EXPECT_NEAR(glm::length(pose.pos - start), 4, 1e-4);
    EXPECT_NEAR(food.GetDistance(start), 4, 1e-4);
    // Starting on the marker itself gives a line of no length and so no direction to step back
    // along; the pose then stays on the marker.
    EXPECT_NEAR(glm::length(food.GetMoveData(marker).pos - marker), 0, 1e-6);
    EXPECT_TRUE(pose.ignoreOrientation);
}

TEST_F(FurnitureTest, EquipmentFillsEmptiesAndRefusesASecondFilling) {
    auto& box = room<AnimalBox>("CatBox");
    RoomEquipment& food = Slot(box, RoomEquipmentType::food);
    RoomEquipment& litter = Slot(box, RoomEquipmentType::clean);
    // The litter is already full when the furniture is set up, while food starts empty.
    EXPECT_EQ(litter.data.item, ItemVariation::clean_std);
    EXPECT_FLOAT_EQ(litter.charge(), 1);
    EXPECT_EQ(food.contentItem(), ItemVariation::none);

    const std::vector<FeedingClass> diet{FeedingClass::carnivore};
    EXPECT_FALSE(food.OnItem(&ItemOf(ItemVariation::water_std), diet, AnimalClass::small_cat, true));
    EXPECT_TRUE(food.OnItem(&ItemOf(ItemVariation::food_meat), diet, AnimalClass::small_cat, true));
    // Refused because the slot still holds the meat; an item has to be used up or cleared before
    // the next goes in.
    EXPECT_FALSE(food.OnItem(&ItemOf(ItemVariation::food_std), diet, AnimalClass::small_cat, true));
    // Without a patient only equipment that allows it takes anything.
    Slot(box, RoomEquipmentType::water).Clear(false);
    // No diet is passed here, which stands for a slot without a patient. The slot is cleared
    // first, so the refusal can't come from its being full.
    EXPECT_FALSE(Slot(box, RoomEquipmentType::water)
                     .OnItem(&ItemOf(ItemVariation::water_std), std::nullopt, AnimalClass::undef, true));

    // SetItem writes the content directly and skips the check for a filled slot that OnItem makes.
    food.SetItem(&ItemOf(ItemVariation::food_meat), 0.2F, false);
    // Taking 0.3 from 0.2 can't be met: the call returns false and the slot ends up empty, not
    // with a negative charge.
    EXPECT_FALSE(food.Consume(0.3F));
    EXPECT_EQ(food.data.item, ItemVariation::none);
    EXPECT_TRUE(box.IsEquipmentFilled(RoomEquipmentType::clean));
    EXPECT_TRUE(litter.Consume(0.5F));
    // The room reads the same slot that was just used: 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(box.GetCharge(RoomEquipmentType::clean), 0.5F);
}

TEST_F(FurnitureTest, StoredContentsComeBackAndAnEmptyChargeEmpties) {
    auto& box = room<AnimalBox>("CatBox");
    Furniture& furniture = *box.currentFurniture();
    // The litter is stored with an item but no charge. The charge decides, so the slot that began
    // full has to come back empty.
    const std::vector<RoomEquipmentSaveData> stored{{RoomEquipmentType::food, ItemVariation::food_std, 0.7F},
                                                    {RoomEquipmentType::clean, ItemVariation::clean_std, 0}};
    furniture.SetAnimal(AnimalCertificate::cat, AnimalClass::small_cat, false, &stored);
    EXPECT_FLOAT_EQ(Slot(box, RoomEquipmentType::food).charge(), 0.7F);
    EXPECT_EQ(Slot(box, RoomEquipmentType::clean).data.item, ItemVariation::none);
    const auto contents = furniture.GetContents();
    // Emptied slots are listed too, so the litter still takes the third place although it holds
    // nothing.
    ASSERT_EQ(contents.size(), 3U);
    EXPECT_EQ(contents[0].type, RoomEquipmentType::food);
    EXPECT_EQ(contents[2].type, RoomEquipmentType::clean);
}

} // namespace
} // namespace vetora
