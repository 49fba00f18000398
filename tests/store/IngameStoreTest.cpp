/*
 * Checks the in-game store: purchases with coins and diamonds, purchases through the device's
 * store, what a load hands out again, and what the shop shows as available. Each test calls Start
 * with a catalogue and then reads the events list, where balance changes, purchases and the busy
 * state appear in the order they were announced. Purchases for money take two steps, OnBuy and a
 * later answer from the billing fake, and the store stays busy in between. The saved string is
 * compared directly, so its layout is part of what is checked.
 */
#include "store/IngameStore.h"

#include "store/StoreTest.h"
#include "support/LogCapture.h"

#include <limits>

namespace vetora::Store {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Three of the items have a sku and are sold for money: pack, starter and zebra. The others have
// prices in coins, and the certificate in diamonds too. The two bundles cover both ways of paying,
// and zebra has an older id that a device may still report.
constexpr std::string_view catalogue = R"(
      - id=certificate priceCoins=500 priceDiamonds=10 onetimePurchasable=true
      - id=sofa priceCoins=300
      - id=gift_box priceCoins=50 type=bundle
        contents
          items
            - id=treat amount=3
            - id=ball amount=1
      - id=pack consumable=true
        sku skuGoogle=pack_sku
        contents coins=100
      - id=starter type=bundle consumable=true
        sku skuGoogle=starter_sku
        contents coins=100 diamonds=5
          items
            - id=food amount=5
            - id=lamp amount=1
      - id=zebra oldIds=horse
        sku skuGoogle=zebra_sku
)";

using StoreBuying = StoreTest;

// 600 coins less 500 leave 100, and the diamonds stay as they are because the other price is not
// touched. The new balance is saved before the purchase is announced.
TEST_F(StoreBuying, PaysInOneCurrencyAndOnlyWithinTheBalance) {
    Start(catalogue, std::pair{600, 20});
    EXPECT_TRUE(IngameStore::OnBuy("certificate", CurrencyType::coins, false));
    EXPECT_EQ(IngameStore::coins, 100);
    EXPECT_EQ(IngameStore::diamonds, 20);
    EXPECT_THAT(events,
                ElementsAre("balance 100 20 saved", "buy certificate x1 paid coins", "late certificate x1 paid coins"));
    EXPECT_THAT(analytics.sent,
                ElementsAre(Pair("buy_ingame", ElementsAre(Pair("item", "certificate"), Pair("currency", "coins")))));
    // The second and third fields hold the coins and the diamonds, the fourth the ids the player
    // has seen and the sixth the purchased products.
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;100;20;;;");

    events.clear();
    // The sofa costs 300 with 100 left, has no price in diamonds, and cannot be bought without a
    // currency. A refusal raises no event.
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::coins, false));
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::diamonds, false));
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::undef, false));
    EXPECT_THAT(events, IsEmpty());
    // Twice 10 diamonds use up the 20 exactly, so a price equal to the balance is accepted. The
    // one-time mark does not stop OnBuy; it shows in GetItemAvailability.
    EXPECT_TRUE(IngameStore::OnBuy("certificate", CurrencyType::diamonds, false));
    EXPECT_TRUE(IngameStore::OnBuy("certificate", CurrencyType::diamonds, false));
    EXPECT_EQ(IngameStore::diamonds, 0);
    EXPECT_TRUE(IngameStore::AddCoins(200, false));
    EXPECT_TRUE(IngameStore::OnBuy("sofa", CurrencyType::coins, false));
    EXPECT_EQ(IngameStore::coins, 0);
}

// The third argument makes the purchase a gift. The sofa's 300 exceed the 200 coins, yet it is
// granted, and no balance event appears. An item without a price in the given currency is still
// refused.
TEST_F(StoreBuying, AGiftNeedsNoBalanceButMustBeSoldForThatCurrency) {
    Start(catalogue, std::pair{200, 0});
    EXPECT_TRUE(IngameStore::OnBuy("sofa", CurrencyType::coins, true));
    EXPECT_EQ(IngameStore::coins, 200);
    EXPECT_THAT(events, ElementsAre("buy sofa x1 paid coins", "late sofa x1 paid coins"));
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::diamonds, true));
    EXPECT_FALSE(IngameStore::OnBuy("pack", CurrencyType::coins, true));
}

// The bundle's late event comes before its contents are announced. A bundle bought for money
// differs: there the late events wait until the bundle and its contents have been announced.
TEST_F(StoreBuying, AnInGameBundleAnnouncesItselfBeforeItsThings) {
    Start(catalogue, std::pair{50, 0});
    EXPECT_TRUE(IngameStore::OnBuy("gift_box", CurrencyType::coins, false));
    EXPECT_THAT(events, ElementsAre("balance 0 0 saved", "buy gift_box x1 paid coins", "late gift_box x1 paid coins",
                                    "buy treat x3", "buy ball x1", "late treat x3", "late ball x1"));
}

TEST_F(StoreBuying, BalancesRefuseOverdraftsAndNeverWrapRound) {
    Start(catalogue, std::pair{100, 3});
    std::vector<int> added;
    const Trackable listening;
    IngameStore::OnCoinsAdded.Join(&listening, [&](int value) { added.push_back(value); });
    // 3 less 5 would be negative, so the whole change is refused rather than cut off at zero. A
    // change of 0 is refused as well.
    EXPECT_FALSE(IngameStore::AddDiamonds(-5, true));
    EXPECT_FALSE(IngameStore::AddCoins(0, true));
    EXPECT_FALSE(IngameStore::AddCoins(std::numeric_limits<int>::min(), true));
    EXPECT_THAT(events, IsEmpty());

    // 100 plus the largest int would overflow, so the balance stops at the largest int.
    EXPECT_TRUE(IngameStore::AddCoins(std::numeric_limits<int>::max(), false));
    EXPECT_EQ(IngameStore::coins, std::numeric_limits<int>::max());
    EXPECT_TRUE(IngameStore::AddDiamonds(-3, false));
    EXPECT_EQ(IngameStore::diamonds, 0);
    // Listeners hear the amount asked for, not the smaller amount that fitted. The refused calls
    // and the diamonds are not reported here.
    EXPECT_THAT(added, ElementsAre(std::numeric_limits<int>::max()));
    EXPECT_THAT(events, ElementsAre(fmt::format("balance {} 3", std::numeric_limits<int>::max()),
                                    fmt::format("balance {} 0", std::numeric_limits<int>::max())));
    // The second argument was false in both successful calls, so the stored record keeps the old
    // 100 and 3 and the events lack "saved".
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;100;3;;;") << "nothing asked to save";
}

TEST_F(StoreBuying, RefusalsAreLoggedAndChangeNothing) {
    LogCapture log;
    Start(catalogue);
    EXPECT_FALSE(IngameStore::OnBuy("unicorn", CurrencyType::coins, false));
    // The refusal must also leave the store free: had it set busy, no answer would come to release
    // it.
    EXPECT_FALSE(IngameStore::OnBuy("pack", CurrencyType::money, false)) << "the device's store has not answered";
    EXPECT_FALSE(IngameStore::busy);
    EXPECT_THAT(billing->purchases, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("IngameStore: item \"unicorn\" not found!",
                                        "IngameStore: the device's store is not ready, cannot buy pack"));

    billing->AnswerProducts();
    // The item is found by its sku too, and the purchase goes to the device's store under the
    // item's own id.
    EXPECT_TRUE(IngameStore::OnBuy("pack_sku", CurrencyType::money, false));
    EXPECT_THAT(billing->purchases, ElementsAre("pack"));
    // While a purchase for money is open even a gift is refused. The failure reported below
    // releases the store, and the same call then succeeds.
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::coins, true));
    EXPECT_EQ(log.errors.back(), "IngameStore: still busy on buy!");
    billing->listener->OnPurchaseFailed({.definition = {.id = "pack"}},
                                        device::Billing::PurchaseFailureReason::userCancelled);
    EXPECT_FALSE(IngameStore::busy);
    EXPECT_TRUE(IngameStore::OnBuy("sofa", CurrencyType::coins, true));
    EXPECT_THAT(log.information, testing::Contains("IngameStore.OnPurchaseFailed: pack - userCancelled"));

    // With the scene gone there is no store instance, and with an empty catalogue there is an
    // instance but no items. Both end in a logged refusal.
    world.ClearScene();
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::coins, true));
    Start("");
    EXPECT_FALSE(IngameStore::OnBuy("sofa", CurrencyType::coins, true));
    EXPECT_THAT(log.errors, testing::IsSupersetOf({"IngameStore: no instance!", "IngameStore: no itemDict!"}));
}

using StoreMoney = StoreTest;

// The products are registered in catalogue order: pack, starter, zebra. The consumable mark
// decides the type, so zebra, which lacks it, is non-consumable.
TEST_F(StoreMoney, RegistersOnlyWhatHasASkuAndStartsOnce) {
    LogCapture log;
    Start(catalogue);
    EXPECT_EQ(billing->definitions.size(), 3U);
    EXPECT_EQ(billing->definitions[0].storeSpecificId, "pack_sku");
    EXPECT_EQ(billing->definitions[0].type, device::Billing::ProductType::consumable);
    EXPECT_EQ(billing->definitions[2].type, device::Billing::ProductType::nonConsumable);
    EXPECT_THAT(log.information, testing::Contains("IngameStore: add product: GooglePlay - zebra - zebra_sku False"));
    EXPECT_FALSE(IngameStore::initialized);

    // A second store in the scene removes itself within a frame. The reference turns empty and the
    // number of registered products stays at three.
    const Ref<Object> second(&Build("object second\n  IngameStore"));
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(billing->definitions.size(), 3U);
}

TEST_F(StoreMoney, ABundleCreditsItsMoneyThenAnnouncesItselfAndItsThings) {
    Start(catalogue);
    billing->AnswerProducts("2.99");
    // Drops what the start announced, so the list begins with the purchase.
    events.clear();
    EXPECT_TRUE(IngameStore::OnBuy("starter", CurrencyType::money, false));
    billing->Complete("starter");
    // Coins and diamonds are credited and saved one after the other, before anybody hears of the
    // purchase, so a listener already finds the new balance. The release to idle comes last.
    EXPECT_THAT(events, ElementsAre("busy", "balance 100 0 saved", "balance 100 5 saved", "buy starter x1 paid USD",
                                    "buy food x5", "buy lamp x1", "late starter x1 paid USD", "late food x5",
                                    "late lamp x1", "bundle", "idle"));
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;100;5;;;starter|food|lamp|");
    EXPECT_EQ(IngameStore::GetItem("starter")->price, "$2.99");
}

// The answer names a product the catalogue lacks. Without the release, each later purchase would
// be refused as still busy.
TEST_F(StoreMoney, AnUnknownProductGrantsNothingButReleasesTheStore) {
    LogCapture log;
    Start(catalogue);
    billing->AnswerProducts();
    IngameStore::OnBuy("pack", CurrencyType::money, false);
    events.clear();
    billing->Complete("retired");
    EXPECT_THAT(events, ElementsAre("idle"));
}

// The saved record already lists pack_sku, so pack gets its price but is not granted again. Zebra
// is new and is granted. Horse is an old id of zebra, which is owned by then, so it adds nothing.
// Mule is not purchased.
TEST_F(StoreMoney, TheProductListGrantsReceiptsOnceAndCopiesPrices) {
    preferences.SetString("IngameStore", "1;0;0;;;pack_sku|");
    Start(catalogue);
    std::vector<SkuDetails> products{
        {.id = "pack_sku", .price = "1 €", .currency = "EUR", .priceValue = 1, .state = IapState::purchased},
        {.id = "zebra", .price = "2 €", .currency = "EUR", .priceValue = 2, .state = IapState::purchased},
        {.id = "horse", .state = IapState::purchased},
        {.id = "mule", .state = IapState::available}};
    IngameStore::instance->OnQueryInventorySucceededEvent(products);
    EXPECT_THAT(events, ElementsAre("buy zebra x1", "late zebra x1"));
    EXPECT_EQ(IngameStore::GetItem("pack")->price, "1 €");
    EXPECT_EQ(IngameStore::GetItem("zebra")->firstCurrencyType(), CurrencyType::money);
    // A grant is remembered under the id that the product list used, which is why the sku stands
    // here beside a plain item id.
    EXPECT_THAT(IngameStore::instance->purchasedProducts, ElementsAre("pack_sku", "zebra"));
    EXPECT_TRUE(IngameStore::inventoryQueried);
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;0;0;;;pack_sku|zebra|");

    billing->AnswerProducts("1.99", {"zebra"});
    EXPECT_TRUE(IngameStore::initialized);
}

// The item granted is zebra, while the id remembered is horse, the one the device reported.
TEST_F(StoreMoney, AnOldIdOnTheDeviceGrantsItsSuccessor) {
    Start(catalogue);
    IngameStore::instance->OnQueryInventorySucceededEvent({{.id = "horse", .state = IapState::purchased}});
    EXPECT_THAT(events, ElementsAre("buy zebra x1", "late zebra x1"));
    EXPECT_THAT(IngameStore::instance->purchasedProducts, ElementsAre("horse"));
}

TEST_F(StoreMoney, WithoutADevicesStoreItStartsBySelfAfterTwoSeconds) {
    // Must come before Start, so that the store finds no device's store when it starts.
    billing.reset();
    Start(catalogue);
    Run(1.9F);
    EXPECT_FALSE(IngameStore::initialized);
    Run(0.2F);
    EXPECT_TRUE(IngameStore::initialized);
    EXPECT_TRUE(IngameStore::inventoryQueried);
    LogCapture log;
    // Being initialised does not make purchases for money possible; they are still refused.
    EXPECT_FALSE(IngameStore::OnBuy("pack", CurrencyType::money, false));
}

// Code that waits for the store can go on after a failure. Whether the product list arrived is
// told by inventoryQueried, which stays false.
TEST_F(StoreMoney, AFailedStartStillCountsAsInitialised) {
    LogCapture log;
    Start(catalogue);
    billing->listener->OnInitializeFailed(device::Billing::InitializationFailureReason::appNotKnown);
    EXPECT_TRUE(IngameStore::initialized);
    EXPECT_FALSE(IngameStore::inventoryQueried);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Is your App correctly uploaded")));
}

// With no purchase open the store turns busy and idle within the call. With one open the restore
// is skipped, so it cannot end a busy state that belongs to the purchase.
TEST_F(StoreMoney, ARestoreOnlyBlinksTheBusyState) {
    Start(catalogue);
    IngameStore::Restore();
    EXPECT_THAT(events, ElementsAre("busy", "idle"));
    billing->AnswerProducts();
    IngameStore::OnBuy("pack", CurrencyType::money, false);
    LogCapture log;
    IngameStore::Restore();
    EXPECT_THAT(log.errors, ElementsAre("IngameStore: still busy, skipped Restore()"));
}

using StoreLoads = StoreTest;

// Of the three saved ids pack is consumable and is left out. The starter, bought during a game,
// does not come back either, nor do its contents. Horse is handed out under its own id although
// the catalogue knows it as an old id of zebra.
TEST_F(StoreLoads, HandOutAgainOnlyWhatIsOwnedForGood) {
    preferences.SetString("IngameStore", "1;0;0;;;zebra|horse|pack|");
    Start(catalogue);
    billing->AnswerProducts();
    Game::isPlaying = true;
    IngameStore::OnBuy("starter", CurrencyType::money, false);
    billing->Complete("starter");
    events.clear();

    // Their owners hear that they had them before.
    std::vector<bool> again;
    IngameStore::OnPurchase.Join(nullptr,
                                 [&](const Store::PurchaseData&) { again.push_back(IngameStore::regranting); });
    IngameStore::RePurchaseItems();
    // A second call hands out the same items again, as each load needs them anew.
    IngameStore::RePurchaseItems();
    EXPECT_THAT(events, ElementsAre("buy zebra x1", "buy horse x1", "late zebra x1", "late horse x1", "buy zebra x1",
                                    "buy horse x1", "late zebra x1", "late horse x1"));
    EXPECT_THAT(again, ElementsAre(true, true, true, true));
    // The flag holds during the hand-out alone. Left set, it would make the next real purchase
    // look like an old one.
    EXPECT_FALSE(IngameStore::regranting);
}

TEST_F(StoreLoads, DeliverWhatWasBoughtWithoutAGameExactlyOnce) {
    Start(catalogue);
    billing->AnswerProducts();
    IngameStore::OnBuy("starter", CurrencyType::money, false);
    billing->Complete("starter");
    // No game is being played yet, so this call must leave the purchase waiting instead of using
    // it up.
    IngameStore::RePurchaseItems();
    Restart();
    billing->AnswerProducts();
    // The money was credited at the purchase and survives the restart. The later delivery brings
    // the things without crediting it a second time.
    EXPECT_EQ(IngameStore::diamonds, 5);

    // The contents came with the same restored flag as any re-grant, and still arrive once, with their amounts.
    Game::isPlaying = true;
    std::vector<bool> again;
    IngameStore::OnPurchase.Join(nullptr,
                                 [&](const Store::PurchaseData&) { again.push_back(IngameStore::regranting); });
    IngameStore::RePurchaseItems();
    EXPECT_THAT(events, ElementsAre("buy starter x1", "buy food x5", "buy lamp x1", "late starter x1", "late food x5",
                                    "late lamp x1"));
    // What was never delivered is new to its owners.
    EXPECT_THAT(again, ElementsAre(false, false, false));
    events.clear();
    // A restart must not find the delivery again, so its record has to be gone from the
    // preferences too.
    Restart();
    IngameStore::RePurchaseItems();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(preferences.HasKey("IngameStoreUndelivered"));
}

using StoreAvailability = StoreTest;

TEST_F(StoreAvailability, AsksTheOwnersAndTheOneTimeRule) {
    LogCapture log;
    Start(catalogue);
    EXPECT_EQ(IngameStore::GetItemAvailability("certificate"), Availability::undef) << "nobody to ask";
    std::map<std::string, std::pair<int, int>> owned;
    // Stands in for the owners of the items. It reports how many the player has and how many are
    // allowed, and returns false for an id it does not know.
    IngameStore::itemDataCallback = [&](const std::string& id, int& current, int& max) {
        const auto found = owned.find(id);
        std::tie(current, max) = found != owned.end() ? found->second : std::pair{-1, -1};
        return found != owned.end();
    };
    struct Case {
        std::string id;
        std::map<std::string, std::pair<int, int>> owned;
        Availability expected;
    };
    // A maximum of 0 means locked, and a count that has reached its maximum means maxPurchased.
    // For a bundle one full item is enough: a ball at 1 of 1 blocks the gift box. A maximum of -1
    // sets no limit, so 5 treats do not block it.
    for (const Case& example : std::vector<Case>{
             {"pack", {}, Availability::available},
             {"sofa", {{"sofa", {0, 0}}}, Availability::locked},
             {"sofa", {{"sofa", {2, 2}}}, Availability::maxPurchased},
             {"sofa", {{"sofa", {1, 2}}}, Availability::available},
             {"gift_box", {{"ball", {1, 1}}}, Availability::maxPurchased},
             {"gift_box", {{"ball", {0, 1}}, {"treat", {5, -1}}}, Availability::available},
             {"unicorn", {}, Availability::undef},
         }) {
        // The callback holds this map by reference, so the assignment changes its answers for the
        // next case.
        owned = example.owned;
        EXPECT_EQ(IngameStore::GetItemAvailability(example.id), example.expected) << example.id;
    }
    EXPECT_THAT(log.warnings, ElementsAre("IngameStore.GetItemAvailability: id unicorn unknown"));

    owned.clear();
    // No owner knows the certificate now, so the answer comes from the one-time mark together with
    // the purchased products.
    IngameStore::instance->purchasedProducts.emplace_back("certificate");
    EXPECT_EQ(IngameStore::GetItemAvailability("certificate"), Availability::maxPurchased);
}

TEST_F(StoreAvailability, CountsTheItemsThatThePlayerHasNotSeenAndKeepsThemOnPause) {
    preferences.SetString("IngameStore", "1;0;0;sofa|retired|;;");
    Start(catalogue);
    // Six items less the known sofa are five. The saved id "retired" belongs to no item and takes
    // nothing off the count.
    EXPECT_EQ(newItems, 5);
    EXPECT_TRUE(IngameStore::MarkAsKnown("pack"));
    // Marking the same item twice counts once, so the number falls to 4 and not to 3.
    EXPECT_TRUE(IngameStore::MarkAsKnown("pack"));
    EXPECT_EQ(newItems, 4);
    EXPECT_TRUE(IngameStore::IsKnownID("retired"));
    world.Pause(true);
    // The pause writes the record. An id that the catalogue no longer has is kept, and pack is
    // added behind it.
    EXPECT_EQ(preferences.GetString("IngameStore"), "1;0;0;sofa|retired|pack|;;");
}

} // namespace
} // namespace vetora::Store
