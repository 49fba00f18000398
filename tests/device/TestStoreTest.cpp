/*
 * Plays purchases through a store that needs no real shop. Initialize and InitiatePurchase take
 * requests, the dialog or a call of Answer decides them, and the store's own Step tells the
 * listener. The fixture's Step is another matter: it moves the scene, in which the dialog appears
 * and goes. Diary keeps the answers as short notes, and receipts live in a file, so that a later
 * store can find them.
 */
#include "device/desktop/TestStore.h"

#include "device/Files.h"
#include "engine/base/Files.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiTest.h"

namespace vetora::device {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every answer, in a few words.
class Diary final : public Billing::Listener {
public:
    std::vector<std::string> notes;
    std::vector<Billing::Product> products;
    std::string receipt;

    void OnInitialized(const std::vector<Billing::Product>& offered) override {
        products = offered;
        notes.emplace_back("initialized");
    }
    void OnInitializeFailed(Billing::InitializationFailureReason reason) override {
        notes.push_back("not initialized: " + NameOf(reason));
    }
    void ProcessPurchase(const Billing::Product& product) override {
        receipt = product.receipt;
        notes.push_back("bought " + product.definition.id);
    }
    void OnPurchaseFailed(const Billing::Product& product, Billing::PurchaseFailureReason reason) override {
        notes.push_back("not bought " + product.definition.id + ": " + NameOf(reason));
    }
};

class TestStoreTest : public UiTest {
protected:
    TestStoreTest() {
        // Three cases are laid out here: coins has a price and a title in the dialog, zebra a
        // price but no title, and unicorn, which the tests ask for, has neither. A doubled dollar
        // sign stands for a single one, so the price reads $0.99.
        AddContent(R"(
            table device/test_store
              - coins_sku price="$$0.99" value=0.99 currency=USD
              - zebra_sku price="$$2.99" value=2.99 currency=USD
            object device/test_purchase
              Canvas
              object Titles
                object coins_sku active=false
                  Text text="A heap of coins"
              object Product
                Rect top size=600,60
                Text
              object Buy
                Rect bottomRight
                Button
              object Cancel
                Rect bottomLeft
                Button
        )");
    }

    /// A store that has answered its start.
    TestStore& Open() {
        // Replaces any store that is already open. Folder and files stay, so a second call acts as
        // the next run of the game, and references to the earlier store are dead.
        store.emplace(files);
        store->Initialize({{"coins", "coins_sku", Billing::ProductType::consumable},
                           {"zebra", "zebra_sku", Billing::ProductType::nonConsumable},
                           {"unicorn", "unicorn_sku", Billing::ProductType::nonConsumable}},
                          diary);
        store->Step();
        return *store;
    }

    // Takes the notes away, so that each check sees just what came since the last one.
    std::vector<std::string> Notes() { return std::exchange(diary.notes, {}); }

    TempFolder folder;
    Files files{folder.Path()};
    Diary diary;
    // Declared last and so destroyed first, while the files and the diary it was given still
    // exist.
    std::optional<TestStore> store;
};

TEST_F(TestStoreTest, OffersWhatHasAnAuthoredPriceInALaterFrame) {
    store.emplace(files);
    store->Initialize({{"coins", "coins_sku", Billing::ProductType::consumable},
                       {"unicorn", "unicorn_sku", Billing::ProductType::nonConsumable}},
                      diary);
    EXPECT_THAT(diary.notes, IsEmpty());
    store->Step();
    EXPECT_THAT(Notes(), ElementsAre("initialized"));
    ASSERT_EQ(diary.products.size(), 2U);
    EXPECT_EQ(diary.products[0].localizedPriceString, "$0.99");
    EXPECT_EQ(diary.products[0].localizedPrice, Decimal::Parse("0.99"));
    EXPECT_EQ(diary.products[0].isoCurrencyCode, "USD");
    EXPECT_TRUE(diary.products[0].availableToPurchase);
    // A product without a price is still reported, in its place in the list, but cannot be bought.
    EXPECT_FALSE(diary.products[1].availableToPurchase);

    store->InitiatePurchase("unicorn");
    // No product of this id was declared. It gets the same refusal as the unpriced unicorn, and
    // likewise not before the step.
    store->InitiatePurchase("dragon");
    store->Step();
    EXPECT_THAT(Notes(),
                ElementsAre("not bought unicorn: productUnavailable", "not bought dragon: productUnavailable"));
}

TEST_F(TestStoreTest, AsksInItsDialogAndAnswersOnceAButtonIsPressed) {
    TestStore& testStore = Open();
    Notes();
    testStore.InitiatePurchase("coins");
    // One purchase can be open at a time. This one is turned down, and the dialog goes on asking
    // about coins.
    testStore.InitiatePurchase("zebra");
    Step();
    EXPECT_EQ(At("Product").Require<Text>().GetText(), "$0.99");
    EXPECT_TRUE(At("Titles/coins_sku").IsActive());
    testStore.Step();
    EXPECT_THAT(Notes(), ElementsAre("not bought zebra: existingPurchasePending"));

    finger.Tap(At("Cancel"));
    testStore.Step();
    EXPECT_THAT(Notes(), ElementsAre("not bought coins: userCancelled"));
    Step();
    // The tap has decided the purchase, and the scene's next step removes the dialog.
    EXPECT_FALSE(world.Find("Product"));

    // A product that the dialog has no name for is shown by its store id.
    testStore.InitiatePurchase("zebra");
    Step();
    EXPECT_EQ(At("Product").Require<Text>().GetText(), "zebra_sku   $2.99");
    finger.Tap(At("Cancel"));
    testStore.Step();
    Notes();
    Step();

    testStore.InitiatePurchase("coins");
    Step();
    finger.Tap(At("Buy"));
    // The tap by itself reaches no listener; the answer waits for the store's step.
    EXPECT_THAT(diary.notes, IsEmpty());
    testStore.Step();
    EXPECT_THAT(Notes(), ElementsAre("bought coins"));
    EXPECT_THAT(diary.receipt, testing::HasSubstr("coins_sku"));
    EXPECT_EQ(testStore.PendingPurchase(), nullptr);
}

TEST_F(TestStoreTest, KeepsTheReceiptsOfNonConsumablesAcrossRuns) {
    TestStore& first = Open();
    for (const char* id : {"coins", "zebra"}) {
        first.InitiatePurchase(id);
        // Does the work of the Buy button without a dialog. It also closes the purchase, so zebra
        // can follow before any step, and one step then delivers both answers.
        first.Answer(true);
    }
    first.Step();
    EXPECT_THAT(Notes(), ElementsAre("initialized", "bought coins", "bought zebra"));
    first.InitiatePurchase("zebra");
    first.Step();
    EXPECT_THAT(Notes(), ElementsAre("not bought zebra: duplicateTransaction"));
    // Coins are consumable and may be bought again, so they leave no receipt. Zebra is kept, which
    // is why buying it again is a duplicate.
    EXPECT_EQ(files.Read(TestStore::receiptsFile), "zebra_sku\n");

    // From here on "first" refers to a store that no longer exists. The new one learns of zebra
    // from the file alone.
    Open();
    EXPECT_FALSE(diary.products[0].hasReceipt);
    EXPECT_TRUE(diary.products[1].hasReceipt);
    EXPECT_FALSE(diary.products[1].receipt.empty());
}

TEST_F(TestStoreTest, AForgottenListenerHearsNothingMore) {
    TestStore& testStore = Open();
    Notes();
    testStore.InitiatePurchase("coins");
    testStore.Answer(true);
    // The purchase is decided but not yet delivered; forgetting the listener must drop that
    // waiting answer too.
    testStore.Forget(diary);
    testStore.Step();
    EXPECT_THAT(diary.notes, IsEmpty());
}

TEST_F(TestStoreTest, WithoutPricesItStillInitialisesAndOffersNothing) {
    LogCapture log;
    // While this empty set of resources lives, the fixture's price table is not found. The start
    // must still succeed, with a warning and nothing for sale.
    Resources bare;
    Open();
    EXPECT_THAT(Notes(), ElementsAre("initialized"));
    EXPECT_FALSE(diary.products[0].availableToPurchase);
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("device/test_store")));
}

} // namespace
} // namespace vetora::device
