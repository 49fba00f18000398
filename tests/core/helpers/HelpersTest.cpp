/*
 * Tests the hired helpers: paying for them, using up their actions, freeing the personal helper
 * and saving the record. The fixture builds Helpers with its prices in a scene, fills the static
 * diamond account and records every status change that Helpers announces. Tests usually load a
 * record first, then act, and compare the actions left, the diamonds and the list of changes.
 */
#include "core/helpers/Helpers.h"

#include "app/Components.h"
#include "core/balancing/Balancing.h"
#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <tuple>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Helpers at the default prices and counts, and a player with 12 diamonds. Patient 7 has the personal helper.
class HelpersTest : public SceneTest {
protected:
    HelpersTest() {
        RegisterCoreComponents(registry);
        Build(R"(
            object clinic
              Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1 statusByCondition=1
              Helpers id=helper
        )");
        helpers = Helpers::instance.Get();
        Store::IngameStore::diamonds = 12;
        Helpers::OnStatusChange.Join(&listener,
                                     [this](HelperType type, bool hired) { changes.emplace_back(type, hired); });
    }

    // The account is static and would otherwise carry its diamonds into the next test.
    ~HelpersTest() override { Store::IngameStore::diamonds = 0; }

    void Load(const std::string& record) { helpers->SetSaveData(record, 2); }

    Helpers* helpers = nullptr;
    Trackable listener;
    // Holds the announcements in the order they came, with true for hired and false for ended.
    // Loading a record adds none, which lets the tests compare the whole list after a Load.
    std::vector<std::tuple<HelperType, bool>> changes;
};

// The position in leftActions is the helper type: the 3 at index 1 belongs to food. Hiring sets
// the count to 20 rather than 23, and 5 of the 12 diamonds are paid.
TEST_F(HelpersTest, AHireReplacesWhatWasLeftAndCostsTheFullPrice) {
    Load("<HelpersSaveData><leftActions><int>0</int><int>3</int><int>0</int><int>0</int><int>0</int></leftActions>"
         "<helperAnimal>-1</helperAnimal></HelpersSaveData>");
    EXPECT_TRUE(helpers->HireHelper(HelperType::food, -1));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::food), 20);
    EXPECT_EQ(Store::IngameStore::diamonds, 7);
    // The personal helper is tied to a patient, so here the second argument matters; the food
    // helper is hired with -1 for no patient.
    EXPECT_TRUE(helpers->HireHelper(HelperType::box, 7));
    EXPECT_EQ(helpers->helperAnimalID(), 7);
    EXPECT_EQ(Store::IngameStore::diamonds, 2);
    EXPECT_THAT(changes, ElementsAre(std::tuple(HelperType::food, true), std::tuple(HelperType::box, true)));

    // Too few diamonds, a type that is no helper: nothing is paid and nothing changes.
    EXPECT_FALSE(helpers->HireHelper(HelperType::water, -1));
    EXPECT_FALSE(helpers->HireHelper(HelperType::undef, -1));
    EXPECT_FALSE(helpers->IsHelperActive(HelperType::water));
    EXPECT_EQ(Store::IngameStore::diamonds, 2);
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(HelpersTest, AFreeHelperCannotBeHiredBecauseTheStoreRefusesAChangeOfNothing) {
    // This second Balancing replaces the fixture's prices, so cleaning now costs 0.
    Build("object cheap\n  Balancing statusByCareCount=1 statusByComfortLevel=1 statusByFoodQuality=1 "
          "statusByCondition=1 diamondsHelperClean=0");
    EXPECT_EQ(Helpers::GetPrice(HelperType::clean), std::pair(0, Store::CurrencyType::diamonds));
    EXPECT_FALSE(helpers->HireHelper(HelperType::clean, -1));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::clean), 0);
    EXPECT_EQ(Helpers::GetPrice(HelperType::COUNT), std::pair(0, Store::CurrencyType::undef));
}

// Loads one food action, a negative count for clean and patient 7 as the one with the personal
// helper.
TEST_F(HelpersTest, EachActionUsesOneUntilNoneIsLeftButThePersonalHelperNeedsNone) {
    Load("<HelpersSaveData><leftActions><int>0</int><int>1</int><int>0</int><int>-2147483648</int><int>0</int>"
         "</leftActions><helperAnimal>7</helperAnimal></HelpersSaveData>");
    EXPECT_FALSE(helpers->GetHelperAction(HelperType::clean, 3)) << "a stored debt is none left";
    // The count reads as 0 and the refused action does not lower it, which matters for a stored
    // value that is already the smallest int.
    EXPECT_EQ(helpers->GetLeftActions(HelperType::clean), 0);
    EXPECT_TRUE(helpers->GetHelperAction(HelperType::food, 3));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::food), 0);
    EXPECT_FALSE(helpers->GetHelperAction(HelperType::food, 3));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::food), 0);
    // The end is announced once, when the last action is used. The refused call after it adds
    // nothing.
    EXPECT_THAT(changes, ElementsAre(std::tuple(HelperType::food, false)));

    // Patient 7 is served although no water action is left, and the counts stay untouched.
    EXPECT_TRUE(helpers->GetHelperAction(HelperType::water, 7));
    EXPECT_TRUE(helpers->GetHelperAction(HelperType::food, 7));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::water), 0);
    EXPECT_FALSE(helpers->GetHelperAction(HelperType::box, 3));

    EXPECT_TRUE(helpers->IsHelperActiveOnAnimalAction(HelperType::box, 7));
    EXPECT_FALSE(helpers->IsHelperActiveOnAnimalAction(HelperType::box, 3));
    // Asks whether the personal helper is busy with anyone, while the two calls above ask about
    // one patient.
    EXPECT_TRUE(helpers->IsHelperActive(HelperType::box));
}

TEST_F(HelpersTest, OnlyTheDischargeOfItsOwnPatientFreesThePersonalHelper) {
    Load("<HelpersSaveData><helperAnimal>7</helperAnimal></HelpersSaveData>");
    helpers->OnAnimalDischarged(3);
    EXPECT_EQ(helpers->helperAnimalID(), 7);
    EXPECT_TRUE(changes.empty());
    helpers->OnAnimalDischarged(7);
    EXPECT_EQ(helpers->helperAnimalID(), -1);
    EXPECT_THAT(changes, ElementsAre(std::tuple(HelperType::box, false)));
}

// Three stored counts are enough: the types behind them start at 0.
TEST_F(HelpersTest, TheRecordSurvivesASaveAndAShortOneIsFilledUp) {
    Load("<HelpersSaveData><leftActions><int>0</int><int>4</int><int>9</int></leftActions>"
         "<helperAnimal>2</helperAnimal></HelpersSaveData>");
    EXPECT_EQ(helpers->GetLeftActions(HelperType::water), 9);
    EXPECT_EQ(helpers->GetLeftActions(HelperType::clean), 0);
    EXPECT_EQ(helpers->GetLeftActions(HelperType::box), 0);
    const std::string saved = helpers->GetSaveData();
    // Clears the state in between, so the 4 and the 2 found after loading can only come from the
    // saved text.
    helpers->SetSaveData("", 2);
    EXPECT_EQ(helpers->helperAnimalID(), -1);
    Load(saved);
    EXPECT_EQ(helpers->GetLeftActions(HelperType::food), 4);
    EXPECT_EQ(helpers->helperAnimalID(), 2);

    LogCapture log;
    // A record that cannot be read gives a warning and leaves no helper hired; the 4 food actions
    // loaded before are not kept.
    Load("<HelpersSaveData><helperAnimal>x</helperAnimal>");
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Helpers.SetSaveData(): exception: ")));
    EXPECT_EQ(helpers->GetLeftActions(HelperType::food), 0);
    EXPECT_EQ(helpers->helperAnimalID(), -1);
}

} // namespace
} // namespace vetora
