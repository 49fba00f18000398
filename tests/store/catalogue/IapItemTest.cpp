/*
 * Checks which currency a catalogue item is priced in, what it contains, and how a purchase record
 * tells a payment from a gift. Items are built as plain values without a store, and a device price
 * reaches them only through SetPricingInfos. Queries for a currency that does not fit answer with
 * zero or an empty text instead of throwing.
 */
#include "store/catalogue/IapItem.h"

#include "store/purchases/PurchaseData.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace vetora::Store {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(IapItem, TheFirstCurrencyIsMoneyOnceTheDeviceHasAPriceThenDiamondsThenCoins) {
    struct Case {
        int diamonds;
        int coins;
        std::string money;
        CurrencyType first;
        std::string firstText;
        CurrencyType second;
        std::string secondText;
        bool hasSecond;
    };
    // Diamonds come second only behind money and when they have a price. Otherwise coins are
    // second, even where they are also first, as in the row with 0 diamonds and 100 coins. Whether
    // there is a second currency depends on its value: true for 100, false for 0.
    for (const Case& example : std::vector<Case>{
             {5, 100, "", CurrencyType::diamonds, "5", CurrencyType::coins, "100", true},
             {0, 100, "", CurrencyType::coins, "100", CurrencyType::coins, "100", true},
             {0, 0, "", CurrencyType::coins, "0", CurrencyType::coins, "0", false},
             {5, 100, "0.99", CurrencyType::money, "$0.99", CurrencyType::diamonds, "5", true},
             {0, 0, "0.99", CurrencyType::money, "$0.99", CurrencyType::coins, "0", false},
         }) {
        IapItem item{.priceCoins = example.coins, .priceDiamonds = example.diamonds};
        // Every row has a sku, so the rows without a money text show that a sku alone does not put
        // money first.
        item.sku.skuGoogle = "sku";
        if (!example.money.empty())
            item.SetPricingInfos(Decimal::Parse(example.money), "$" + example.money, "USD");
        SCOPED_TRACE(example.firstText + " " + example.secondText);
        EXPECT_EQ(item.firstCurrencyType(), example.first);
        EXPECT_EQ(item.firstCurrencyString(), example.firstText);
        EXPECT_EQ(item.secondCurrencyType(), example.second);
        EXPECT_EQ(item.secondCurrencyString(), example.secondText);
        EXPECT_EQ(item.hasSecondaryCurrency(), example.hasSecond);
        EXPECT_EQ(item.secondCurrencyValue(),
                  example.second == CurrencyType::diamonds ? example.diamonds : example.coins);
    }
}

TEST(IapItem, SaysWhatItContainsAndWhatThatCostsAPiece) {
    IapItem item{.id = "box", .type = IapType::bundle, .contents = {.items = {{"a", 2}, {"b", 3}}, .coins = 10}};
    item.priceDiamonds = 20;
    EXPECT_EQ(item.CountContent(CurrencyType::items), 5);
    EXPECT_EQ(item.GetSignificantContent(), CurrencyType::coins);
    item.contents.diamonds = 10;
    // With ten of each, diamonds take precedence over coins.
    EXPECT_EQ(item.GetSignificantContent(), CurrencyType::diamonds);
    // The 20 diamonds are divided by 2 + 3 = 5 items; the coins and diamonds in the box do not
    // count towards the pieces.
    EXPECT_EQ(item.GetPricePerUnit(CurrencyType::diamonds, CurrencyType::items), Decimal::Parse("4"));
    EXPECT_THAT(item.GetContentItems(), ElementsAre(Pair("a", 2), Pair("b", 3)));
    EXPECT_TRUE(item.Contains("b"));
    EXPECT_FALSE(item.Contains(""));
    EXPECT_EQ(IapItem{}.GetSignificantContent(), CurrencyType::undef);

    // Captures only the three calls below. The list of errors must match in full, so asking for
    // the text of an undef price has to stay silent while the other two each log a message.
    LogCapture log;
    EXPECT_EQ(item.CountContent(CurrencyType::money), 0);
    EXPECT_EQ(item.GetPrice(CurrencyType::items), 0);
    EXPECT_EQ(item.GetPriceAsString(CurrencyType::undef), "");
    EXPECT_THAT(log.errors,
                ElementsAre("IapItem.GetContentCount: type money selected!", "IapItem.GetPrice: type items selected!"));
}

TEST(PurchaseData, IsAPurchaseOnlyWhenSomethingWasPaid) {
    // Only an id and an amount are given, so there is no currency and nothing was paid.
    const PurchaseData grant("sofa", 2);
    EXPECT_FALSE(grant.purchase());
    EXPECT_EQ(grant.currencyType(), CurrencyType::undef);

    const PurchaseData money("pack", "pack_sku", "EUR", 1.99F, 1, "easter");
    EXPECT_TRUE(money.purchase());
    EXPECT_EQ(money.currencyType(), CurrencyType::money);
    EXPECT_EQ(money.phase(), "easter");
    // The same constructor as for money, but with no currency code and a price of 0: the type
    // falls back to undef, and the record is no purchase.
    const PurchaseData early("pack", "pack_sku", "", 0, 1, "");
    EXPECT_FALSE(early.purchase());
    EXPECT_EQ(early.currencyType(), CurrencyType::undef);

    // This overload takes a currency type where the other takes a code, and currency() then
    // returns the name of the type.
    const PurchaseData coins("sofa", "", CurrencyType::coins, 300, 1, "");
    EXPECT_TRUE(coins.purchase());
    EXPECT_EQ(coins.currency(), "coins");
    EXPECT_EQ(PurchaseData("sofa", "", CurrencyType::diamonds, 3, 1, "").currency(), "diamonds");
    EXPECT_FALSE(PurchaseData("sofa", "", CurrencyType::undef, 0, 1, "").purchase());
}

} // namespace
} // namespace vetora::Store
