#pragma once

#include "core/session/Game.h"
#include "device/Analytics.h"
#include "device/Billing.h"
#include "device/Preferences.h"
#include "engine/scene/Template.h"
#include "store/IngameStore.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

namespace vetora::Store {

class RecordedAnalytics final : public device::Analytics {
public:
    std::vector<std::pair<std::string, Parameters>> sent;

    void Send(std::string_view name, const Parameters& parameters) override { sent.emplace_back(name, parameters); }
};

/// Stands in for the device's store: it keeps what it is asked, and the test answers for it.
class FakeBilling final : public device::Billing {
public:
    std::vector<ProductDefinition> definitions;
    Listener* listener = nullptr;
    std::vector<std::string> purchases;

    void Initialize(std::vector<ProductDefinition> products, Listener& newListener) override {
        definitions = std::move(products);
        listener = &newListener;
    }
    void InitiatePurchase(std::string_view productId) override { purchases.emplace_back(productId); }
    std::vector<Product> Products() const override { return {}; }
    void Forget(const Listener& oldListener) override {
        if (listener == &oldListener)
            listener = nullptr;
    }

    /// Offers every defined product at `price` in dollars, with receipts for `owned`.
    void AnswerProducts(const std::string& price = "1.99", const std::vector<std::string>& owned = {}) {
        std::vector<Product> products;
        for (const ProductDefinition& definition : definitions)
            products.push_back({.definition = definition,
                                .localizedPriceString = "$" + price,
                                .localizedPrice = Decimal::Parse(price),
                                .isoCurrencyCode = "USD",
                                .availableToPurchase = true,
                                .hasReceipt = std::ranges::find(owned, definition.id) != owned.end()});
        listener->OnInitialized(products);
    }
    void Complete(const std::string& id) { listener->ProcessPurchase({.definition = {.id = id}}); }
};

/// A store built from a catalogue snippet, with the device's store, preferences and analytics in memory, and a list
/// of everything that its events announce.
class StoreTest : public SceneTest {
protected:
    StoreTest() {
        registry.Add<IngameStore>("IngameStore");
        IngameStore::OnPurchase.Join(nullptr,
                                     [this](const PurchaseData& data) { events.push_back(Describe("buy", data)); });
        IngameStore::OnPurchaseLate.Join(
            nullptr, [this](const PurchaseData& data) { events.push_back(Describe("late", data)); });
        IngameStore::OnCurrenciesUpdated.Join(nullptr, [this](int coins, int diamonds, bool saved) {
            events.push_back(fmt::format("balance {} {}{}", coins, diamonds, saved ? " saved" : ""));
        });
        IngameStore::OnBundlePurchase.Join(nullptr, [this](bool) { events.emplace_back("bundle"); });
        IngameStore::OnBusyStateChange.Join(nullptr, [this](bool busy) { events.push_back(busy ? "busy" : "idle"); });
        IngameStore::OnNewItemsChanged.Join(nullptr, [this](int count) { newItems = count; });
    }

    /// Its listeners would outlive it: the events are the class's.
    ~StoreTest() override {
        IngameStore::OnPurchase.Clear();
        IngameStore::OnPurchaseLate.Clear();
        IngameStore::OnCurrenciesUpdated.Clear();
        IngameStore::OnCoinsAdded.Clear();
        IngameStore::OnBundlePurchase.Clear();
        IngameStore::OnBusyStateChange.Clear();
        IngameStore::OnNewItemsChanged.Clear();
        // Set by hand, for there is no game in the scene to reset them.
        Game::isPlaying = false;
        IngameStore::itemDataCallback = nullptr;
    }

    static std::string Describe(std::string_view kind, const PurchaseData& data) {
        return fmt::format("{} {} x{}{}", kind, data.id(), data.amount(),
                           data.purchase() ? " paid " + data.currency() : "");
    }

    /// A store whose catalogue is the indented snippet; its coins and diamonds as given, if given.
    IngameStore& Start(std::string_view catalogue, std::optional<std::pair<int, int>> balances = {}) {
        if (balances)
            preferences.SetString("IngameStore", fmt::format("1;{};{};;;", balances->first, balances->second));
        Object& object = Build(fmt::format("object store\n  IngameStore\n    items\n{}", catalogue));
        events.clear();
        return *object.Get<IngameStore>();
    }

    /// The same store, shut and started again with what it stored.
    IngameStore& Restart() {
        world.ClearScene();
        Object& object = resources.Load<Template>("store")->Instantiate();
        events.clear();
        return *object.Get<IngameStore>();
    }

    device::Preferences preferences;
    RecordedAnalytics analytics;
    std::optional<FakeBilling> billing{std::in_place};
    std::vector<std::string> events;
    int newItems = -1;
};

} // namespace vetora::Store
