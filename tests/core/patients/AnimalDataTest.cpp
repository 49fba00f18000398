/*
 * Follows a patient through its stay: its needs in the box, the steps of its therapy, the personal
 * helper, the report and the discharge. BoxedCat puts a cat at a chosen step into a stocked box,
 * and Tick then lets time pass by raising the timer's update event. A step's number is its place
 * in the disease's therapy list, so for the eczema 0 is the examination, 1 the ointment, 2 the
 * wait, 3 the cast and 4 the discharge. Some tests also use the factory, which brings new patients
 * to the reception and remembers what to offer after a discharge.
 */
#include "core/patients/AnimalData.h"

#include "core/balancing/Balancing.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalFactory.h"
#include "core/time/Timer.h"
#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

/// The small clinic with needs that fill in 10 s and empty in 10 s, bowls that last long, and a disease of the cat:
/// examination, a treatment, a wait of 20 s, a cast, then home. Vaccination is preventive.
class AnimalDataTest : public ClinicScene {
protected:
    AnimalDataTest() {
        // The catalogue below names CatPatient as the look of the cat, so the template is added
        // first.
        AddContent("object CatPatient\n  AnimalData family=small_cat");
        Build(R"(
            object Core
              Balancing statusByCareCount=1,3,6 statusByComfortLevel=1,2,3 statusByFoodQuality=1,1.5,2 \
                  statusByCondition=.35,.5,.6,.7,.8,.9
                animalFoodTimes consumeTime=1000 statusIncreaseTime=10 statusDecreaseTime=10
                animalWaterTimes consumeTime=1000 statusIncreaseTime=10 statusDecreaseTime=10
                animalCleanTimes consumeTime=1000 statusIncreaseTime=10 statusDecreaseTime=10
              Helpers id=helper
              Diseases
                therapyList
                  - id=examination type=examination rooms=undef
                  - id=ointment_back type=ointment rooms=undef
                  - id=wait_standard type=wait duration=20 rooms=box
                  - id=cast_fore type=bandage rooms=undef
                  - id=vaccination type=injection rooms=undef
                  - id=discharge type=discharge rooms=undef
                diseaseList
                  - id=D_eczema male=true female=true lexiconID=disease_D_eczema
                    therapies examination ointment_back wait_standard cast_fore
                  - id=P_vaccination male=true female=true diagnosisType=preventive
                    therapies vaccination
              AnimalFactory id=animalFactory
                animalTypeInfos
                  - storeID=certificate_cat certificate=cat family=small_cat storeItem=cat_offer
                    diseases D_eczema
                    diseaseMaterials
                      - none
                    variations
                      - id=cat prefabMale=CatPatient prefabFemale=CatPatient
        )");
        helpers = Helpers::instance.Get();
        helpers->SetSaveData("", 2);
        // The stop is a static switch, so the destructor sets it again and time does not run on
        // into other tests.
        Timer::SetTimeStopped(false);
    }

    ~AnimalDataTest() override { Timer::SetTimeStopped(true); }

    /// A cat of the disease at the phase, in its own box with everything it needs.
    AnimalData& BoxedCat(DiseaseID disease = DiseaseID::D_eczema, int phase = 0) {
        AnimalData& cat = Patient(AnimalClass::small_cat);
        // A copy of the record is changed and handed back, so that the cat takes up disease and
        // phase together before it enters the box.
        AnimalSaveData record = cat.saveData();
        record.disease = disease;
        record.diseasePhase = phase;
        cat.SetSaveData(record, {});
        auto& box = room<AnimalBox>("CatBox");
        // There is one CatBox: a test that needs a second boxed cat first moves the earlier one to
        // the Xray room.
        box.SetAnimal(&cat, false);
        Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, false);
        Slot(box, RoomEquipmentType::water).SetItem(&ItemOf(ItemVariation::water_std), 1, false);
        Slot(box, RoomEquipmentType::clean).SetItem(&ItemOf(ItemVariation::clean_std), 1, false);
        return cat;
    }

    // One call is one update, however many seconds it carries, so a large value also tests the
    // limits of what a single update may do.
    static void Tick(float seconds) { Timer::onUpdate.Raise(seconds); }

    Helpers* helpers = nullptr;
};

TEST_F(AnimalDataTest, NeedsRunOnlyInTheOwnBoxAndStayBetweenNoneAndFull) {
    AnimalData& cat = BoxedCat();
    // A need gains 1/10 per second while its bowl is filled: 2 s add 0.2 to the initial 0.5. All
    // three needs rise, hence three positives.
    Tick(2);
    EXPECT_FLOAT_EQ(cat.saveData().statusFood, 0.7F);
    EXPECT_EQ(cat.conditionPositives, 3);
    // 100 s would add 10, so the value has to be held at 1.
    Tick(100);
    EXPECT_EQ(cat.saveData().statusWater, 1);

    Slot(room("CatBox"), RoomEquipmentType::food).Clear(false);
    Slot(room("CatBox"), RoomEquipmentType::water).Clear(false);
    // Without food 3 s take 0.3 from the full 1. The clean slot is still stocked, so that need
    // stays full and is the one positive left.
    Tick(3);
    EXPECT_FLOAT_EQ(cat.saveData().statusFood, 0.7F);
    EXPECT_EQ(cat.saveData().statusClean, 1);
    EXPECT_EQ(cat.conditionPositives, 1);
    EXPECT_FALSE(cat.GetReportData().conditionTrendPositive);
    Tick(1000);
    EXPECT_EQ(cat.saveData().statusFood, 0);

    // Away from its box nothing changes.
    room("Xray").SetAnimal(&cat, false);
    // The bowl is full again while the cat stands in the Xray room. In its box, 5 s would have
    // added 0.5.
    Slot(room("CatBox"), RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, false);
    Tick(5);
    EXPECT_EQ(cat.saveData().statusFood, 0);
}

TEST_F(AnimalDataTest, AWaitStepRunsDownInTheBoxAndAVideoSkipsIt) {
    AnimalData& cat = BoxedCat(DiseaseID::D_eczema, 1);
    // Step 1 is the ointment, so there is no wait to measure yet.
    EXPECT_EQ(cat.GetWaitProgress(), 0);
    EXPECT_TRUE(cat.OnMinigame(TherapyID::ointment_back, true, true, 2));
    EXPECT_EQ(cat.nextTherapy, TherapyID::wait_standard);
    EXPECT_EQ(cat.saveData().statusWait, 20);
    // 5 of 20 s have passed, a progress of 0.25; the next 15 s use up the rest and move the cat on
    // to the cast.
    Tick(5);
    EXPECT_FLOAT_EQ(cat.GetWaitProgress(), 0.25F);
    Tick(15);
    EXPECT_EQ(cat.nextTherapy, TherapyID::cast_fore);
    EXPECT_EQ(cat.diseasePhase(), 3);

    room("Xray").SetAnimal(&cat, false);
    AnimalData& other = BoxedCat(DiseaseID::D_eczema, 2);
    // The wait time is set by hand here, since this cat is put straight at step 2 instead of
    // reaching it through a finished ointment.
    other.saveData().statusWait = 20;
    other.SkipWait();
    EXPECT_EQ(other.nextTherapy, TherapyID::cast_fore);
    // The next step is now the cast, so a second skip must change nothing; otherwise it would pass
    // over a real treatment.
    other.SkipWait();
    EXPECT_EQ(other.diseasePhase(), 3);
}

TEST_F(AnimalDataTest, AStepIsDoneOnlyByASuccessfulGameOfTheNextStep) {
    AnimalData& cat = BoxedCat();
    // The result is not the same as progress: this lost game returns true, and yet the phase is
    // still 0 below.
    EXPECT_TRUE(cat.OnMinigame(TherapyID::examination, false, false, 1));
    EXPECT_FALSE(cat.OnMinigame(TherapyID::ointment_back, true, true, 1));
    EXPECT_FALSE(cat.OnMinigame(TherapyID::examination, true, false, 1));
    EXPECT_EQ(cat.diseasePhase(), 0);
    EXPECT_TRUE(cat.OnMinigame(TherapyID::examination, true, true, 1));
    EXPECT_EQ(cat.nextTherapy, TherapyID::ointment_back);

    cat.saveData().diseasePhase = 3;
    // nextTherapy is kept beside the record, so a phase written directly needs the matching step
    // set with it.
    cat.nextTherapy = TherapyID::cast_fore;
    cat.OnTherapy(false);
    // The cast is the last of the four listed steps, so after it the discharge follows and the cat
    // counts as healed.
    EXPECT_EQ(cat.nextTherapy, TherapyID::discharge);
    EXPECT_TRUE(cat.healed());
}

TEST_F(AnimalDataTest, ThePersonalHelperDoesTheStepsUpToTheNextWaitAndNeverTheDischarge) {
    AnimalData& cat = BoxedCat();
    Store::IngameStore::diamonds = 10;
    // The diamonds are there just for the hiring; they are static, so they go back to 0 at once.
    ASSERT_TRUE(helpers->HireHelper(HelperType::box, cat.id()));
    Store::IngameStore::diamonds = 0;
    EXPECT_EQ(cat.statusCare(), 10);
    // A single short update does both the examination and the ointment, and stops at the wait,
    // which needs its time.
    Tick(0.1F);
    EXPECT_EQ(cat.nextTherapy, TherapyID::wait_standard);
    EXPECT_EQ(cat.diseasePhase(), 2);
    Tick(20);
    Tick(0.1F);
    EXPECT_EQ(cat.nextTherapy, TherapyID::discharge);
    EXPECT_FALSE(cat.IsHelperTherapyPossible());
}

TEST_F(AnimalDataTest, ItemsCountAsCareAndFoodAndTreatsRoundHalvesToEven) {
    AnimalData& cat = BoxedCat();
    // A copy, so that changing type and quality leaves the shared item as it is.
    Item treat = ItemOf(ItemVariation::food_std);
    treat.type = ItemType::treat;
    treat.quality = 2.5F;
    EXPECT_TRUE(cat.OnItem(treat, {}, false));
    treat.quality = 3.5F;
    EXPECT_TRUE(cat.OnItem(treat, {}, false));
    // 2.5 rounds to 2 and 3.5 to 4, which makes 6; rounding halves up would give 3 + 4 = 7.
    EXPECT_EQ(cat.treatCount(), 6);

    Item food = ItemOf(ItemVariation::food_std);
    food.quality = 2;
    EXPECT_FALSE(cat.OnItem(food, {}, true));
    food.quality = 1;
    EXPECT_FALSE(cat.OnItem(food, {}, false));
    // The average of 2 and 1. The limits 1, 1.5 and 2 of statusByFoodQuality turn it into the
    // second level. Both meals count although OnItem returned false for them.
    EXPECT_FLOAT_EQ(cat.foodQuality(), 1.5F);
    EXPECT_EQ(cat.statusFood(), 2);
    EXPECT_FALSE(cat.OnItem(ItemOf(ItemVariation::water_std), {}, false));
}

TEST_F(AnimalDataTest, AReportPaysForCareOnlyWithABoxAndAPostcardOnlyAfterACure) {
    AnimalData& walkIn = Patient(AnimalClass::small_cat);
    AnimalSaveData record = walkIn.saveData();
    record.disease = DiseaseID::D_eczema;
    record.diseasePhase = 4;
    record.healed = true;
    walkIn.SetSaveData(record, {});
    room("Reception").SetAnimal(&walkIn, false);
    const ReportData& referral = walkIn.GetReportData();
    EXPECT_FALSE(referral.usedBox);
    EXPECT_EQ(referral.coinsFood + referral.coinsCare + referral.coinsComfort + referral.coinsCondition, 0);
    EXPECT_EQ(referral.postcardValue, 0);

    AnimalData& cured = BoxedCat(DiseaseID::D_eczema, 4);
    cured.saveData().foodCount = 1;
    cured.saveData().foodQualitySum = 2;
    // Six strokes alone reach the last limit of statusByCareCount=1,3,6, which gives care level 3.
    cured.saveData().strokeCount = 6;
    cured.saveData().statusFood = cured.saveData().statusWater = cured.saveData().statusClean = 1;
    const ReportData& report = cured.GetReportData();
    EXPECT_TRUE(report.usedBox);
    EXPECT_EQ(report.statusComfort, 1);
    EXPECT_EQ(report.statusCare, 3);
    EXPECT_FLOAT_EQ(report.postcardValue, 1);

    room("Xray").SetAnimal(&cured, false);

    // The vaccination has one step, so phase 1 lies past its end. The treatment is finished, but a
    // preventive one earns no postcard.
    AnimalData& vaccinated = BoxedCat(DiseaseID::P_vaccination, 1);
    EXPECT_EQ(vaccinated.GetReportData().postcardValue, 0);
}

TEST_F(AnimalDataTest, TheFirstPatientArrivesInTheReceptionAfterTheFirstWait) {
    AnimalFactory& factory = *AnimalFactory::instance;
    factory.SetSaveData("", 2);
    ASSERT_TRUE(factory.OnPurchase("certificate_cat", 1, false));
    // Checked once a second: 2.5 s have gathered at the second check, and 3.5 s at the third.
    Tick(1);
    Tick(1.5F);
    // 2.9 s have passed and the third check is still to come, so the reception stays empty.
    Tick(0.4F);
    EXPECT_EQ(room("Reception").animal, nullptr);
    Tick(0.6F);
    AnimalData* cat = room("Reception").animal;
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->id(), 0);
    EXPECT_EQ(cat->disease(), DiseaseID::D_eczema);
    EXPECT_EQ(cat->nextTherapy, TherapyID::examination);
    EXPECT_FALSE(cat->fresh());
    // The arrival sets the gathered time back to 0.
    EXPECT_EQ(factory.Record().timeNextAnimal, 0);

    // A full reception and a patient without a box stop arrivals; time gathers meanwhile.
    Tick(30);
    EXPECT_EQ(factory.GetTotalAnimalCount(AnimalCertificate::all), 1);
    EXPECT_EQ(factory.Record().timeNextAnimal, 30);
}

TEST_F(AnimalDataTest, BackToTheBoxGoesToItsOwnBoxElseToAReception) {
    AnimalData& boxed = BoxedCat();
    room("Xray").SetAnimal(&boxed, false);
    EXPECT_EQ(boxed.BackToBox(false), &room("CatBox"));
    EXPECT_EQ(room("CatBox").animal, &boxed);

    AnimalData& walkIn = Patient(AnimalClass::small_cat);
    room("Xray").SetAnimal(&walkIn, false);
    EXPECT_EQ(walkIn.BackToBox(false), &room("Reception"));
    EXPECT_EQ(room("Reception").animal, &walkIn);
    // The cat already stands there, and its own presence must not make the reception count as
    // taken.
    EXPECT_EQ(walkIn.BackToBox(false), &room("Reception"));
    EXPECT_FALSE(walkIn.box);
}

TEST_F(AnimalDataTest, ADischargeEmptiesTheBoxFreesTheHelperAndOffersTheSpecies) {
    AnimalData& cat = BoxedCat(DiseaseID::D_eczema, 4);
    cat.saveData().healed = true;
    Store::IngameStore::diamonds = 10;
    ASSERT_TRUE(helpers->HireHelper(HelperType::box, cat.id()));
    Store::IngameStore::diamonds = 0;
    // Static, so an earlier value is cleared to be sure that the discharge itself sets the offer.
    AnimalFactory::lastUnpurchasedStoreId.clear();
    auto& box = room<AnimalBox>("CatBox");
    cat.StartDischargement();
    cat.OnDischarge();
    // The food is used up with the patient, while the clean slot still holds its item. The
    // helper's animal id goes back to -1, which stands for no animal.
    EXPECT_EQ(box.animal, nullptr);
    EXPECT_EQ(Slot(box, RoomEquipmentType::food).charge(), 0);
    EXPECT_EQ(Slot(box, RoomEquipmentType::clean).contentItem(), ItemVariation::clean_std);
    EXPECT_EQ(helpers->helperAnimalID(), -1);
    EXPECT_TRUE(cat.IsDoomed());
    // The cat was never bought here, so the discharge notes the storeItem of its catalogue entry,
    // not its storeID.
    EXPECT_EQ(AnimalFactory::lastUnpurchasedStoreId, "cat_offer");
}

} // namespace
} // namespace vetora
