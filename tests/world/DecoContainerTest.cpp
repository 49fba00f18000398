/*
 * Checks what a decoration slot keeps, records or gives up when its piece, its patient or its save
 * record changes. The tests change a slot through SetDecoVariation(), SetAnimal() or SetSavedata()
 * and then read the slot, its equipment or its record again. One test turns to
 * DecoMaterialManager, whose materials are shared and counted by use.
 */
#include "support/LogCapture.h"
#include "world/ClinicScene.h"
#include "world/deco/DecoMaterialManager.h"
#include "world/deco/DecoObject.h"

namespace vetora {
namespace {

using testing::ElementsAre;

using DecoContainerTest = ClinicScene;

TEST_F(DecoContainerTest, AMissingTemplateLeavesThePieceShown) {
    auto& box = room<AnimalBox>("CatBox");
    // Comparing pointers shows that the old piece itself stays.
    DecoObject* before = box.currentDecoObject.Get();
    {
        // The capture ends with this block, so the errors counted further down are only those of
        // the dog box.
        const LogCapture log;
        box.SetDecoVariation(4, 3, false);
        EXPECT_THAT(log.errors, ElementsAre("DecoManager.GetDecoObject(): furnitureBox_04_03 not found!"));
    }
    EXPECT_EQ(box.currentDecoObject.Get(), before);
    EXPECT_EQ(box.level(), 1);
    // A placeholder for a level that has none is a missing template too.
    auto& dogBox = room<AnimalBox>("DogBox");
    const LogCapture log;
    dogBox.SetDecoVariation(-1, 2, true);
    EXPECT_EQ(dogBox.variation(), -1);
    EXPECT_EQ(dogBox.level(), 0);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(DecoContainerTest, AnUpgradeKeepsFoodWaterAndLitterOfThePatient) {
    auto& box = room<AnimalBox>("CatBox");
    box.SetAnimal(&Patient(AnimalClass::small_cat), true);
    // A charge of 0.4 and a food that is not the standard one can be told from a fresh, full bowl,
    // so both must have come over from the level 1 piece.
    Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_meat), 0.4F, true);
    Slot(box, RoomEquipmentType::clean).Clear(false);
    box.SetDecoVariation(0, 2, false);
    EXPECT_EQ(box.level(), 2);
    EXPECT_EQ(Slot(box, RoomEquipmentType::food).data.item, ItemVariation::food_meat);
    EXPECT_FLOAT_EQ(Slot(box, RoomEquipmentType::food).charge(), 0.4F);
    EXPECT_FALSE(box.IsEquipmentFilled(RoomEquipmentType::clean));
    EXPECT_FALSE(box.IsEquipmentFilled(RoomEquipmentType::water));
}

TEST_F(DecoContainerTest, TheNextPatientFindsTheBoxAsADischargeElsewhereLeftIt) {
    auto& box = room<AnimalBox>("CatBox");
    AnimalData& first = Patient(AnimalClass::small_cat);
    box.SetAnimal(&first, true);
    Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, true);
    // The patient moves on while the bowl in the box is still full, and the bowl is emptied only
    // after that. The box must therefore go by the present state of its equipment when the next
    // patient comes, not by what it held when the first one left.
    room("Xray").SetAnimal(&first, false);
    // The discharge in the x-ray room empties the bowl of the box it leaves.
    Slot(box, RoomEquipmentType::food).Clear(false);
    room("Xray").SetAnimal(nullptr, false);

    AnimalData& next = Patient(AnimalClass::small_cat);
    box.SetAnimal(&next, true);
    EXPECT_FALSE(box.IsEquipmentFilled(RoomEquipmentType::food));
}

TEST_F(DecoContainerTest, RecordsWhatItShowsButNotAPatientOnItsWayHome) {
    auto& box = room<AnimalBox>("CatBox");
    AnimalData& cat = Patient(AnimalClass::small_cat);
    box.SetAnimal(&cat, true);
    // The argument is added to the slot's own id: 20000 + 3 = 20003. The three items are those of
    // food, water and litter.
    DecoContainerSavedata record = box.GetSavedata(20000);
    EXPECT_EQ(record.id, 20003);
    EXPECT_EQ(record.decoName, "box");
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.decoVariation, 0);
    EXPECT_TRUE(record.unlocked);
    EXPECT_EQ(record.items.size(), 3U);
    ASSERT_TRUE(record.animal);
    // Starting the discharge is enough: nothing here takes the cat out of the box, yet the next
    // record leaves it out.
    cat.StartDischargement();
    EXPECT_FALSE(box.GetSavedata(0).animal);
}

TEST_F(DecoContainerTest, AnOldRecordIsTranslatedFromTheFormerKind) {
    // The mapping reads former kind, new kind, offset. With version 0 and the former kind doormat,
    // the recorded variation 3 becomes 3 + 10 = 13. This scene has no template for carpet 13, so
    // the check reads the slot's record and not the piece shown.
    DecoManager::instance->decoCompatibilityMapping = {{DecoType::doormat, DecoType::carpet, 10}};
    carpet().formerType = DecoType::doormat;
    DecoContainerSavedata old;
    old.version = 0;
    old.decoVariation = 3;
    old.level = 0;
    old.unlocked = true;
    carpet().SetSavedata(0, &old, 1);
    EXPECT_EQ(carpet().savedata.decoVariation, 13);
}

TEST_F(DecoContainerTest, ALockedSlotStaysHiddenUnlessItsRecordUnlocksIt) {
    DecoContainer& slot = carpet();
    slot.unlockID = "SPRING";
    DecoContainerSavedata record = slot.GetSavedata(0);
    record.unlocked = false;
    slot.SetSavedata(0, &record, 1);
    EXPECT_TRUE(slot.locked);
    // Turned off by hand, so that the last check proves that the unlocking record turns the object
    // on.
    slot.GetObject().SetActive(false);
    record.unlocked = true;
    slot.SetSavedata(0, &record, 1);
    EXPECT_FALSE(slot.locked);
    EXPECT_TRUE(slot.GetObject().IsActiveSelf());
}

TEST_F(DecoContainerTest, SlotsShareTheMaterialOfOneStyleAndTexture) {
    // Only `box` gets a standard material, which leaves `medical` for the failing lookup at the
    // end.
    Build("object Materials\n  DecoMaterialManager\n    standardMaterials\n      - box\n");
    const auto first = DecoMaterialManager::GetMaterial(DecoMaterialStyle::box, {});
    const auto second = DecoMaterialManager::GetMaterial(DecoMaterialStyle::box, {});
    EXPECT_EQ(first, second);
    // Two requests with the same style and texture make one entry with the count 2. A release
    // lowers the count to 1 and the entry remains.
    ASSERT_EQ(DecoMaterialManager::materialInstances.size(), 1U);
    EXPECT_EQ(DecoMaterialManager::materialInstances[0].count, 2);
    DecoMaterialManager::Release(first);
    EXPECT_EQ(DecoMaterialManager::materialInstances[0].count, 1);

    const LogCapture log;
    EXPECT_EQ(DecoMaterialManager::GetMaterial(DecoMaterialStyle::medical, {}), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("DecoMaterialManager.GetMaterial - standard material not found for medical"));
}

} // namespace
} // namespace vetora
