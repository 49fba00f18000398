/*
 * Tests how the presentation table finds its entries, plans reminders and decides which badges an
 * item shows. SetUp builds the store first, then a table whose entries refer to catalogue ids,
 * then an entry with one badge object per kind. The badge tests pass a table entry, or a changed
 * copy of it, to InitAdverts and read the outcome through Shown, which turns the active badges
 * into text. The expected numbers follow from the catalogue snippet, so a price or content changed
 * there changes them too.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "progression/seasons/TimedIds.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreTest.h"
#include "store/ui/SpecialAdvert.h"
#include "store/ui/SpecialAdvertContainer.h"
#include "support/LogCapture.h"

namespace vetora::Store {
namespace {

using StoreUI::SpecialAdvert;
using StoreUI::SpecialAdvertContainer;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The computed badges rest on coins_big and coins_few: 1200 coins for 100 diamonds against 100
// coins for 10. The item weekend has no contents, so its content counts as zero.
constexpr std::string_view catalogue = R"(
      - id=coins_big priceDiamonds=100
        contents coins=1200
      - id=coins_few priceDiamonds=10
        contents coins=100
      - id=starter type=bundle
        sku skuGoogle=starter
        contents coins=10
      - id=weekend priceDiamonds=5
      - id=gone priceCoins=5 onetimePurchasable=true
)";

/// A store with a presentation table and an entry whose badges are one of each kind, all switched off.
class Presentation : public StoreTest {
protected:
    // The snippets in SetUp name these types, so they are registered before anything is built; the
    // base constructor has already added IngameStore.
    Presentation() {
        registry.Add<StoreItemPresentationInfos>("StoreItemPresentationInfos");
        registry.Add<SpecialAdvert>("SpecialAdvert");
        registry.Add<SpecialAdvertContainer>("SpecialAdvertContainer");
        registry.Add<Text>("Text");
        IngameStore::itemDataCallback = [](const std::string&, int& current, int& max) {
            current = max = -1;
            return false;
        };
    }
    // The callback is static and would otherwise outlive the fixture.
    ~Presentation() override { IngameStore::itemDataCallback = nullptr; }

    void SetUp() override {
        Start(catalogue, std::pair{0, 0});
        // The entry twin occurs twice with one storeId, so each lookup has to choose. Entries
        // without a storeId are found under their own id. The notification of weekend has neither
        // timerId nor delayMode, and the timer function is asked for it with an empty id and
        // afterStart.
        AddContent(R"(
            object table
              StoreItemPresentationInfos
                items
                  - coins_big bonusAmount=true bonusPercentage=true discountAmount=true discountPercentage=true \
                      comparePrice=true itemIdToCompareItem=coins_few hot=true
                  - starter timerId=offer_starter temporary=true sale=true
                    notificationInfos
                      - soon locaTitle=T locaText=X hoursDelay=2 delayMode=afterStart
                      - late locaTitle=T locaText=X hoursDelay=2 delayMode=beforeEnd
                  - twin storeId=coins_few locaId=FIRST
                  - twin storeId=coins_few locaId=LATER
                  - weekend
                    notificationInfos
                      - weekend locaTitle=T locaText=X hoursDelay=0
                  - gone
                    notificationInfos
                      - gone locaTitle=T locaText=X
        )");
        table = &resources.Load<Template>("table")->Instantiate().Require<StoreItemPresentationInfos>();
        // The block is repeated for each of the fourteen kinds, and Shown reports them in this
        // order. All start inactive, so a badge that shows was switched on by InitAdverts.
        Object& entry = Build(R"(
            object entry
              SpecialAdvertContainer
              each kind comparePriceByID discountAmountByID discountPercentageByID contentAmountByID \
                  contentPercentageByID megaDeal bestPrice popular bestSeller temporary sale hot singleOffer newItem
                object $kind active=false
                  SpecialAdvert advertType=$kind text=Label
                    currencyDependents
                      - coins coins Coin
                      - diamonds diamonds Diamond
                  object Label
                    Text
                  object Coin
                  object Diamond
        )");
        badges = &entry.Require<SpecialAdvertContainer>();
    }

    // The lookup is dereferenced unchecked, so the id must be in the table; unknown ids are tested
    // on FindByID itself.
    const ItemPresentationInfo& Info(const std::string& id) const { return *table->FindByID(id); }
    /// The badges that show, with their texts.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<SpecialAdvert>& advert : badges->adverts())
            if (advert->GetObject().IsActiveSelf()) {
                std::string line = NameOf(advert->type());
                if (const std::string& text = advert->text->GetText(); !text.empty())
                    line += " " + text;
                // Each badge needs both children, since the result of Find is used at once.
                for (const std::string_view part : {"Coin", "Diamond"})
                    if (advert->GetObject().Find(part)->IsActiveSelf())
                        line += " +" + std::string(part);
                shown.push_back(line);
            }
        return shown;
    }

    StoreItemPresentationInfos* table = nullptr;
    SpecialAdvertContainer* badges = nullptr;
};

TEST_F(Presentation, FindsByPresentationIdTheLaterAndByCatalogueIdTheFirst) {
    EXPECT_EQ(Info("twin").locaId, "LATER");
    EXPECT_EQ(table->FindByStoreID("coins_few")->locaId, "FIRST");
    EXPECT_TRUE(table->FindByStoreID("coins_big")->hot);
    EXPECT_EQ(table->FindByStoreID("weekend")->id, "weekend") << "an empty catalogue id is the presentation id";
    EXPECT_EQ(table->FindByID("unicorn"), nullptr);
    EXPECT_EQ(table->FindByStoreID("unicorn"), nullptr);
    EXPECT_EQ(StoreItemPresentationInfos::instance.Get(), table);
}

TEST_F(Presentation, RemindsOfOffersOnSaleWhoseMomentLiesAheadNumberedAcrossThemAll) {
    // Owned and purchasable only once, gone gets no reminder, although its empty timer id has a
    // start 60 seconds ahead.
    IngameStore::instance->purchasedProducts.emplace_back("gone");
    const DateTime now(2026, 5, 1, 12);
    // Seconds from now to the start or end of a timer. The reminder soon falls at 10 + 2 = 12
    // hours; late would fall at 1 - 2 = -1 hours, which is past, so it is dropped.
    std::map<std::pair<std::string, DelayMode>, int> seconds{{{"offer_starter", DelayMode::afterStart}, 10 * 3600},
                                                             {{"offer_starter", DelayMode::beforeEnd}, 3600},
                                                             {{"", DelayMode::afterStart}, 60}};
    const auto data = table->GetNotificationData(now, [&](const std::string& id, DelayMode mode) {
        const auto found = seconds.find({id, mode});
        return found != seconds.end() ? found->second : -1;
    });
    // The number in the id runs on across entries, and a dropped reminder uses none up: late lies
    // between soon_0 and weekend_1.
    EXPECT_THAT(data,
                ElementsAre(Field(&NotificationDataset::id, "soon_0"), Field(&NotificationDataset::id, "weekend_1")));
    ASSERT_EQ(data.size(), 2U);
    EXPECT_EQ(data[0].dateTime, now.AddHours(12)) << "ten hours to the start, and two after it";
    EXPECT_EQ(data[1].dateTime, now.AddSeconds(60));

    seconds.clear();
    // Here -1 has to mean that no moment is known. Read as a second ago, it would put soon almost
    // two hours ahead and the list would not be empty.
    EXPECT_THAT(table->GetNotificationData(now, [](const std::string&, DelayMode) { return -1; }), IsEmpty());
}

TEST_F(Presentation, ComputedBadgesCompareContentAndPriceWithTheOtherItem) {
    badges->InitAdverts(Info("coins_big"), false);
    // At the rate of coins_few, 1200 coins cost 12 * 10 = 120 diamonds, so a price of 100 saves
    // 20, and 20 / 120 rounds to 17 percent. Likewise 100 diamonds buy 10 * 100 = 1000 coins
    // there, so this item gives 200 more, or 20 percent.
    EXPECT_THAT(Shown(),
                ElementsAre("comparePriceByID 10 +Diamond", "discountAmountByID 20", "discountPercentageByID 17",
                            "contentAmountByID 200", "contentPercentageByID 20", "hot"));
}

TEST_F(Presentation, FlagsTimersAndNewMarksSwitchTheirBadgesAndHideTheRest) {
    badges->InitAdverts(Info("coins_big"), false);
    // The same container is filled again, so this call must also hide what the first one showed.
    badges->InitAdverts(Info("starter"), true);
    EXPECT_THAT(Shown(), ElementsAre("temporary " + TimedIds::Format(-1), "sale", "newItem"));
    // The iterator is used again after the next InitAdverts, which works only while that call
    // leaves the list of adverts in place.
    const auto temporary = std::ranges::find(badges->adverts(), StoreUI::SpecialAdvertType::temporary,
                                             [](const Ref<SpecialAdvert>& advert) { return advert->type(); });
    EXPECT_TRUE((*temporary)->counting()) << "an offer without a running timer goes on asking";
    EXPECT_EQ((*temporary)->timerID, "offer_starter");

    // A copy, so the entry in the table keeps its flag. Without the flag the badge must stop
    // counting as well as hide.
    ItemPresentationInfo plain = Info("starter");
    plain.temporary = false;
    badges->InitAdverts(plain, false);
    EXPECT_THAT(Shown(), ElementsAre("sale"));
    EXPECT_FALSE((*temporary)->counting());
}

TEST_F(Presentation, ItemsThatCannotBeComparedHideTheirBadges) {
    LogCapture log;
    ItemPresentationInfo info = Info("coins_big");
    info.itemIdToCompareItem = "unicorn";
    badges->InitAdverts(info, false);
    // The five computed badges need the other item, while hot does not and stays.
    EXPECT_THAT(Shown(), ElementsAre("hot"));
    EXPECT_THAT(log.errors, testing::Contains("SpecialAdvertContainer.SetAdvert: compareItem not found: unicorn"));

    info.itemIdToCompareItem = "weekend";
    log.errors.clear();
    badges->InitAdverts(info, false);
    // For 100 diamonds weekend would give 20 * 0 = 0 coins, so the surplus is the whole 1200. A
    // percentage of that 0, or a discount from 1200 / 0, cannot be computed.
    EXPECT_THAT(Shown(), ElementsAre("comparePriceByID 5 +Diamond", "contentAmountByID 1200", "hot"))
        << "an item of no content: only what divides by nothing is hidden";
}

} // namespace
} // namespace vetora::Store
