/*
 * Checks how DecoManager counts owned pieces, loads and saves that stock, forms and reads names,
 * and decides whether a slot has something to offer. Each test starts with a stock taken from what
 * the scene shows. The loading tests hand a stock as XML to SetSaveData() and then ask the static
 * getters, which answer for the same instance.
 */
#include "engine/base/XmlRecord.h"
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class DecoManagerTest : public ClinicScene {
protected:
    // The base class has built the clinic and `catalogue` is bound before this body runs, so
    // Init() finds the finished scene.
    DecoManagerTest() { catalogue.Init(); }

    // Version 1 is a current record; 0 makes it an old one whose kinds are still to be translated.
    static std::string Stock(std::vector<DecoSaveData> stock, int version = 1) {
        return ToXml(DecoManagerSaveData{version, std::move(stock)});
    }

    DecoManager& catalogue = *DecoManager::instance;
};

TEST_F(DecoManagerTest, CountsWhatTheSceneShowsBeforeAnySave) {
    // The Carpet slot shows carpet_00, which counts as one owned and one in use. Variation 1 is in
    // the catalogue, but no slot shows it.
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 0), 1);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 0);
    EXPECT_EQ(DecoManager::GetInUse(DecoType::carpet, 0), 1);
    EXPECT_EQ(DecoManager::GetNumContainers(DecoType::carpet), 1);
    EXPECT_EQ(DecoManager::GetNumContainers(DecoType::pond), 0);
    EXPECT_EQ(catalogue.GetVariation(DecoType::carpet, 1)->storeID, "carpet_01");
    // Bought before any save: the reception, the x-ray room and one box.
    EXPECT_EQ(catalogue.freeRooms[IndexOf(RoomType::box)], 0);
    // The catalogue of this scene does not list paintings, yet they can be stocked, and amounts
    // add up: 3 + 2 = 5.
    DecoManager::AddToStock(DecoType::painting, 4, 3);
    DecoManager::AddToStock(DecoType::painting, 4, 2);
    EXPECT_EQ(DecoManager::GetStock(DecoType::painting, 4), 5);
}

TEST_F(DecoManagerTest, ALoadedStockIsRaisedToTheSceneAndToWhatTheSlotsShow) {
    // The record claims 0 of carpet 0, but a slot shows one, so the count rises to 1. Carpet 1
    // keeps its 4: what is shown sets a lower bound, not the value.
    catalogue.SetSaveData(Stock({{DecoType::carpet, 0, 0}, {DecoType::carpet, 1, 4}}), 2);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 0), 1);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 4);
    // A new game leaves the stock as it was.
    catalogue.SetSaveData("", 2);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 1), 4);
}

TEST_F(DecoManagerTest, AnOldStockIsTranslatedWithoutTheSceneButOwnsWhatTheSlotsShow) {
    // With the offset 10, doormat 2 becomes rugentrance 12. A variation of -1 is not shifted and
    // stays -1.
    catalogue.decoCompatibilityMapping = {{DecoType::doormat, DecoType::rugentrance, 10}};
    catalogue.OnDecoContainerFilled();
    // The pond comes with a count of 0 and gets no entry, which the number of entries below relies
    // on.
    catalogue.SetSaveData(Stock({{DecoType::doormat, 2, 1}, {DecoType::doormat, -1, 2}, {DecoType::pond, 0, 0}}, 0), 2);
    EXPECT_EQ(DecoManager::GetStock(DecoType::rugentrance, 12), 1);
    EXPECT_EQ(DecoManager::GetStock(DecoType::rugentrance, -1), 2);
    EXPECT_EQ(DecoManager::GetStock(DecoType::pond, 0), 0);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 0), 1);
    // Two translated entries and one for each kind that a slot shows: three rooms and the carpet.
    EXPECT_EQ(catalogue.savedata.stock.size(), 6U);
}

TEST_F(DecoManagerTest, AnUnreadableStockStaysAsItWas) {
    const LogCapture log;
    // The stock element is never closed, so the text is not valid XML. That costs one warning,
    // while the stock counted by Init() stays.
    catalogue.SetSaveData("<DecoManagerSaveData><stock>", 2);
    EXPECT_EQ(log.warnings.size(), 1U);
    EXPECT_EQ(DecoManager::GetStock(DecoType::carpet, 0), 1);
    EXPECT_NE(catalogue.GetSaveData().find("<version>1</version>"), std::string::npos);
}

TEST_F(DecoManagerTest, NamesTemplatesAndReadsStoreIds) {
    // Variation and level take two digits. A level of 0 is left out, and a negative variation has
    // its sign in front of the two digits.
    EXPECT_EQ(DecoManager::GetName(DecoType::furnitureBox, 1, 2), "furnitureBox_01_02");
    EXPECT_EQ(DecoManager::GetName(DecoType::carpet, 3, 0), "carpet_03");
    EXPECT_EQ(DecoManager::GetName(DecoType::carpet, -1, 12), "carpet_-01_12");
    DecoType type{};
    int variation = -1;
    EXPECT_TRUE(DecoManager::ConvertID("carpet_03", type, variation));
    EXPECT_EQ(type, DecoType::carpet);
    EXPECT_EQ(variation, 3);
    // A failed read must reset both outputs, which still hold carpet and 3 when the loop begins.
    // `carpet` has no number, `carpet_up` has a word in its place, and `sofa` is not a known kind.
    for (const char* id : {"carpet", "sofa_01", "carpet_up", ""}) {
        EXPECT_FALSE(DecoManager::ConvertID(id, type, variation)) << id;
        EXPECT_EQ(type, DecoType::undef);
        EXPECT_EQ(variation, 0);
    }
}

TEST_F(DecoManagerTest, OffersUpgradesUpToTheLastLevel) {
    // The present level picks the entry of upgradeIds. The list has one entry, for level 0, so
    // level 1 is the last, and asking there gives an empty id and a note in the log.
    EXPECT_EQ(catalogue.GetUpgradeID(DecoType::carpet, 0), "carpet_up");
    const LogCapture log;
    EXPECT_EQ(catalogue.GetUpgradeID(DecoType::carpet, 1), "");
    EXPECT_THAT(log.information, ElementsAre("DecoManager.GetUpgradeID(): carpet level 1 cannot be upgraded!"));
    EXPECT_TRUE(catalogue.OptionsAvailable(&carpet()));
    catalogue.decos[0].upgradeIds.clear();
    // Both carpets exist at level 0; with one, the slot offers nothing.
    EXPECT_TRUE(catalogue.OptionsAvailable(&carpet()));
    catalogue.decos[0].variations.pop_back();
    EXPECT_FALSE(catalogue.OptionsAvailable(&carpet()));
}

} // namespace
} // namespace vetora
