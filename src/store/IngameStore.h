#pragma once

#include "device/Analytics.h"
#include "device/Billing.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "store/catalogue/Availability.h"
#include "store/catalogue/IapEditorPlatform.h"
#include "store/catalogue/IapItem.h"
#include "store/purchases/PurchaseData.h"
#include "store/purchases/SkuDetails.h"
#include "store/purchases/StoreDelegates.h"

#include <map>
#include <utility>

namespace vetora::Store {

/// The store: the catalogue, the coins and diamonds, and everything bought with money. It sells for coins and diamonds
/// itself and for money through the device's store; each purchase or grant is announced on `OnPurchase`, and whoever
/// owns such things takes it from there. Its state is the class's, so that the game reaches it without a reference.
/// It starts when its object is switched on, once the game has joined its events.
class IngameStore final : public Component, private device::Billing::Listener {
public:
    using Parameters = device::Analytics::Parameters;

    static inline Ref<IngameStore> instance;
    /// Never below 0.
    static inline int coins = 0;
    static inline int diamonds = 0;
    /// While a purchase for money is under way.
    static inline bool busy = false;
    /// Once the device's store has told its products, or has failed to start.
    static inline bool initialized = false;
    static inline bool inventoryQueried = false;
    static inline bool restoreActive = false;
    /// While products owned for good are handed out again after a load; their owners have them already.
    static inline bool regranting = false;
    /// The device's store, from when it has told its products; none in a run without one.
    static inline device::Billing* storeController = nullptr;

    static inline ItemDataDelegate itemDataCallback;
    static inline GetOfferPhaseDelegate offerPhaseCallback;
    static inline CheckAvailabilityDelegate checkAvailabilityCallback;
    static inline SetNotificationDelegate setNotificationDelegate;

    static inline Event<int> OnCoinsAdded;
    static inline Event<int> OnDiamondsAdded;
    /// Coins, diamonds, and whether the change is to be saved.
    static inline Event<int, int, bool> OnCurrenciesUpdated;
    static inline Event<int, int, bool> OnCurrenciesUpdatedLate;
    static inline Event<const PurchaseData&> OnPurchase;
    static inline Event<const PurchaseData&> OnPurchaseLate;
    static inline Event<bool> OnBundlePurchase;
    static inline Event<const std::string&, const Parameters&> OnEventTracking;
    static inline Event<bool> OnBusyStateChange;
    /// The number of catalogue entries that the player has not seen yet.
    static inline Event<int> OnNewItemsChanged;

    /// For coins or diamonds the purchase is made at once; for money it has only begun when this returns true. With
    /// `isFree` nothing is paid, though the item must be sold for that currency.
    static bool OnBuy(const std::string& id, CurrencyType type, bool isFree);
    /// Credits a positive value, debits a negative one if the balance suffices. Saves the record if `save`.
    static bool AddCoins(int value, bool save);
    static bool AddDiamonds(int value, bool save);
    /// At the end of every load: hands out again what is owned for good, and once what was bought while no game was
    /// loaded.
    static void RePurchaseItems();
    static Availability GetItemAvailability(const std::string& id);
    /// By id or device sku; warns of an unknown id.
    static IapItem* GetItem(const std::string& id);
    static bool GetItemAmounts(const std::string& id, int& count, int& max);
    static bool MarkAsKnown(const std::string& id);
    static bool IsKnownID(const std::string& id);
    static int GetNewItemsCount();
    static void Restore();
    static bool GetPrice(const std::string& id, std::string& price);
    static bool WasPurchased(const std::string& id);
    static void ShowStore(CurrencyType /*currency*/) {}
    static void KillSavegames();

    void Save() const;
    std::string GetBillingID() const { return googleBillingFree; }
    void UniquenessChecker() const {}
    void ValidateConsumables() const;

    /// The device's store's answers; also for a test that stands in for it.
    void OnInitialized(const std::vector<device::Billing::Product>& products) override;
    void OnInitializeFailed(device::Billing::InitializationFailureReason reason) override;
    void OnInitializeFailed(device::Billing::InitializationFailureReason reason, const std::string& message);
    void ProcessPurchase(const device::Billing::Product& product) override;
    void OnPurchaseFailed(const device::Billing::Product& product,
                          device::Billing::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const std::string& productId, device::Billing::PurchaseFailureReason reason);
    void OnQueryInventorySucceededEvent(const std::vector<SkuDetails>& products);
    void OnQueryInventoryFailedEvent(const std::string& error);
    void OnTransactionsRestored(bool success);
    void OnRestoreSucceededEvent();
    void OnDeferred(const device::Billing::Product& product);

    /// The catalogue, in the order in which the store screens list it.
    std::vector<IapItem> items;
    /// Catalogue ids that the player has seen in the store.
    std::vector<std::string> knownIDs;
    /// Ids bought with money or granted by the device's store, in order; one may stand several times.
    std::vector<std::string> purchasedProducts;
    int startCoinsFree = 0;
    int startDiamondsFree = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    /// What the end of the session credited must outlive the program.
    void OnAppQuit() override { Save(); }

    void Load();
    void LoadOld(const std::string& text);
    void AddPurchasedProductID(const std::string& id);
    void IndexCatalogue();
    Routine InitializeWithoutDevice();
    bool BuyIngame(const IapItem& item, CurrencyType type, bool isFree);
    void PurchaseProduct(const std::string& id);
    void GrantLate(const std::string& itemId, const std::string& recordedId);
    /// Real-money deliveries that no load will hand out again: kept for the next load if no game is loaded.
    void DeliverOnce(const std::string& id, int amount);
    /// Whether the loads hand out this purchased id again: what is owned for good, not what is counted.
    bool IsOwnedForGood(const std::string& id) const;
    void LoadUndelivered();
    static bool ChangeBalance(int& balance, int value, bool save, Event<int>& onAdded);
    static void RaiseCurrencies(bool saved);
    static void SetBusy(bool value);
    /// By id or sku, without a warning.
    static IapItem* FindItem(std::string_view id);
    static std::string GetOfferPhase(const std::string& id);

    /// Catalogue ids and device skus, which share one space.
    std::map<std::string, IapItem*, std::less<>> itemDict;
    /// The device's store that was asked to start, which must forget this store when it goes.
    device::Billing* module = nullptr;
    /// Store ids with the amounts that still await a loaded game.
    std::vector<std::pair<std::string, int>> undelivered;

    IapEditorPlatform editorPlatform = IapEditorPlatform::google;
    bool editorPurchaseSuccess = true;
    std::string categoryCoins = "currencies";
    std::string categoryDiamonds = "currencies";
    int startCoinsFull = 0;
    int startDiamondsFull = 0;
    int startCoinsDebug = 10000;
    int startDiamondsDebug = 0;
    std::string googleBillingFull;
    std::string googleBillingFree;

    VETORA_FIELDS(Component, items, startCoinsFree, startDiamondsFree, editorPlatform, editorPurchaseSuccess,
                  categoryCoins, categoryDiamonds, startCoinsFull, startDiamondsFull, startCoinsDebug,
                  startDiamondsDebug, googleBillingFull, googleBillingFree)
};

} // namespace vetora::Store
