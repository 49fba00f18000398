/*
 * Plays one cancelled and one confirmed purchase through the authored store dialog and checks the
 * coins after each. The fixture registers the components, instantiates the templates and steps
 * once, so the test body starts with an initialized store. From there the test advances the scene
 * and the test store by hand and reads the outcome from the static members of IngameStore.
 */
#include "app/Components.h"
#include "device/Analytics.h"
#include "device/Description.h"
#include "device/Files.h"
#include "device/Locale.h"
#include "device/Preferences.h"
#include "device/desktop/TestStore.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "store/IngameStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiTest.h"

namespace vetora {
namespace {

using Store::CurrencyType;
using Store::IngameStore;

class NoAnalytics final : public device::Analytics {
    void Send(std::string_view, const Parameters&) override {}
};

/// The authored store and the desktop's test store, as a player meets them.
class TestPurchaseTest : public UiTest {
protected:
    // Members are constructed before this body runs, so the device services declared below already
    // exist when the templates come alive.
    TestPurchaseTest() : UiTest(true) {
        RegisterPlatformComponents(registry);
        RegisterCoreComponents(registry);
        RegisterStoreComponents(registry);
        DeclareComponentOrder(registry);
        Asset<Template>("loca/services")->Instantiate();
        Asset<Template>("store/ingame_store")->Instantiate();
        testStore.Step();
        Step();
    }

    void StepBoth() {
        testStore.Step();
        Step();
    }

    device::Locale locale{"en_US"};
    device::Description description;
    device::Preferences preferences;
    NoAnalytics analytics;
    TempFolder folder;
    // Takes the folder's path and is itself taken by the test store, so these three must stay
    // declared in this order.
    device::Files files{folder.Path()};
    device::TestStore testStore{files};
};

TEST_F(TestPurchaseTest, TheDialogSaysThatNoMoneyIsChargedAndItsButtonsAnswer) {
    LogCapture log;
    ASSERT_TRUE(IngameStore::initialized);
    EXPECT_EQ(IngameStore::coins, 500);
    EXPECT_EQ(IngameStore::GetItem("coins_small")->firstCurrencyString(), "$0.99");

    EXPECT_TRUE(IngameStore::OnBuy("coins_small", CurrencyType::money, false));
    Step();
    EXPECT_EQ(At("Note").Require<Text>().GetText(), "Test purchase, no money is charged");
    // The product as a player reads it: its name, and its price below.
    EXPECT_TRUE(At("Titles/coins_small").IsActive());
    EXPECT_EQ(At("Titles/coins_small").Require<Text>().GetText(), "A stack of coins");
    EXPECT_EQ(At("Product").Require<Text>().GetText(), "$0.99");
    finger.Tap(At("Cancel"));
    StepBoth();
    EXPECT_FALSE(IngameStore::busy);
    EXPECT_EQ(IngameStore::coins, 500);

    // Asks for the same product again: a cancelled purchase must leave the store ready for the
    // next one.
    EXPECT_TRUE(IngameStore::OnBuy("coins_small", CurrencyType::money, false));
    Step();
    finger.Tap(At("Buy"));
    StepBoth();
    EXPECT_FALSE(IngameStore::busy);
    // The 500 coins from before plus 2500 for the small stack.
    EXPECT_EQ(IngameStore::coins, 3000);
    EXPECT_FALSE(world.Find("Product"));
}

} // namespace
} // namespace vetora
