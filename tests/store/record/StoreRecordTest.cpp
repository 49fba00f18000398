/*
 * Checks how the store's balances and ids become one line of text and are read back from the
 * preferences. The first test formats a record directly; the others place text under a preference
 * key, build a store and look at what it loaded. The balances are static, so they are read without
 * an instance, while the id lists belong to the store instance.
 */
#include "store/record/StoreRecord.h"

#include "store/StoreTest.h"
#include "support/LogCapture.h"

namespace vetora::Store {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view catalogue = R"(
      - id=zebra oldIds=horse
      - id=mule
)";

// Semicolons part the version, the coins, the diamonds, the known ids, a section left empty here,
// and the purchased products. Since an id carries its own bar, an empty list is simply an empty
// section, and a record without ids ends in three semicolons.
TEST(StoreRecord, WritesBalancesAndIdsEachFollowedByABar) {
    EXPECT_EQ((StoreRecord{.coins = 150, .diamonds = 7, .knownIDs = {"a", "b"}, .purchasedProducts = {"x"}}.ToText()),
              "1;150;7;a|b|;;x|");
    EXPECT_EQ((StoreRecord{.coins = 150, .diamonds = 7}.ToText()), "1;150;7;;;");
}

using StoreRecordLoad = StoreTest;

TEST_F(StoreRecordLoad, ReadsWhatItWroteAndCollapsesRepeatedIds) {
    // The second x is dropped. The catalogue names horse as an old id of zebra, so owning horse
    // adds zebra behind it while horse itself stays in the list.
    preferences.SetString("IngameStore", "1;150;7;a|b|;;x|x|horse|");
    IngameStore& store = Start(catalogue);
    EXPECT_EQ(IngameStore::coins, 150);
    EXPECT_EQ(IngameStore::diamonds, 7);
    EXPECT_THAT(store.knownIDs, ElementsAre("a", "b"));
    EXPECT_THAT(store.purchasedProducts, ElementsAre("x", "horse", "zebra"));

    // Five sections are enough to load: the missing sixth leaves the purchased products empty and
    // costs nothing else.
    preferences.SetString("IngameStore", "1;150;7;a|b|;");
    Restart();
    EXPECT_EQ(IngameStore::coins, 150);
    EXPECT_THAT(IngameStore::instance->purchasedProducts, IsEmpty());
}

TEST_F(StoreRecordLoad, AnUnusableRecordLoadsNothingAndDoesNotGrantTheStartBalances) {
    struct Case {
        std::string text;
        std::string warning;
    };
    // An empty text under an existing key is not the same as no key. It counts as an unusable
    // record, so the balances stay 0 instead of becoming 500 and 5.
    for (const Case& example : std::vector<Case>{{"", "IngameStore.Load: data empty"},
                                                 {"1;150;7;a|", "IngameStore.Load: data only has 4 sections!"},
                                                 {"0;150;7;;;", "IngameStore.Load: version is 0"}}) {
        SCOPED_TRACE(example.text);
        LogCapture log;
        preferences.SetString("IngameStore", example.text);
        Build("object store\n  IngameStore startCoinsFree=500 startDiamondsFree=5");
        EXPECT_EQ(IngameStore::coins, 0);
        EXPECT_EQ(IngameStore::diamonds, 0);
        EXPECT_THAT(log.warnings, ElementsAre(example.warning));
        EXPECT_FALSE(preferences.HasKey("IngameStoreDamaged"));
        world.ClearScene();
    }
}

TEST_F(StoreRecordLoad, AMangledNumberKeepsACopyOfTheRecordBeforeItIsOverwritten) {
    // The cases put a letter among the digits, a word for the version, a fraction for the
    // diamonds, and a number too large for 32 bits.
    for (const std::string text : {"1;15o;7;a|;;x|", "one;150;7;;;", "1;150;2.5;;;", "1;99999999999;7;;;"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        preferences.SetString("IngameStore", text);
        Build("object store\n  IngameStore startCoinsFree=500");
        EXPECT_EQ(IngameStore::coins, 0);
        EXPECT_THAT(IngameStore::instance->knownIDs, IsEmpty());
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no whole number")));
        // This saving purchase of 10 coins on a balance of 0 replaces the unreadable text, which
        // must by then lie under the second key.
        IngameStore::AddCoins(10, true);
        EXPECT_EQ(preferences.GetString("IngameStore"), "1;10;0;;;");
        EXPECT_EQ(preferences.GetString("IngameStoreDamaged"), text);
        world.ClearScene();
    }
}

TEST_F(StoreRecordLoad, ANewPlayerGetsTheStartBalancesWithoutAWrite) {
    Build("object store\n  IngameStore startCoinsFree=500 startDiamondsFree=5");
    EXPECT_EQ(IngameStore::coins, 500);
    EXPECT_EQ(IngameStore::diamonds, 5);
    EXPECT_FALSE(preferences.HasKey("IngameStore"));
}

TEST_F(StoreRecordLoad, TheOlderRecordGivesItsCoinsAndOffersItsProducts) {
    LogCapture log;
    preferences.SetString("IngameStoreOld", "250;p1;1;p2");
    Build("object store\n  IngameStore startCoinsFree=500");
    // The old 250 coins win over the 500 to start with. The new record is written during loading,
    // and p1 is announced without being listed in it.
    EXPECT_EQ(IngameStore::coins, 250);
    EXPECT_THAT(log.information, testing::Contains("IngameStore: PurchaseProduct: p1"));
    EXPECT_THAT(log.information, testing::Not(testing::Contains("IngameStore: PurchaseProduct: p2")));
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;250;0;;;");
    EXPECT_TRUE(preferences.HasKey("IngameStoreOld"));
}

} // namespace
} // namespace vetora::Store
