/*
 * Drives the whole store screen as a player would: the store is opened from the clinic, entries,
 * tabs and price buttons are tapped, and the tests read back short descriptions of what is
 * visible. The screen builds a row of containers from a view's categories, and a container holds
 * one large entry or up to two small ones. Purchases for money pass through the desktop's test
 * store, which has to be stepped together with the scene, while purchases for coins and diamonds
 * are settled by the store itself. Store, screens and popups are reached through static members,
 * so the fixture clears the handlers it adds.
 */
#include "app/Components.h"
#include "device/Analytics.h"
#include "device/Connectivity.h"
#include "device/DeepLinks.h"
#include "device/Description.h"
#include "device/Files.h"
#include "device/Locale.h"
#include "device/Preferences.h"
#include "device/desktop/TestStore.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "platform/services/OnlineTester.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/ui/IngameStoreEntry.h"
#include "store/ui/IngameStoreUI.h"
#include "support/Finger.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"

#include <map>

namespace vetora {
namespace {

using Store::IngameStore;
using StoreUI::IngameStoreEntry;
using StoreUI::StoreEntryStyle;
using testing::Contains;
using testing::ElementsAre;

// Drops the events, because these tests look at the screen and the balances and not at what is
// reported.
class NoAnalytics final : public device::Analytics {
    void Send(std::string_view, const Parameters&) override {}
};

/// The authored store screen, catalogue and presentation over the desktop's test store, in an interface that opens
/// it from the clinic, with the popups and their small store. The player owns five of every care good.
class StoreScreen : public SceneTest {
protected:
    StoreScreen() : SceneTest(true) {
        RegisterAllComponents(registry);
        DeclareComponentOrder(registry);
    }

    // The interface is built first, then the presentation and the catalogue, and the callback is
    // in place before the first step. The groups are initialised by hand ahead of that step.
    // Entering ingame afterwards gives the tests a known state for the store to return to.
    void SetUp() override {
        Asset<Template>("loca/services")->Instantiate();
        Build(R"(
            object ui
              object Online
                OnlineTester
              UIManager popupGroup=Popups/Popups
                states
                  - start id=start visibleGroups=Clinic isGamestate=true
                  - ingame id=ingame visibleGroups=Clinic isGamestate=true
                  - quests id=quests visibleGroups=Clinic
                  - store id=store visibleGroups=StoreScreen
              object Clinic
                Rect
                Group
                Animator ui/screens/group
                UIGroup
              instance store/screen StoreScreen
              instance ui/popups/popups Popups
                patch Popups/Windows
                  instance store/small StoreSmall
              object Links
                DeepLinkChecker
        )");
        Asset<Template>("store/presentation")->Instantiate();
        Asset<Template>("store/ingame_store")->Instantiate();
        IngameStore::itemDataCallback = [this](const std::string& id, int& current, int& max) {
            // An id outside the table reports -1 for both numbers and false, so the store treats
            // it as an item without a count.
            const auto found = owned.find(id);
            std::tie(current, max) = found != owned.end() ? found->second : std::pair{-1, -1};
            return found != owned.end();
        };
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        StepBoth();
        UIManager::instance->SetState(UIStateID::ingame, UIStateStyle::instant);
        Run(.5F);
        // Joined without an owner, this handler would outlive the fixture it captures, so TearDown
        // clears the whole event.
        IngameStore::OnPurchase.Join(nullptr, [this](const Store::PurchaseData& data) {
            bought.push_back(data.id() + " x" + std::to_string(data.amount()));
        });
    }

    void TearDown() override {
        SceneTest::TearDown();
        IngameStore::itemDataCallback = nullptr;
        IngameStore::OnPurchase.Clear();
        OnlineTester::Reset();
    }

    // The test store goes first, so its answer to a purchase is there when the scene takes its
    // step.
    void StepBoth() {
        testStore.Step();
        Step();
    }
    // The names of the item and the category may be left empty. The run lets the row reach its
    // place before a test reads or taps it.
    void Open(const std::string& item = {}, const std::string& category = {}) {
        UIManager::instance->ShowStore("main", item, category, UIStateStyle::instant);
        Run(1);
    }
    static IngameStoreUI& screen() { return *IngameStoreUI::instance; }
    static StoreUI::IngameStoreScrollablePage& page() { return *screen().scrollablePage; }
    /// The shown entry of a presentation id.
    IngameStoreEntry& Entry(std::string_view id) const {
        // The row can hold other kinds of entries, which the cast skips. An id that is not shown
        // throws, so a mistake in a test ends with a name instead of a null pointer.
        for (const Ref<StoreUI::IngameStoreEntryContainer>& container : screen().containers())
            for (const Ref<StoreUI::IngameStoreBaseEntry>& entry : container->entries())
                if (auto* shown = dynamic_cast<IngameStoreEntry*>(entry.Get());
                    shown && shown->GetObject().Name() == id)
                    return *shown;
        throw std::logic_error("no entry " + std::string(id));
    }
    // Gives one text per container, its entries joined from top to bottom, as in
    // item_treat_01+item_treat_02. This makes both the order of the row and the pairing visible in
    // one comparison.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const Ref<StoreUI::IngameStoreEntryContainer>& container : screen().containers()) {
            std::string line;
            for (const Ref<StoreUI::IngameStoreBaseEntry>& entry : container->entries())
                line += (line.empty() ? "" : "+") + entry->GetObject().Name();
            ids.push_back(line);
        }
        return ids;
    }
    /// The look that shows of a price button, and its text: "coins 150", "money $0.99", "purchased".
    static std::string Look(const StoreUI::IngameStoreButton& button) {
        // The checks run from the outside in: a hidden button, then the purchased mark, then the
        // first active currency and its first active look. A normal look adds no word, so 15
        // diamonds read as diamonds 15, or as expensive diamonds 15 when they cannot be paid. A
        // part without a text gives its name alone, but an empty text still leaves a blank after
        // the name.
        if (!button.GetObject().IsActive())
            return "hidden";
        if (button.objPurchased->IsActiveSelf())
            return "purchased";
        for (const auto& [name, variant] : {std::pair{"money", button.varMoney}, std::pair{"coins", button.varCoins},
                                            std::pair{"diamonds", button.varDiamonds}})
            if (variant->GetObject().IsActiveSelf())
                for (const auto& [look, part] :
                     {std::pair{"", variant->objNormal}, std::pair{"expensive ", variant->objTooExpensive},
                      std::pair{"offline ", variant->objOffline}, std::pair{"busy ", variant->objBusy},
                      std::pair{"locked ", variant->objLocked}})
                    if (part->IsActiveSelf()) {
                        const Text* text = part->GetBelow<Text>(Search::all);
                        return std::string(look) + name + (text ? " " + text->GetText() : "");
                    }
        return "nothing";
    }
    static std::string Buttons(const IngameStoreEntry& entry) {
        return Look(*entry.purchaseButton) + " | " + Look(*entry.secondaryPurchaseButton);
    }
    // Off is asked first, so a tab that is switched off is reported as such whatever its Lit part
    // does.
    std::string TabLook(std::string_view tab) const {
        const Object& object = At("StoreScreen/Board/Tabs/" + std::string(tab));
        return object.Find("Off")->IsActiveSelf() ? "off" : object.Find("Lit")->IsActiveSelf() ? "lit" : "plain";
    }

    Object& At(std::string_view path) const { return *Ref<Object>(world.Find(path)); }

    Input input;
    PointerSystem pointerSystem;
    Finger finger;
    device::Locale locale{"en_US"};
    device::Description description;
    device::Preferences preferences;
    device::Connectivity connectivity;
    device::DeepLinks links{""};
    NoAnalytics analytics;
    TempFolder folder;
    device::Files files{folder.Path()};
    device::TestStore testStore{files};
    // The pairs are the current number and the most one can own. A maximum of -1 means no limit,
    // which shows as You have 5, while 99 shows as 5 of 99.
    std::map<std::string, std::pair<int, int>> owned{{"item_food_meat", {5, -1}},   {"item_food_fish", {5, -1}},
                                                     {"item_treat_01", {5, 99}},    {"item_treat_02", {5, 99}},
                                                     {"item_food_plants", {5, -1}}, {"item_food_insects", {5, -1}},
                                                     {"item_food_fruits", {5, -1}}, {"item_food_cereals", {5, -1}}};
    std::vector<std::string> bought;
};

TEST_F(StoreScreen, BuildsTheViewFromWhatIsOfferedWithATabPerCategory) {
    // The pack is marked as bought before the store opens, because the row is built at that
    // moment.
    IngameStore::instance->purchasedProducts.emplace_back("offer_starter");
    Open();
    EXPECT_EQ(screen().currentView(), "main");
    EXPECT_THAT(Shown(),
                ElementsAre("offer_weekend", "offer_easter", "offer_xmas", "offer_halloween",
                            "certificate_wolf+certificate_ocelot", "certificate_poodle+certificate_sloth",
                            "certificate_koala+certificate_katta", "certificate_liontamarin+certificate_squirrelmonkey",
                            "certificate_alpaca+certificate_llama", "certificate_bear+certificate_horse",
                            "certificate_unicorn+certificate_labrador", "certificate_fox+certificate_raccoon",
                            "certificate_cat+certificate_sheep", "certificate_pig", "bundle_care",
                            "item_treat_01+item_treat_02", "item_food_meat+item_food_fish",
                            "item_food_insects+item_food_plants", "item_food_fruits+item_food_cereals",
                            "coins_for_diamonds_small+coins_for_diamonds_large", "coins_small", "coins_large",
                            "diamonds_small", "diamonds_large", "diamonds_chest"))
        << "the bought starter pack is left out";
    EXPECT_EQ(TabLook("Animals"), "plain");
    EXPECT_EQ(TabLook("Offers"), "lit");
    EXPECT_EQ(At("StoreScreen/Board/Tabs/Goods/Plain/Label").Require<Text>().GetText(), "Care");
    // The store remembers the state it was opened from, here the clinic, as the one to go back to.
    EXPECT_EQ(screen().returnState(), UIStateID::ingame);
}

TEST_F(StoreScreen, SkipsUnknownItemsAndLetsSmallEntriesOfTwoCategoriesShareAContainer) {
    LogCapture log;
    Open();
    using View = IngameStoreUI::View;
    // The first category holds an id the catalogue does not know and one small item. The unknown
    // one is skipped, so meat is left with half a container, which fish from the second category
    // fills. The repeated meat then starts a container of its own and is reported, yet still
    // shown.
    screen().views.push_back(View{.id = "odd",
                                  .categories = {{.id = "first",
                                                  .locaId = "STORE_TAB_OFFERS",
                                                  .items = {{"unicorn", StoreEntryStyle::smallItem},
                                                            {"item_food_meat", StoreEntryStyle::smallItem}}},
                                                 {.id = "second",
                                                  .locaId = "STORE_TAB_GOODS",
                                                  .items = {{"item_food_fish", StoreEntryStyle::smallItem},
                                                            {"item_food_meat", StoreEntryStyle::smallItem}}}}});
    screen().ShowView("odd", {}, "second");
    EXPECT_THAT(Shown(), ElementsAre("item_food_meat+item_food_fish", "item_food_meat"));
    EXPECT_THAT(log.errors, ElementsAre("IngameStoreUI: item unicorn unknown!",
                                        "IngameStoreSCrollablePage.AddEntry: id item_food_meat already in entries!"));
    // The second category begins inside the first container, so the row stays at its start.
    EXPECT_EQ(page().scrollTarget(), 0);
    EXPECT_EQ(TabLook("Animals"), "lit") << "the second tab stands for the second category now";

    log.errors.clear();
    // An unknown view clears the name of the current view but leaves the row as it was, so the
    // player does not face an empty page.
    screen().ShowView("nowhere", {}, {});
    EXPECT_THAT(log.errors, ElementsAre("IngameStoreUI: view nowhere not found!"));
    EXPECT_EQ(screen().currentView(), "");
    EXPECT_THAT(Shown(), ElementsAre("item_food_meat+item_food_fish", "item_food_meat")) << "the page stays";
}

TEST_F(StoreScreen, ShowsTheRightButtonsForEachWayToPay) {
    // This brings the balance to exactly 2 diamonds, whatever it was before. The treat for 2 can
    // then just be paid, while the offers for 15 and 20 cannot.
    IngameStore::AddDiamonds(-IngameStore::diamonds + 2, false);
    Open();
    EXPECT_EQ(Buttons(Entry("item_treat_01")), "diamonds 2 | coins 200");
    EXPECT_EQ(Buttons(Entry("item_food_meat")), "coins 150 | hidden") << "one price, one button";
    EXPECT_EQ(Buttons(Entry("coins_small")), "money $0.99 | hidden");
    EXPECT_EQ(Buttons(Entry("offer_easter")), "expensive diamonds 15 | hidden");
    EXPECT_EQ(Buttons(Entry("offer_halloween")), "expensive diamonds 20 | expensive coins 4000");

    // The balance is now 22, so the offer for 15 changes its look without the store being opened
    // again or a step being taken.
    IngameStore::AddDiamonds(20, false);
    EXPECT_EQ(Buttons(Entry("offer_easter")), "diamonds 15 | hidden") << "the look follows the balance at once";
    EXPECT_EQ(Entry("item_treat_01").txtCount->GetText(), "5 of 99");
    EXPECT_EQ(Entry("item_food_meat").txtCount->GetText(), "You have 5");
}

TEST_F(StoreScreen, AMoneyItemWithoutItsPriceWaitsForItInsteadOfCostingNoCoins) {
    // The reference is to the catalogue's own item, so the prices set here are the ones the screen
    // reads.
    Store::IapItem& weekend = *IngameStore::GetItem("offer_weekend");
    weekend.SetPricingInfos(0, "", "");
    IngameStore::inventoryQueried = false;
    Open();
    // The two blanks are intended: one follows the name of the currency before an empty price, the
    // other belongs to the separator. An unpriced item must stay a money item and not fall back to
    // a price in coins.
    EXPECT_EQ(Buttons(Entry("offer_weekend")), "money  | hidden");

    weekend.SetPricingInfos(Decimal::Parse("4.99"), "$4.99", "USD");
    IngameStore::inventoryQueried = true;
    Step();
    EXPECT_EQ(Buttons(Entry("offer_weekend")), "money $4.99 | hidden");

    // Without a connection the button loses its price and shows the offline look, whose part has
    // no text.
    connectivity.SetOnline(false);
    Step(2);
    EXPECT_EQ(Buttons(Entry("offer_weekend")), "offline money | hidden");
}

TEST_F(StoreScreen, EntriesListWhatTheyBringAndWearTheirBadgesAndGlitter) {
    Open();
    // Collects the lines an entry lists as its contents. They are searched among hidden parts too,
    // so the result does not depend on visibility.
    const auto lines = [](const IngameStoreEntry& entry) {
        std::vector<std::string> texts;
        for (const Ref<Object>& line : entry.contentObjects)
            texts.push_back(line->GetBelow<Text>(Search::all)->GetText());
        return texts;
    };
    EXPECT_THAT(lines(Entry("offer_easter")), ElementsAre("8 × Carrot", "8 × Fresh greens"));
    EXPECT_THAT(lines(Entry("bundle_care")), ElementsAre("Five of every food"));
    // A bundle with a description shows it as a single line object in place of a list, with a
    // centred, wrapping and tighter layout.
    const Text& description = *Entry("bundle_care").contentObjects.at(0)->GetBelow<Text>(Search::all);
    EXPECT_EQ(description.GetAlign(), Text::Align::center);
    EXPECT_TRUE(description.Wraps());
    EXPECT_FLOAT_EQ(description.LineSpacing(), 0.7F) << "a description sits closer than the lines of a list";
    EXPECT_EQ(Entry("offer_easter").GetObject().Find("Contents/Amounts/Coins/Amount")->Require<Text>().GetText(),
              "2000");
    // The offer brings coins but no diamonds, so that amount is hidden instead of showing a 0.
    EXPECT_FALSE(Entry("offer_easter").GetObject().Find("Contents/Amounts/Diamonds")->IsActiveSelf());

    const Object& chest = Entry("diamonds_chest").GetObject();
    EXPECT_TRUE(chest.Find("Art/Glitter/Insane")->IsActiveSelf());
    EXPECT_FALSE(chest.Find("Art/Glitter/Some")->IsActiveSelf());
    EXPECT_TRUE(chest.Find("Badges/MegaDeal")->IsActiveSelf());
    EXPECT_EQ(chest.Find("Values/Bonus/Label")->Require<Text>().GetText(), "+59 % more");
    EXPECT_EQ(Entry("coins_for_diamonds_large").GetObject().Find("Values/BonusAmount/Label")->Require<Text>().GetText(),
              "+1000 free");
    EXPECT_EQ(Entry("coins_large").GetObject().Find("Values/Bonus/Label")->Require<Text>().GetText(), "+19 % more");
    EXPECT_TRUE(Entry("item_treat_01").GetObject().Find("Badges/Hot")->IsActiveSelf());
    EXPECT_TRUE(Entry("item_treat_01").GetObject().Find("Badges/New")->IsActiveSelf());
    // Currency packs count as known from the beginning and therefore have no New badge, unlike the
    // treat above.
    EXPECT_FALSE(Entry("coins_small").GetObject().Find("Badges/New")->IsActiveSelf()) << "always known";
}

TEST_F(StoreScreen, TheBadgesOfALowerEntryKeepClearOfTheEntryAboveIt) {
    Open();
    const auto bounds = [](const Object& object) { return object.Require<Rect>().ScreenBounds(); };
    int badges = 0;
    for (const Ref<StoreUI::IngameStoreEntryContainer>& container : screen().containers()) {
        const auto& entries = container->entries();
        // In a pair, the first entry is the upper one and the second the lower. A container with a
        // single entry has nothing above it to cover.
        if (entries.size() != 2)
            continue;
        const Box2 upper = bounds(entries[0]->GetObject());
        const Object& lower = entries[1]->GetObject();
        for (const char* group : {"Badges", "Values"})
            for (const Object* badge : lower.Find(group)->Children()) {
                if (!badge->IsActiveSelf())
                    continue;
                ++badges;
                // The bounds are compared on the screen, so offsets and scales of the parents are
                // included. An empty intersection means that the badge does not reach into the
                // upper entry.
                EXPECT_TRUE(bounds(*badge).Intersection(upper).IsEmpty())
                    << lower.Name() << " " << badge->Name() << " over " << entries[0]->GetObject().Name();
            }
    }
    // Hidden badges are skipped above, so without a minimum the test would also pass if no badge
    // were shown at all.
    EXPECT_GE(badges, 8) << "the new goods, and the coins that bring some free";
}

TEST_F(StoreScreen, TabsAndSwipesMoveThroughTheRow) {
    Open();
    finger.Tap(At("StoreScreen/Board/Tabs/Currencies/Plain"));
    Run(1.5F);
    EXPECT_EQ(TabLook("Currencies"), "lit");
    EXPECT_EQ(TabLook("Offers"), "plain");
    // This position is the reference for the drag: the currencies are the last category, so it
    // lies in the second half of the row.
    const float atCurrencies = screen().scrollRect->Position().x;
    EXPECT_GT(atCurrencies, .5F);

    // Dragging the page to the right moves the view back towards the start, so the position has to
    // fall, and by more than a slight wobble.
    finger.Drag(At("StoreScreen/Board/Page/View"),
                Finger::Spot(At("StoreScreen/Board/Page/View")).point + Vec2(500, 0));
    Run(1);
    EXPECT_LT(screen().scrollRect->Position().x, atCurrencies - .1F);

    finger.Tap(At("StoreScreen/Board/Page/Previous"));
    Run(1.5F);
    // After the button's movement has ended, the page it rests on must be the one it was sent to.
    EXPECT_EQ(page().currentIndex(), page().target());
}

TEST_F(StoreScreen, ARowThatFitsTheViewStaysAtItsStart) {
    Open();
    StoreUI::IngameStoreUI::View small{
        .id = "few",
        .categories = {
            {.id = "two", .locaId = "STORE_TAB_OFFERS", .items = {{"coins_small", StoreEntryStyle::largeCurrency}}}}};
    screen().views.push_back(small);
    screen().ShowView("few", "coins_small", {});
    // The target is limited by how many containers fit on a page, so a row of one gives a negative
    // number. The scroll target must be held at 0, or the row would slide away from its start.
    EXPECT_LT(page().target(), 0) << "fewer containers than a page";
    EXPECT_EQ(page().scrollTarget(), 0);
    Run(1.5F);
    EXPECT_EQ(screen().scrollRect->Position().x, 0);
}

TEST_F(StoreScreen, ATooExpensivePriceLeadsToTheCurrencies) {
    // With 0 diamonds the offer shows its too expensive look, whose button is tapped here. The
    // store is open already, so it moves to the currencies within the same view.
    IngameStore::AddDiamonds(-IngameStore::diamonds, false);
    Open("offer_easter");
    finger.Tap(*Entry("offer_easter").purchaseButton->varDiamonds->objTooExpensive);
    Run(1.5F);
    EXPECT_EQ(TabLook("Currencies"), "lit");
    EXPECT_EQ(screen().currentView(), "main");
}

TEST_F(StoreScreen, ATestPurchaseCanBeCancelledAndThenMade) {
    Open("coins_small");
    const int coins = IngameStore::coins;
    finger.Tap(*Entry("coins_small").purchaseButton->varMoney->objNormal);
    Step();
    // While the test store's dialog waits for an answer the button is busy. Cancelling must give
    // the price back and leave the coins as they were.
    EXPECT_EQ(Buttons(Entry("coins_small")), "busy money | hidden");
    finger.Tap(At("Cancel"));
    StepBoth();
    EXPECT_EQ(IngameStore::coins, coins);
    EXPECT_EQ(Buttons(Entry("coins_small")), "money $0.99 | hidden");

    finger.Tap(*Entry("coins_small").purchaseButton->varMoney->objNormal);
    Step();
    // The same purchase can be started again after a cancel. It brings 2500 coins and is announced
    // once, so the cancelled attempt has left nothing behind.
    finger.Tap(At("Buy"));
    StepBoth();
    EXPECT_EQ(IngameStore::coins, coins + 2500);
    EXPECT_THAT(bought, ElementsAre("coins_small x1"));
}

TEST_F(StoreScreen, ABundleBoughtForDiamondsHandsOutEachThingOnce) {
    IngameStore::AddDiamonds(50, false);
    Open("bundle_care");
    finger.Tap(*Entry("bundle_care").purchaseButton->varDiamonds->objNormal);
    Step();
    // The bundle is announced first and then its six foods, five of each. A handler that counts
    // goods can rely on the single items, as none is announced twice.
    EXPECT_THAT(bought, ElementsAre("bundle_care x1", "item_food_meat x5", "item_food_fish x5", "item_food_insects x5",
                                    "item_food_plants x5", "item_food_fruits x5", "item_food_cereals x5"));
}

TEST_F(StoreScreen, WhatThePlayerHasLookedAtBecomesKnown) {
    Open();
    // Right after opening, some offers still count as new. Looking at them for longer makes them
    // known, while the foods further along the row stay new because they have not been in view.
    EXPECT_GT(IngameStoreUI::GetNewItemCount("main", "offers"), 0);
    EXPECT_EQ(IngameStoreUI::GetNewItemCount("main", "currencies"), 0) << "packs are always known";
    Run(1.5F);
    EXPECT_TRUE(IngameStore::IsKnownID("offer_starter"));
    EXPECT_FALSE(IngameStore::IsKnownID("item_food_cereals")) << "not yet scrolled into view";
    EXPECT_FALSE(Entry("offer_starter").GetObject().Find("Badges/New")->IsActiveSelf() &&
                 !IngameStore::IsKnownID("offer_starter"));
}

TEST_F(StoreScreen, ClosingReturnsWhereTheStoreWasOpened) {
    Open();
    EXPECT_TRUE(UIManager::instance->OnBack());
    Run(1);
    EXPECT_EQ(UIManager::currentState, UIStateID::ingame);
    // With the store closed, a further back press is not taken by it and is left for others.
    EXPECT_FALSE(IngameStoreUI::OnBack());

    UIManager::instance->SetState(UIStateID::quests, UIStateStyle::instant);
    Run(.5F);
    Open();
    // Quests is not a game state, so the store keeps no state to return to and closing it leads to
    // the current game state, the clinic.
    EXPECT_EQ(screen().returnState(), UIStateID::undef);
    finger.Tap(At("StoreScreen/Board/Close"));
    Run(1);
    EXPECT_EQ(UIManager::currentState, UIManager::currentGamestate) << "the quests are not reopened";
}

TEST_F(StoreScreen, ALinkOpensTheStoreAtItsItem) {
    Open("item_food_meat");
    // Containers count from 0: the five offers take 0 to 4, the animals 5 to 14, the care bundle
    // 15 and the treats 16, so the pair of meat and fish is 17.
    EXPECT_EQ(page().target(), 17) << "after the daily video, the offers, the animals, the basket and the treats";
    EXPECT_EQ(TabLook("Goods"), "lit");
}

TEST_F(StoreScreen, TheSmallStoreSellsOneThing) {
    LogCapture log;
    UIManager::instance->ShowPopup(PopupType::storeSmall, "unicorn", nullptr);
    Run(1);
    // An unknown id is logged as an error. The popup is closed again before the second part, which
    // opens it with a real item.
    EXPECT_THAT(log.errors, Contains("PopupStoreSmall: unknown store item unicorn"));
    PopupManager::instance->OnButton("close");
    Run(1);

    UIManager::instance->ShowPopup(PopupType::storeSmall, "item_food_meat", nullptr);
    Run(1);
    const auto& entry = At("StoreSmall/Window/Holder/Entry").Require<IngameStoreEntry>();
    EXPECT_EQ(entry.txtTitle->GetText(), "Meat");
    const int coins = IngameStore::coins;
    // The popup uses the same kind of entry as the big store, so the tap pays the 150 coins and
    // announces the purchase in the same way.
    finger.Tap(*entry.purchaseButton->varCoins->objNormal);
    Step();
    EXPECT_EQ(IngameStore::coins, coins - 150);
    EXPECT_THAT(bought, ElementsAre("item_food_meat x1"));

    UIManager::instance->ShowStore("main", {}, {}, UIStateStyle::instant);
    Run(1);
    // A back press that the popups do not take shows that none of them is open any more.
    EXPECT_FALSE(PopupManager::OnBack()) << "it has made way for the whole store";
}

} // namespace
} // namespace vetora
