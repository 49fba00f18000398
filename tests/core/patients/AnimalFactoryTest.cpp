/*
 * Checks how the factory chooses the next species, makes a patient of it and keeps its counts
 * across saves. A species owned but never seen comes first, then a special guest if enough owned
 * patients have come in a row, else a weighted lottery among the owned ones. Tests set counts and
 * series by loading a changed record, and fix the random draws through the loaded dice. The later
 * fixtures turn to the catalogue itself: one feeds the content check with faulty entries, the
 * other builds the game's real catalogue and makes a patient for each look.
 */
#include "core/patients/AnimalFactory.h"

#include "app/Components.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalExtension.h"
#include "core/time/Timer.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/ContentCheck.h"
#include "platform/loca/LocaManager.h"
#include "support/LoadedDice.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <deque>
#include <limits>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// A clinic without rooms. Labradors and cats are free, bears and sloths are not: sloths come as special guests of
/// priority 2, bears of priority 1. Heartburn needs the examination room, fleas need a box, and a treat needs nothing.
class AnimalFactoryTest : public SceneTest {
protected:
    AnimalFactoryTest() {
        RegisterCoreComponents(registry);
        // The two templates stand in for all the looks below, so a patient's object name tells the
        // template and not the species.
        AddContent("object pup\n  AnimalData family=large_dog\nobject cub\n  AnimalData family=large_bear");
        Build(R"(
            object clinic
              Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1 statusByCondition=1
              Diseases
                therapyList
                  - id=examination type=examination rooms=examination
                  - id=medication_Antacid type=medication rooms=examination
                  - id=wait_short type=wait duration=30 rooms=box
                  - id=giveTreat type=care rooms=undef
                  - id=discharge type=discharge rooms=undef
                diseaseList
                  - id=G_heartburn male=true female=true randFactor=2
                    therapies examination medication_Antacid
                  - id=D_flea male=true female=true randFactor=1
                    therapies examination wait_short
                  - id=I_flu male=true female=false
                    therapies examination
                  - id=P_weight male=true female=true
                    therapies giveTreat
              AnimalFactory id=animalFactory
                animalTypeInfos
                  - storeID=certificate_labrador free=true certificate=labrador family=large_dog ageMin=12 ageMax=13
                    diseaseMaterials
                      - none
                    diseases G_heartburn D_flea I_flu
                    variations
                      - id=labrador prefabMale=pup prefabFemale=pup
                        feeding carnivore
                  - storeID=certificate_bear certificate=bear family=large_bear priorityUnpurchased=1 \
                        storeItem=bear_offer randValue=3
                    oldIDs bear_2019
                    diseaseMaterials
                      - none
                    diseases D_flea
                    variations
                      - id=bear_polar prefabMale=cub prefabFemale=cub
                      - id=bear_panda prefabMale=cub prefabFemale=cub
                  - storeID=certificate_cat free=true certificate=cat family=small_cat randValue=2
                    diseaseMaterials
                      - none
                    diseases G_heartburn
                    variations
                      - id=cat prefabMale=pup prefabFemale=pup
                  - storeID=certificate_sloth certificate=sloth family=small_bear priorityUnpurchased=2
                    diseaseMaterials
                      - none
                    diseases G_heartburn P_weight
                    variations
                      - id=sloth prefabMale=cub prefabFemale=cub
        )");
        factory = AnimalFactory::instance.Get();
        // The catalogue is set up first and the save is loaded after it, the order that each
        // fixture here keeps.
        factory->Init();
        factory->SetSaveData("", 2);
    }

    /// Per certificate, from `undef` on.
    void SetCounts(std::vector<int> counts) {
        // A short list is filled up with zeros, so a test writes only the leading counts and the
        // species after them count as never seen.
        counts.resize(AnimalFactory::certificateCount);
        AnimalFactorySaveData record = factory->Record();
        record.animalCertificateCount = counts;
        // The record goes through XML and is loaded like a real save, so the tests also cover what
        // loading does to it.
        factory->SetSaveData(ToXml(record), 2);
    }

    void SetSeries(int series) {
        // Starting from the present record keeps the counts, so SetSeries can follow SetCounts
        // without undoing it.
        AnimalFactorySaveData record = factory->Record();
        record.purchasedAnimalsSeries = series;
        factory->SetSaveData(ToXml(record), 2);
    }

    // The entry for all is a count of its own and not a sum: a converted old record has 4 bears
    // and still 0 here.
    int Count(AnimalCertificate certificate) const { return factory->GetTotalAnimalCount(certificate); }

    LoadedDice<> dice;
    AnimalFactory* factory = nullptr;
};

TEST_F(AnimalFactoryTest, ANewPatientGetsItsPersonAndIsCounted) {
    // Female, name 1, then the disease list [heartburn, heartburn, flu is for males only]: its first entry.
    dice.ints = {0, 1, 12, 0};
    LogCapture log;
    // Of the four draws, the 12 is the age, within ageMin=12 and ageMax=13. Heartburn stands in
    // the disease list twice because of randFactor=2, and fleas are left out because their wait
    // needs a box.
    AnimalData* patient = factory->GenerateAnimal(AnimalCertificate::labrador, 0, nullptr);
    ASSERT_TRUE(patient);
    const AnimalSaveData& record = patient->saveData();
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.certificate, AnimalCertificate::labrador);
    EXPECT_EQ(record.family, AnimalClass::large_dog);
    EXPECT_TRUE(record.female);
    EXPECT_EQ(record.age, 12);
    EXPECT_EQ(record.name, LocaManager::GetString("NAME_FEMALE_1"));
    EXPECT_EQ(record.disease, DiseaseID::G_heartburn);
    EXPECT_TRUE(record.fresh);
    EXPECT_TRUE(record.purchased);
    // -1 stands for no box.
    EXPECT_EQ(record.box, -1);
    EXPECT_EQ(patient->nextTherapy, TherapyID::examination);
    EXPECT_EQ(patient->certificate, AnimalCertificate::labrador);
    // The name joins the template and the disease.
    EXPECT_EQ(patient->GetObject().Name(), "pup_G_heartburn");
    EXPECT_THAT(patient->feeding(), ElementsAre(FeedingClass::carnivore));
    EXPECT_EQ(Count(AnimalCertificate::all), 1);
    EXPECT_EQ(Count(AnimalCertificate::labrador), 1);
    // The labrador is free and so counts as owned, which lengthens the series that leads to a
    // special guest.
    EXPECT_EQ(factory->Record().purchasedAnimalsSeries, 1);
    // A clinic without a reception cannot take it.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Facility.FindFirstRoomOfType: reception not found")));

    // Ids go up by one with each new patient, beginning at 0.
    EXPECT_EQ(factory->GenerateAnimal(AnimalCertificate::labrador, 0, nullptr)->saveData().id, 1);
}

TEST_F(AnimalFactoryTest, AGuestWhoseDiseasesTheClinicCannotTreatBringsNoPatient) {
    LogCapture log;
    // Fleas are the bear's only disease, and their wait needs a box that this clinic lacks. The
    // result is null, the guest is not counted and no object stays behind in the scene.
    EXPECT_FALSE(factory->GenerateAnimal(AnimalCertificate::bear, 1, nullptr));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("AnimalFactory.GenerateAnimal - no disease found for")));
    EXPECT_EQ(Count(AnimalCertificate::all), 0);
    Step();
    EXPECT_FALSE(world.Find("cub"));
}

TEST_F(AnimalFactoryTest, ARebuiltPatientKeepsItsRecordAndWhatWasPaidForIt) {
    AnimalSaveData admitted{.id = 4,
                            .certificate = AnimalCertificate::sloth,
                            .name = "Rudi",
                            .disease = DiseaseID::G_heartburn,
                            .diseasePhase = 1,
                            .purchased = true};
    LogCapture log;
    // A given record makes this a rebuild: disease, name and phase come from it, and nothing is
    // drawn.
    AnimalData* guest = factory->GenerateAnimal(AnimalCertificate::sloth, 0, &admitted);
    ASSERT_TRUE(guest);
    EXPECT_TRUE(guest->purchased());
    EXPECT_EQ(guest->animalName(), "Rudi");
    EXPECT_EQ(guest->nextTherapy, TherapyID::medication_Antacid);
    // A rebuilt patient was counted when it first came, so loading must not count it again.
    EXPECT_EQ(Count(AnimalCertificate::all), 0);

    // This record leaves purchased unset, and the patient is still owned because cats are free.
    // The sloth further down has neither a paid record nor a free species, so it stays
    // unpurchased.
    AnimalSaveData owned{.id = 5, .certificate = AnimalCertificate::cat, .disease = DiseaseID::G_heartburn};
    EXPECT_TRUE(factory->GenerateAnimal(AnimalCertificate::cat, 0, &owned)->purchased());
    AnimalSaveData unpaid{.id = 6, .certificate = AnimalCertificate::sloth, .disease = DiseaseID::G_heartburn};
    EXPECT_FALSE(factory->GenerateAnimal(AnimalCertificate::sloth, 0, &unpaid)->purchased());
    // Unlike a new patient, a rebuilt one is not sent to the reception, so the missing room is not
    // reported.
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AnimalFactoryTest, ASavedValueOutOfRangeIsAMissingEntry) {
    LogCapture log;
    AnimalSaveData record{.certificate = AnimalCertificate::labrador, .disease = DiseaseID::G_heartburn};
    EXPECT_FALSE(factory->GenerateAnimal(static_cast<AnimalCertificate>(99), 0, &record));
    // The labrador has one variation, with index 0, so 1 is the first index past the end. Like -1,
    // it gives null and an error instead of a read outside the list.
    EXPECT_FALSE(factory->GenerateAnimal(AnimalCertificate::labrador, 1, &record));
    EXPECT_FALSE(factory->GenerateAnimal(AnimalCertificate::labrador, -1, &record));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("AnimalFactory.GenerateAnimal: missing animal info 99"),
                                        HasSubstr("variation index out of range: AnimalTypeInfo 1"),
                                        HasSubstr("variation index out of range: AnimalTypeInfo -1")));
    // Emptied so that the next check sees just the errors of the two patients below.
    log.errors.clear();

    record.disease = static_cast<DiseaseID>(500);
    AnimalData* unknown = factory->GenerateAnimal(AnimalCertificate::labrador, 0, &record);
    // An unknown disease does not cost the player the patient: it is still made, with no next
    // therapy and no symptoms, and each of the two lookups reports an error.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->nextTherapy, TherapyID::undef);
    EXPECT_THAT(unknown->curSymptoms(), IsEmpty());
    record.disease = DiseaseID::G_heartburn;
    // Here the disease is known and only the step is not, so a single error about the therapy
    // follows.
    record.diseasePhase = -3;
    EXPECT_EQ(factory->GenerateAnimal(AnimalCertificate::labrador, 0, &record)->nextTherapy, TherapyID::undef);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Diseases.GetTherapy() - not defined: 500"),
                                        HasSubstr("Diseases.GetSymtoms() - cound not find disease: 500"),
                                        HasSubstr("Diseases.GetTherapy() - therapy not defined: -3")));
}

TEST_F(AnimalFactoryTest, ASpeciesNeverSeenComesBeforeAnyLottery) {
    // Neither free species has been seen, and the labrador, the first in the catalogue, comes
    // first.
    EXPECT_EQ(factory->GetRandomAnimal(), AnimalCertificate::labrador);
    // The cat's count lies past the six given ones and is filled up with 0, so it comes next
    // without a draw.
    SetCounts({0, 0, 3, 2, 0, 1});
    EXPECT_EQ(factory->GetRandomAnimal(), AnimalCertificate::cat);

    // Bought after it came as a guest, the bear counts as never seen.
    SetCounts({0, 0, 9, 2, 4, 1, 0, 0, 1});
    EXPECT_TRUE(factory->OnPurchase("certificate_bear", 1, false));
    // Buying sets the bear's count back to 0, so the player meets the new species at once instead
    // of waiting for the lottery.
    EXPECT_EQ(Count(AnimalCertificate::bear), 0);
    EXPECT_EQ(factory->GetRandomAnimal(), AnimalCertificate::bear);
    // An owned species cannot be bought twice, and the wolf is not in this catalogue; both
    // purchases are turned down.
    EXPECT_FALSE(factory->OnPurchase("certificate_bear", 1, false));
    EXPECT_FALSE(factory->OnPurchase("certificate_wolf", 1, false));
}

TEST_F(AnimalFactoryTest, TheLotteryWalksTheAvailableSpeciesByWeight) {
    // Labrador and cat must both have been seen, or the rule for unseen species would decide
    // before any draw.
    SetCounts({0, 0, 3, 2, 0, 0, 0, 0, 1});
    // Labrador weighs 1 and cat 2 of W = 3.
    const std::pair<float, AnimalCertificate> draws[] = {{0, AnimalCertificate::labrador},
                                                         {1, AnimalCertificate::labrador},
                                                         {1.01F, AnimalCertificate::cat},
                                                         {3, AnimalCertificate::cat}};
    // A draw that equals a running sum still belongs to the species just reached: 1 is a labrador,
    // 1.01 a cat. The top value 3 must find the cat and not run past the end. The bear's weight of
    // 3 is left out of W because it is not owned.
    for (const auto& [draw, certificate] : draws) {
        dice.floats = {draw};
        EXPECT_EQ(factory->GetRandomAnimal(), certificate) << draw;
    }
}

TEST_F(AnimalFactoryTest, ASpecialGuestComesAfterASeriesOfOwnedPatients) {
    SetCounts({0, 0, 3, 2, 0, 0, 0, 0, 1});
    // Two species in the lottery: after a series of 5.
    SetSeries(4);
    EXPECT_NE(factory->GetRandomAnimal(), AnimalCertificate::sloth);
    SetSeries(5);
    EXPECT_EQ(factory->GetRandomAnimal(), AnimalCertificate::sloth);

    // The guest seen less often wins, else the higher priority, else the lower certificate.
    const struct {
        int bear, sloth;
        AnimalCertificate guest;
    } cases[] = {{0, 1, AnimalCertificate::bear}, {2, 1, AnimalCertificate::sloth}, {1, 1, AnimalCertificate::sloth}};
    // In the first row the bear has 0 visits against 1 and wins despite its lower priority. In the
    // last row both have 1, so the sloth's priority 2 beats the bear's 1.
    for (const auto& row : cases) {
        std::vector<int> counts(AnimalFactory::certificateCount);
        // Both owned species get a count above 0, so that neither is brought forward as unseen.
        counts[IndexOf(AnimalCertificate::labrador)] = 2;
        counts[IndexOf(AnimalCertificate::cat)] = 1;
        counts[IndexOf(AnimalCertificate::bear)] = row.bear;
        counts[IndexOf(AnimalCertificate::sloth)] = row.sloth;
        SetCounts(counts);
        SetSeries(5);
        EXPECT_EQ(factory->GetRandomAnimal(), row.guest) << row.bear << " " << row.sloth;
    }

    // A guest's arrival ends the series.
    dice.ints = {0, 0};
    // Takes up the error about the reception that this clinic does not have.
    const LogCapture noReception;
    ASSERT_TRUE(factory->GenerateAnimal(AnimalCertificate::sloth, 0, nullptr));
    EXPECT_EQ(factory->Record().purchasedAnimalsSeries, 0);
}

TEST_F(AnimalFactoryTest, AnOldRecordIsCountedByTheSpeciesItsTypesBecame) {
    AnimalFactorySaveData old;
    old.version = 0;
    old.animalTypeCount.assign(AnimalFactory::typeCount, 0);
    // The three kinds of bear became one species, so their counts add up: 2 + 1 + 1 = 4.
    old.animalTypeCount[IndexOf(AnimalType::panda)] = 2;
    old.animalTypeCount[IndexOf(AnimalType::polar_bear)] = 1;
    old.animalTypeCount[IndexOf(AnimalType::blackbear)] = 1;
    old.animalTypeCount[IndexOf(AnimalType::pig)] = 5;
    // Both foxes go to one count, and adding 3 to the largest int would overflow, so the sum has
    // to stop at the maximum.
    old.animalTypeCount[IndexOf(AnimalType::arcticfox)] = std::numeric_limits<int>::max();
    old.animalTypeCount[IndexOf(AnimalType::redfox)] = 3;
    old.animalTypeCount[IndexOf(AnimalType::rendeer)] = 1;
    // The list gets 20 entries whatever typeCount is, so the conversion has to go by the length of
    // the saved list.
    old.animalTypeCount.resize(20);
    // In a record of version 0 these counts are replaced by the converted ones: neither 7 shows up
    // below.
    old.animalCertificateCount = {7, 7};
    old.purchased = {"bear_2019"};
    factory->SetSaveData(ToXml(old), 2);
    EXPECT_EQ(Count(AnimalCertificate::bear), 4);
    // This is the rendeer, whose type has no certificate of its own.
    EXPECT_EQ(Count(AnimalCertificate::undef), 1);
    EXPECT_EQ(Count(AnimalCertificate::fox), std::numeric_limits<int>::max()) << "held, not wrapped round";
    EXPECT_EQ(Count(AnimalCertificate::all), 0);
    EXPECT_EQ(factory->Record().version, 1);
    // The list is brought to its full length, so that each certificate has an entry to look up.
    EXPECT_EQ(factory->Record().animalCertificateCount.size(), AnimalFactory::certificateCount);

    // The old id bought the bear; a save names every available species by its present id.
    EXPECT_TRUE(factory->IsAvailable(AnimalCertificate::bear));
    EXPECT_FALSE(factory->IsAvailable(AnimalCertificate::sloth));
    // Three species are available, the two free ones and the bear, and the sloth is not.
    EXPECT_EQ(factory->CountCertificates(), std::pair(3, 1));
    const auto saved = FromXml<AnimalFactorySaveData>(factory->GetSaveData());
    // Free species are saved as well, in the order of the catalogue, and the old id bear_2019 is
    // gone.
    EXPECT_THAT(saved.purchased, ElementsAre("certificate_labrador", "certificate_bear", "certificate_cat"));
    int current = 0;
    int max = 0;
    // For a species the item data reads as owned so far out of 1, so the sloth gives 0 of 1. An id
    // that is not in the catalogue returns false.
    EXPECT_TRUE(factory->GetItemData("certificate_sloth", current, max));
    EXPECT_EQ(std::pair(current, max), std::pair(0, 1));
    EXPECT_FALSE(factory->GetItemData("coins_small", current, max));

    LogCapture log;
    // The XML breaks off and cannot be read. Loading then warns and falls back to a new state, so
    // the bear and its count from the load before must not survive.
    factory->SetSaveData("<AnimalFactorySaveData><version>one", 2);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("AnimalFactory.SetSaveData(): exception: ")));
    EXPECT_FALSE(factory->IsAvailable(AnimalCertificate::bear));
    EXPECT_EQ(Count(AnimalCertificate::bear), 0);
}

TEST_F(AnimalFactoryTest, TheOldSpeciesIdsMapOntoTheCertificates) {
    // Types without a certificate to go to, and numbers beyond the known types such as 40, end at
    // undef. COUNT maps to COUNT, and poodle to undef although a poodle certificate exists.
    const std::pair<AnimalType, AnimalCertificate> mapping[] = {
        {AnimalType::undef, AnimalCertificate::undef},
        {AnimalType::panda, AnimalCertificate::bear},
        {AnimalType::blackfox, AnimalCertificate::fox},
        {AnimalType::andalusian, AnimalCertificate::horse},
        {AnimalType::unicorn_pink, AnimalCertificate::unicorn},
        {AnimalType::poodle, AnimalCertificate::undef},
        {AnimalType::COUNT, AnimalCertificate::COUNT},
        {static_cast<AnimalType>(40), AnimalCertificate::undef}};
    for (const auto& [type, certificate] : mapping)
        EXPECT_EQ(AnimalFactory::GetCertificateByType(type), certificate) << NameOf(type);
}

TEST_F(AnimalFactoryTest, QueriesOfAMissingSpeciesGiveNeutralAnswers) {
    EXPECT_EQ(factory->GetVariationID(AnimalCertificate::bear, 1), "bear_panda");
    // The bear has two variations, so index 2 is past the end and gives an empty id, as a species
    // that is missing does.
    EXPECT_EQ(factory->GetVariationID(AnimalCertificate::bear, 2), "");
    EXPECT_EQ(factory->GetVariationID(AnimalCertificate::wolf, 0), "");
    EXPECT_EQ(factory->GetPulseInfo(AnimalCertificate::wolf).high, 0);
    // A missing species has a fallback of its own, 0.1, while the bear, whose entry sets no value,
    // has 0.5.
    EXPECT_EQ(factory->GetXRaySensorDown(AnimalCertificate::wolf), 0.1F);
    EXPECT_EQ(factory->GetXRaySensorDown(AnimalCertificate::bear), 0.5F);
    EXPECT_EQ(factory->GetTreatmillSpeed(AnimalCertificate::wolf), 1);
    EXPECT_FALSE(factory->IsAllowedOutside(AnimalCertificate::wolf));
    EXPECT_TRUE(factory->IsAllowedOutside(AnimalCertificate::bear));
    // There is one icon entry per variation, even though none of them names an icon here.
    EXPECT_EQ(factory->GetVariationIcons(AnimalCertificate::bear).size(), 2U);
    EXPECT_THAT(factory->GetStoreIDs(),
                ElementsAre("certificate_labrador", "certificate_bear", "certificate_cat", "certificate_sloth"));
    LogCapture log;
    EXPECT_EQ(factory->GetCertificateByID("certificate_cat"), AnimalCertificate::cat);
    // An unknown id gives undef and logs one error; the known one before it logs nothing.
    EXPECT_EQ(factory->GetCertificateByID("certificate_wolf"), AnimalCertificate::undef);
    EXPECT_THAT(log.errors, ElementsAre("AnimalFactory.GetCertificateByStoreID: unknown store key certificate_wolf"));
}

TEST_F(AnimalFactoryTest, ArrivalTimeGathersOnceASecondUntilTheClinicCanTakeAPatient) {
    // Seven halves are 3.5 s. The checks after 1, 2 and 3 s each pass their second on to
    // timeNextAnimal, and the last half waits in timeNextCheck.
    for (int half = 0; half < 7; ++half)
        Timer::onUpdate.Raise(0.5F);
    EXPECT_EQ(factory->Record().timeNextAnimal, 3);
    EXPECT_EQ(factory->Record().timeNextCheck, 0.5F);
    EXPECT_EQ(Count(AnimalCertificate::all), 0);

    // A timer that is no number would hold every later patient back for good.
    AnimalFactorySaveData broken;
    // A NaN stays NaN whatever is added and compares false with any limit; minus infinity plus any
    // number of seconds stays minus infinity and never reaches the next check.
    broken.timeNextAnimal = std::numeric_limits<float>::quiet_NaN();
    broken.timeNextCheck = -std::numeric_limits<float>::infinity();
    factory->SetSaveData(ToXml(broken), 2);
    for (int half = 0; half < 7; ++half)
        Timer::onUpdate.Raise(0.5F);
    // The same values as after a clean start, so both broken timers were taken as 0 on loading.
    EXPECT_EQ(factory->Record().timeNextAnimal, 3);
    EXPECT_EQ(factory->Record().timeNextCheck, 0.5F);
}

// Builds no scene: the content is only added and then looked at by the content check.
class AnimalCatalogue : public SceneTest {
protected:
    AnimalCatalogue() { RegisterCoreComponents(registry); }
};

// Each factory has one fault and is otherwise filled in, so it should give one message. The one
// without a look, for example, has a free species, or it would be refused for that as well. The
// match is exact, so a fourth message fails the test.
TEST_F(AnimalCatalogue, TheBakeRefusesWhatWouldStallArrivals) {
    AddContent(R"(
        object pup
          AnimalData
        object twice
          AnimalFactory
            animalTypeInfos
              - storeID=certificate_cat free=true certificate=cat family=small_cat diseases=G_flatulence
                variations
                  - id=cat prefabMale=pup prefabFemale=pup feeding=carnivore
              - storeID=certificate_cat2 certificate=cat family=small_cat diseases=G_flatulence
                variations
                  - id=cat prefabMale=pup prefabFemale=pup feeding=carnivore
        object lookless
          AnimalFactory
            animalTypeInfos
              - storeID=certificate_dog free=true certificate=labrador family=large_dog diseases=G_flatulence
        object unowned
          AnimalFactory
            animalTypeInfos
              - storeID=certificate_dog certificate=labrador family=large_dog diseases=G_flatulence
                variations
                  - id=dog prefabMale=pup prefabFemale=pup feeding=carnivore
    )");
    EXPECT_THAT(CheckAllContent(), UnorderedElementsAre(HasSubstr("the species cat is in the catalogue twice"),
                                                        HasSubstr("the species labrador has no look"),
                                                        HasSubstr("a new game has no free species")));
}

/// The game's own catalogue, with its diseases and texts.
class TheCatalogue : public SceneTest {
protected:
    // Services come before the diseases and patients that are built on them, and the texts are
    // loaded so that names can be looked up.
    TheCatalogue() : SceneTest(true) {
        RegisterAllComponents(registry);
        Build("object game\n  instance loca/services\n  instance core/services\n  instance diseases/diseases\n"
              "  instance patients/patients");
        factory = AnimalFactory::instance.Get();
        factory->Init();
        factory->SetSaveData("", 2);
    }

    AnimalFactory* factory = nullptr;
};

TEST_F(TheCatalogue, HoldsEverySpeciesInItsClassWithAPatientForEveryLook) {
    const std::pair<AnimalClass, std::vector<AnimalCertificate>> classes[] = {
        {AnimalClass::small_cat, {AnimalCertificate::cat, AnimalCertificate::ocelot}},
        {AnimalClass::large_dog,
         {AnimalCertificate::labrador, AnimalCertificate::poodle, AnimalCertificate::fox, AnimalCertificate::wolf}},
        {AnimalClass::large_bear, {AnimalCertificate::bear}},
        {AnimalClass::small_bear, {AnimalCertificate::raccoon, AnimalCertificate::sloth, AnimalCertificate::koala}},
        {AnimalClass::small_horse,
         {AnimalCertificate::alpaca, AnimalCertificate::llama, AnimalCertificate::sheep, AnimalCertificate::horse,
          AnimalCertificate::unicorn, AnimalCertificate::pig}},
        {AnimalClass::small_monkey,
         {AnimalCertificate::katta, AnimalCertificate::liontamarin, AnimalCertificate::squirrelmonkey}},
    };
    int looks = 0;
    // Counts on across the species, so that each of the rebuilt patients has an id of its own.
    int id = 0;
    for (const auto& [family, species] : classes)
        for (const AnimalCertificate certificate : species) {
            SCOPED_TRACE(NameOf(certificate));
            // The list is indexed by certificate and holds null for a species that the catalogue
            // lacks, hence the check before its use.
            const AnimalTypeInfo* info = factory->animalInfos.at(IndexOf(certificate));
            ASSERT_TRUE(info);
            EXPECT_EQ(info->family, family);
            // A key without a text comes back as a string with UNKNOWN in it, so this finds
            // missing translations.
            EXPECT_THAT(LocaManager::GetString(info->locaID + "_PL"), Not(HasSubstr("UNKNOWN")));
            for (int variation = 0; variation < static_cast<int>(info->variations.size()); ++variation, ++looks) {
                // With a full record the patient is rebuilt: its disease is fixed, no dice are
                // needed, and the counts stay untouched.
                AnimalSaveData record{.id = ++id,
                                      .certificate = certificate,
                                      .family = family,
                                      .variation = variation,
                                      .disease = DiseaseID::G_heartburn};
                AnimalData* patient = factory->GenerateAnimal(certificate, variation, &record);
                ASSERT_TRUE(patient);
                EXPECT_EQ(patient->family(), family);
                EXPECT_EQ(patient->extensions().size(), 17U);
                EXPECT_TRUE(patient->icon);
                EXPECT_THAT(patient->feeding(), Not(IsEmpty()));
                EXPECT_THAT(LocaManager::GetString(info->variations[static_cast<std::size_t>(variation)].locaID),
                            Not(HasSubstr("UNKNOWN")));
            }
        }
    // The table above lists 2 + 4 + 1 + 3 + 6 + 3 = 19 species, so an entry added to the catalogue
    // but not to the table fails here.
    EXPECT_EQ(factory->animalTypeInfos.size(), 19U);
    EXPECT_EQ(looks, 28);
    EXPECT_GE(factory->NumFemaleNames(), 40);
    EXPECT_GE(factory->NumMaleNames(), 40);
    EXPECT_EQ(factory->CountCertificates().first, 6);
}

TEST_F(TheCatalogue, EveryFreeSpeciesFindsADiseaseAndANameInANewClinic) {
    const LogCapture noReception;
    for (const AnimalTypeInfo& info : factory->animalTypeInfos) {
        if (!info.free)
            continue;
        // Disease and name are drawn, so several patients per species are made to meet more than
        // one outcome.
        for (int draw = 0; draw < 6; ++draw) {
            AnimalData* patient = factory->GenerateAnimal(info.certificate);
            ASSERT_TRUE(patient) << NameOf(info.certificate);
            // A new clinic has no box, so a disease that needs a stay must not be drawn.
            EXPECT_FALSE(Diseases::GetDisease(patient->disease())->inpatient);
            EXPECT_FALSE(patient->animalName().starts_with("UNKNOWN")) << patient->animalName();
        }
    }
    // Six free species with six patients each; every one of them was counted.
    EXPECT_EQ(factory->GetTotalAnimalCount(AnimalCertificate::all), 36);
}

TEST_F(TheCatalogue, ShowsASkinSymptomOnTheCoatAndAThingOnTheBody) {
    // A graze on the back until it is cleaned, then a plaster.
    AnimalSaveData record{.certificate = AnimalCertificate::cat, .disease = DiseaseID::H_wound_back};
    AnimalData* patient = factory->GenerateAnimal(AnimalCertificate::cat, 0, &record);
    ASSERT_TRUE(patient);
    // The plaster belongs to the patient from the start and is only switched on and off, so its
    // active state is read anew at each call.
    const auto plastered = [&] {
        const auto plaster = std::ranges::find_if(patient->extensions(), [](const Ref<AnimalExtension>& extension) {
            return extension->type() == Symptom::patch_back;
        });
        return (*plaster)->GetObject().IsActiveSelf();
    };
    EXPECT_EQ(patient->mainRenderer->GetMaterial(0).overlay, "texture_wound_back");
    EXPECT_FALSE(plastered());
    // Two finished steps lead from the open graze to the plaster. The overlay on the coat must go
    // in the same course, or both would show at once.
    patient->OnTherapy(false);
    patient->OnTherapy(false);
    EXPECT_EQ(patient->mainRenderer->GetMaterial(0).overlay, "");
    EXPECT_TRUE(plastered());
}

} // namespace
} // namespace vetora
