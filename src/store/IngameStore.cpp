/*
 * Sells catalogue items, keeps the coin and diamond balances and hands out what was bought through
 * events. OnBuy sends money purchases to the device's store, whose answer returns through
 * ProcessPurchase to PurchaseProduct; coins and diamonds are settled at once in BuyIngame.
 * Listeners receive grants by OnPurchase and then OnPurchaseLate. On creation Load restores the
 * saved record, then IndexCatalogue maps ids to items and queries the device's store, whose
 * receipts are compared with purchasedProducts. One busy flag, shared by all purchases, bars a
 * second one meanwhile.
 */
#include "store/IngameStore.h"

#include "core/session/Game.h"
#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/analytics/EventTracker.h"
#include "store/purchases/SaveKeys.h"
#include "store/record/StoreRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vetora::Store {
namespace {

using device::Billing;

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Callers add or subtract in 64 bits, so the true result arrives here and is cut to the int range
// instead of overflowing.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// For money, true means only that the device's store was asked: the grant, or the failure that
// ends busy, comes later, and isFree plays no part. For coins and diamonds, true means that the
// purchase is complete.
bool IngameStore::OnBuy(const std::string& id, CurrencyType type, bool isFree) {
    Log::Info("IngameStore: OnBuy {} - {}", id, NameOf(type));
    if (busy) {
        Log::Error("IngameStore: still busy on buy!");
        return false;
    }
    if (!instance) {
        Log::Error("IngameStore: no instance!");
        return false;
    }
    if (instance->itemDict.empty()) {
        Log::Error("IngameStore: no itemDict!");
        return false;
    }
    const IapItem* found = FindItem(id);
    if (!found) {
        Log::Error("IngameStore: item \"{}\" not found!", id);
        return false;
    }
    const IapItem& item = *found;
    if (type != CurrencyType::money)
        return instance->BuyIngame(item, type, isFree);
    // The device's store takes purchases only once it has told its products.
    if (!storeController) {
        Log::Error("IngameStore: the device's store is not ready, cannot buy {}", item.id);
        return false;
    }
    storeController->InitiatePurchase(item.id);
    SetBusy(true);
    return true;
}

bool IngameStore::AddCoins(int value, bool save) {
    return ChangeBalance(coins, value, save, OnCoinsAdded);
}

bool IngameStore::AddDiamonds(int value, bool save) {
    return ChangeBalance(diamonds, value, save, OnDiamondsAdded);
}

// Raises again what the loaded game should have. First come the grants that were noted while no
// game was playing, which are handed out once; then the items owned for good, which are repeated
// at each call. The grants are gathered in a list beforehand, so listeners that change the store's
// own lists do not disturb the loop.
void IngameStore::RePurchaseItems() {
    Log::Info("IngameStore.RePurchaseItems()");
    if (!instance)
        return;
    std::vector<PurchaseData> grants;
    // Only a loaded game takes them; until then they wait.
    const bool delivering = Game::isPlaying && !instance->undelivered.empty();
    if (delivering)
        for (auto& [id, amount] : std::exchange(instance->undelivered, {}))
            grants.emplace_back(id, amount);
    const std::size_t firstOwned = grants.size();
    for (const std::string& id : instance->purchasedProducts)
        if (instance->IsOwnedForGood(id))
            grants.emplace_back(id, 1);
    for (std::size_t i = 0; i < grants.size(); ++i) {
        // Marks the repeats for listeners. With two noted grants and three owned items, indices 0
        // and 1 are raised as new and 2 to 4 as regranted.
        regranting = i >= firstOwned;
        OnPurchase.Raise(grants[i]);
    }
    regranting = false;
    for (const PurchaseData& grant : grants)
        OnPurchaseLate.Raise(grant);
    // Saved only after the events, so the stored list of undelivered grants goes away once they
    // have been raised. A listener may have destroyed the store, hence the second test of
    // instance.
    if (delivering && instance)
        instance->Save();
}

Availability IngameStore::GetItemAvailability(const std::string& id) {
    const IapItem* known = FindItem(id);
    if (!known) {
        Log::Warning("IngameStore.GetItemAvailability: id {} unknown", id);
        return Availability::undef;
    }
    const IapItem& item = *known;
    // Tested before the callback, so a one-time item that was bought reads as maxPurchased even
    // when no callback is set.
    if (item.onetimePurchasable && Holds(instance->purchasedProducts, item.id))
        return Availability::maxPurchased;
    if (!itemDataCallback)
        return Availability::undef;
    // -1 stands for no answer and sets no limit. A max of 0 locks the item, and a positive max is
    // reached when current equals it, such as 3 of 3.
    int current = -1;
    int max = -1;
    itemDataCallback(item.id, current, max);
    if (max == 0)
        return Availability::locked;
    if (max > 0 && current >= max)
        return Availability::maxPurchased;
    if (item.type != IapType::bundle)
        return Availability::available;
    // A single content at its limit blocks the whole bundle, since the buyer could not use that
    // part.
    for (const BundleContent& content : item.contents.items) {
        current = -1;
        max = -1;
        itemDataCallback(content.id, current, max);
        if (max > 0 && current >= max)
            return Availability::maxPurchased;
    }
    return Availability::available;
}

IapItem* IngameStore::GetItem(const std::string& id) {
    IapItem* item = FindItem(id);
    if (!item)
        Log::Warning("IngameStore - GetItem() unknown id: {}", id);
    return item;
}

bool IngameStore::GetItemAmounts(const std::string& id, int& count, int& max) {
    // Set first, so that a missing callback leaves -1 in both rather than the caller's old values.
    count = -1;
    max = -1;
    return itemDataCallback && itemDataCallback(id, count, max);
}

// The id is only added in memory and reaches the preferences with the next Save. The event is
// raised even when the id was known before.
bool IngameStore::MarkAsKnown(const std::string& id) {
    if (instance && !Holds(instance->knownIDs, id))
        instance->knownIDs.push_back(id);
    OnNewItemsChanged.Raise(GetNewItemsCount());
    return true;
}

bool IngameStore::IsKnownID(const std::string& id) {
    return instance && Holds(instance->knownIDs, id);
}

int IngameStore::GetNewItemsCount() {
    if (!instance)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        instance->items, [](const IapItem& item) { return !Holds(instance->knownIDs, item.id); }));
}

void IngameStore::Restore() {
    Log::Info("IngameStore: Restore");
    if (busy) {
        Log::Error("IngameStore: still busy, skipped Restore()");
        return;
    }
    restoreActive = true;
    SetBusy(true);
    SetBusy(false);
    restoreActive = false;
}

// On false the caller's price is left untouched.
bool IngameStore::GetPrice(const std::string& id, std::string& price) {
    if (id.empty())
        return false;
    const IapItem* item = FindItem(id);
    if (!item) {
        Log::Error("IngameStore.GetPrice: unknown id {}", id);
        return false;
    }
    price = item->price;
    return true;
}

bool IngameStore::WasPurchased(const std::string& id) {
    return instance && Holds(instance->purchasedProducts, id);
}

void IngameStore::KillSavegames() {
    device::Preferences::Get().DeleteKey(SaveKeys::savekey);
    device::Preferences::Get().DeleteKey(SaveKeys::savekeyFirstStart);
}

void IngameStore::Save() const {
    device::Preferences& preferences = device::Preferences::Get();
    preferences.SetString(
        SaveKeys::savekey,
        StoreRecord{.coins = coins, .diamonds = diamonds, .knownIDs = knownIDs, .purchasedProducts = purchasedProducts}
            .ToText());
    // With nothing left to deliver the key must go, or the next start would load grants that were
    // already handed out.
    if (undelivered.empty()) {
        preferences.DeleteKey(SaveKeys::savekeyUndelivered);
        return;
    }
    std::string text;
    // Two grants read like "box,2|key,1|". LoadUndelivered splits at bars and then at the last
    // comma, so an id may contain a comma but not a bar.
    for (const auto& [id, amount] : undelivered)
        text += fmt::format("{},{}|", id, amount);
    preferences.SetString(SaveKeys::savekeyUndelivered, text);
}

void IngameStore::ValidateConsumables() const {
    for (const IapItem& item : items)
        if (item.consumable)
            Log::Info("Consumable item found, name: {}", item.id);
}

// Takes the products the device's store reports, both at start and after a restore; without a
// device it is called with an empty list. storeController is set here and nowhere earlier, which
// is why OnBuy refuses money purchases until this has run.
void IngameStore::OnInitialized(const std::vector<Billing::Product>& products) {
    if (module)
        storeController = module;
    Log::Info("IngameStore: OnInitialized - {} items found!", products.size());
    std::vector<SkuDetails> details;
    details.reserve(products.size());
    // A receipt outweighs availability: a product that was paid for counts as purchased even if it
    // can still be bought.
    for (const Billing::Product& product : products)
        details.push_back({.id = product.definition.id,
                           .price = product.localizedPriceString,
                           .currency = product.isoCurrencyCode,
                           .priceValue = product.localizedPrice,
                           .state = product.hasReceipt            ? IapState::purchased
                                    : product.availableToPurchase ? IapState::available
                                                                  : IapState::hidden});
    OnQueryInventorySucceededEvent(details);
    initialized = true;
}

void IngameStore::OnInitializeFailed(Billing::InitializationFailureReason reason) {
    OnInitializeFailed(reason, {});
    SetBusy(false);
    // A failure also ends the wait for the device's store. Purchases with coins and diamonds go on
    // working, as they do not need storeController.
    initialized = true;
}

void IngameStore::OnInitializeFailed(Billing::InitializationFailureReason reason, const std::string& /*message*/) {
    switch (reason) {
    case Billing::InitializationFailureReason::purchasingUnavailable:
        Log::Info("IngameStore: OnInitializeFailed (Billing disabled!)");
        break;
    case Billing::InitializationFailureReason::noProductsAvailable:
        Log::Info("IngameStore: OnInitializeFailed (No products available for purchase!)");
        break;
    case Billing::InitializationFailureReason::appNotKnown:
        Log::Error(
            "IngameStore: OnInitializeFailed (Is your App correctly uploaded on the relevant publisher console?)");
        break;
    default: Log::Info("IngameStore: OnInitializeFailed (unknown error)");
    }
}

void IngameStore::ProcessPurchase(const Billing::Product& product) {
    // The receipt proves a payment, so it stays out of the log.
    Log::Info("IngameStore: Purchase OK: {}", product.definition.id);
    PurchaseProduct(product.definition.id);
}

void IngameStore::OnPurchaseFailed(const Billing::Product& product, Billing::PurchaseFailureReason reason) {
    OnPurchaseFailed(product.definition.id, reason);
}

void IngameStore::OnPurchaseFailed(const std::string& productId, Billing::PurchaseFailureReason reason) {
    Log::Info("IngameStore.OnPurchaseFailed: {} - {}", productId, NameOf(reason));
    SetBusy(false);
}

void IngameStore::OnQueryInventorySucceededEvent(const std::vector<SkuDetails>& products) {
    // Held through the loop, so listeners can tell that these grants come from receipts and not
    // from a purchase made just now.
    restoreActive = true;
    for (const SkuDetails& product : products) {
        if (const auto found = itemDict.find(product.id); found != itemDict.end()) {
            IapItem& item = *found->second;
            // A receipt without an entry in purchasedProducts is a purchase this record has
            // missed. The grant is recorded under the same id that is tested here, so the next
            // query does not repeat it.
            if (product.state == IapState::purchased && !Holds(purchasedProducts, product.id))
                GrantLate(item.id, product.id);
            item.SetPricingInfos(product.priceValue, product.price, product.currency);
        } else if (product.state == IapState::purchased) {
            // A receipt for an id outside the catalogue counts for the items that list it among
            // their oldIds.
            for (const IapItem& item : items)
                if (!Holds(purchasedProducts, item.id) && Holds(item.oldIds, product.id))
                    GrantLate(item.id, product.id);
        }
    }
    SetBusy(false);
    Save();
    inventoryQueried = true;
    restoreActive = false;
    OnNewItemsChanged.Raise(GetNewItemsCount());
}

void IngameStore::OnQueryInventoryFailedEvent(const std::string& error) {
    Log::Info("IngameStore: OnQueryInventoryFailedEvent {}", error);
    SetBusy(false);
    restoreActive = false;
}

void IngameStore::OnTransactionsRestored(bool success) {
    Log::Info("IngameStore: OnTransactionsRestored {}", BoolText(success));
    // OnInitialized goes through the receipts again and clears busy on its way; the other branch
    // has to clear it itself.
    if (success && storeController)
        OnInitialized(storeController->Products());
    else
        SetBusy(false);
    restoreActive = false;
}

void IngameStore::OnRestoreSucceededEvent() {
    Log::Info("IngameStore: OnRestoreSucceededEvent()");
    SetBusy(false);
    Save();
    restoreActive = false;
}

void IngameStore::OnDeferred(const Billing::Product& product) {
    Log::Info("IngameStore: OnDeferred: {}", product.definition.id);
}

void IngameStore::OnCreated() {
    Log::Info("IngameStore: starting");
    initialized = false;
    // A second store removes itself and leaves the first one's balances and registration alone.
    if (instance && instance != this) {
        GetObject().Destroy();
        return;
    }
    // Set before Load, because FindItem, GetNewItemsCount and the saving in ChangeBalance go
    // through instance while it runs.
    instance = this;
    // The purchased ids must be loaded before IndexCatalogue asks the device's store, or its
    // receipts would look new and be granted again.
    Load();
    IndexCatalogue();
}

void IngameStore::OnDestroyed() {
    // A duplicate that destroyed itself in OnCreated comes through here too and must not reset the
    // shared state of the store in use.
    if (instance != this)
        return;
    instance = nullptr;
    storeController = nullptr;
    // A store of a later program in the same process starts as in a new process.
    initialized = false;
    inventoryQueried = false;
    busy = false;
    restoreActive = false;
    regranting = false;
    coins = 0;
    diamonds = 0;
    // The device's store was given a reference to this object and must drop it before the object
    // is gone.
    if (module)
        module->Forget(*this);
}

void IngameStore::OnAppPause(bool /*paused*/) {
    // Also catches changes made without saving, such as the ids from MarkAsKnown.
    Save();
}

void IngameStore::Load() {
    // Read first, because Save rewrites or deletes the undelivered key from the list in memory,
    // and LoadOld can save.
    LoadUndelivered();
    coins = 0;
    diamonds = 0;
    knownIDs.clear();
    purchasedProducts.clear();
    device::Preferences& preferences = device::Preferences::Get();
    if (preferences.HasKey(SaveKeys::savekey)) {
        const std::string text = preferences.GetString(SaveKeys::savekey);
        const auto read = StoreRecord::Parse(text);
        if (const auto* refusal = std::get_if<StoreRecord::Refusal>(&read)) {
            // The next Save overwrites the main key, so a damaged text is copied to a key of its
            // own first. A refused record leaves both balances at 0; the free start amounts are
            // for players without any record.
            if (refusal->damaged) {
                preferences.SetString(SaveKeys::savekeyDamaged, text);
                Log::Error("{}; it is kept in {}", refusal->reason, SaveKeys::savekeyDamaged);
            } else {
                Log::Warning("{}", refusal->reason);
            }
        } else {
            const auto& record = std::get<StoreRecord>(read);
            coins = record.coins;
            diamonds = record.diamonds;
            knownIDs = record.knownIDs;
            for (const std::string& id : record.purchasedProducts)
                AddPurchasedProductID(id);
        }
    } else if (preferences.HasKey(SaveKeys::savekeyOld)) {
        LoadOld(preferences.GetString(SaveKeys::savekeyOld));
    } else {
        coins = std::max(startCoinsFree, 0);
        diamonds = std::max(startDiamondsFree, 0);
    }
    RaiseCurrencies(false);
    OnNewItemsChanged.Raise(GetNewItemsCount());
}

void IngameStore::LoadOld(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text, ';');
    // The older text holds the coins in its first field and ids at the odd places after it. An id
    // counts only if another field follows it.
    for (std::size_t part = 1; part + 1 < parts.size() && part <= 19997; part += 2)
        PurchaseProduct(std::string(parts[part]));
    const auto oldCoins = ParseInt(parts[0]);
    if (!oldCoins)
        Log::Warning("IngameStore.Load: the older record's coins are no whole number");
    // Adds the difference, so the balance ends at the recorded amount whatever came before: with
    // 200 held and 500 recorded, 300 are added. Unreadable coins count as 0.
    AddCoins(ClampToInt(std::int64_t{oldCoins.value_or(0)} - coins), true);
}

void IngameStore::AddPurchasedProductID(const std::string& id) {
    if (id.empty())
        return;
    if (!Holds(purchasedProducts, id))
        purchasedProducts.push_back(id);
    // An id that items list among their oldIds marks those items as purchased too, so a purchase
    // recorded under an older id still counts for its successor.
    if (!itemDict.contains(id))
        for (const IapItem& item : items)
            if (Holds(item.oldIds, id) && !Holds(purchasedProducts, item.id))
                purchasedProducts.push_back(item.id);
    Log::Info("IngameStore.AddPurchasedProductID: {}", id);
}

// Enters items under their id and their sku, so FindItem accepts either. The entries point into
// items, so its elements must not be moved afterwards.
void IngameStore::IndexCatalogue() {
    std::vector<Billing::ProductDefinition> products;
    for (IapItem& item : items) {
        if (!itemDict.try_emplace(item.id, &item).second)
            Log::Warning("IngameStore: the id {} is sold twice; the first entry counts", item.id);
        const std::string& sku = item.sku.skuGoogle;
        // An item without a sku is not announced to the device's store but can still be found by
        // its id.
        if (sku.empty())
            continue;
        // A sku equal to the item's own id finds the entry made just before and is no clash.
        if (const auto [entry, added] = itemDict.try_emplace(sku, &item); !added && entry->second != &item)
            Log::Warning("IngameStore: the sku {} is sold twice; the first entry counts", sku);
        products.push_back(
            {.id = item.id,
             .storeSpecificId = sku,
             .type = item.consumable ? Billing::ProductType::consumable : Billing::ProductType::nonConsumable});
        Log::Info("IngameStore: add product: GooglePlay - {} - {} {}", item.id, sku, BoolText(item.consumable));
    }
    module = Billing::Find();
    if (!module) {
        StartRoutine(InitializeWithoutDevice());
        return;
    }
    module->Initialize(std::move(products), *this);
    Log::Info("IngameStore: asked the device's store to initialise");
}

Routine IngameStore::InitializeWithoutDevice() {
    // Without a device's store an empty answer is given after a pause, so whoever waits for the
    // initialisation still sees it end. storeController stays unset.
    co_await Seconds{2};
    OnInitialized({});
}

bool IngameStore::BuyIngame(const IapItem& item, CurrencyType type, bool isFree) {
    if (type != CurrencyType::coins && type != CurrencyType::diamonds)
        return false;
    const int price = type == CurrencyType::coins ? item.priceCoins : item.priceDiamonds;
    const int balance = type == CurrencyType::coins ? coins : diamonds;
    // A gift needs no balance, but it must be something that is sold for that currency.
    if (price <= 0 || (!isFree && price > balance))
        return false;
    // Built before any balance event is raised, so it holds the offer phase in which the purchase
    // was made.
    const PurchaseData record(item.id, item.sku.skuGoogle, type, static_cast<float>(price), 1, GetOfferPhase(item.id));
    if (!isFree)
        type == CurrencyType::coins ? AddCoins(-price, true) : AddDiamonds(-price, true);
    if (item.contents.diamonds > 0)
        AddDiamonds(item.contents.diamonds, true);
    if (item.contents.coins > 0)
        AddCoins(item.contents.coins, true);
    OnPurchase.Raise(record);
    EventTracker::OnEvent("buy_ingame", "item", item.id, "currency", record.currency());
    OnPurchaseLate.Raise(record);
    std::vector<PurchaseData> grants;
    for (const BundleContent& content : item.contents.items)
        grants.emplace_back(content.id, content.amount);
    // Two rounds, so that when the first OnPurchaseLate of a content is raised, the contents have
    // all had their OnPurchase.
    for (const PurchaseData& grant : grants)
        OnPurchase.Raise(grant);
    for (const PurchaseData& grant : grants)
        OnPurchaseLate.Raise(grant);
    Save();
    SetBusy(false);
    return true;
}

// Grants a paid product: its coins and diamonds, the item itself and a bundle's contents. An id
// that is not found grants nothing, but the record is still saved and busy is cleared, so the
// store does not stay blocked.
void IngameStore::PurchaseProduct(const std::string& id) {
    Log::Info("IngameStore: PurchaseProduct: {}", id);
    if (const IapItem* found = FindItem(id)) {
        const IapItem& item = *found;
        if (item.contents.coins > 0)
            AddCoins(item.contents.coins, true);
        if (item.contents.diamonds > 0)
            AddDiamonds(item.contents.diamonds, true);
        const std::string phase = GetOfferPhase(item.id);
        const PurchaseData record(item.id, item.sku.skuGoogle, item.currency,
                                  static_cast<float>(item.priceValue.ToDouble()), 1, phase);
        purchasedProducts.push_back(item.id);
        // Only consumables are noted for later: RePurchaseItems finds the others in
        // purchasedProducts and raises them for the next game anyway.
        if (item.consumable)
            DeliverOnce(item.id, 1);
        OnPurchase.Raise(record);
        std::vector<PurchaseData> contents;
        for (const BundleContent& content : item.contents.items) {
            // Contents carry a price of 0 and the bundle's phase, so the payment is counted once,
            // on the bundle's own record.
            contents.emplace_back(content.id, "", "", 0.F, content.amount, phase);
            purchasedProducts.push_back(content.id);
            DeliverOnce(content.id, content.amount);
            OnPurchase.Raise(contents.back());
        }
        OnPurchaseLate.Raise(record);
        for (const PurchaseData& content : contents)
            OnPurchaseLate.Raise(content);
        if (item.type == IapType::bundle)
            OnBundlePurchase.Raise(true);
    }
    Save();
    SetBusy(false);
}

// Raises the item alone; coins, diamonds and bundle contents are not credited on this path. The id
// is recorded between the two events, so late listeners already find it in purchasedProducts.
void IngameStore::GrantLate(const std::string& itemId, const std::string& recordedId) {
    const PurchaseData grant(itemId, 1);
    OnPurchase.Raise(grant);
    purchasedProducts.push_back(recordedId);
    OnPurchaseLate.Raise(grant);
}

void IngameStore::DeliverOnce(const std::string& id, int amount) {
    // In a running game the listeners of OnPurchase take the grant at once. Otherwise it waits in
    // this list, which Save stores, for RePurchaseItems.
    if (!Game::isPlaying)
        undelivered.emplace_back(id, amount);
}

bool IngameStore::IsOwnedForGood(const std::string& id) const {
    if (const IapItem* item = FindItem(id))
        return !item->consumable;
    // An id outside the catalogue counts as owned unless some bundle contains it, because bundle
    // contents are handed out once and must not be repeated.
    return std::ranges::none_of(items, [&](const IapItem& item) {
        return std::ranges::any_of(item.contents.items, [&](const BundleContent& content) { return content.id == id; });
    });
}

void IngameStore::LoadUndelivered() {
    undelivered.clear();
    const std::string text = device::Preferences::Get().GetString(SaveKeys::savekeyUndelivered);
    for (const std::string_view entry : Split(text, '|')) {
        const std::size_t comma = entry.rfind(',');
        const auto amount = comma == std::string_view::npos ? std::nullopt : ParseInt(entry.substr(comma + 1));
        // The stored text ends with a bar, so an empty last piece is normal and passes without a
        // warning; a broken entry is dropped while the rest are kept.
        if (amount)
            undelivered.emplace_back(entry.substr(0, comma), *amount);
        else if (!entry.empty())
            Log::Warning("IngameStore.Load: an undelivered purchase reads \"{}\" and is dropped", entry);
    }
}

bool IngameStore::ChangeBalance(int& balance, int value, bool save, Event<int>& onAdded) {
    // Zero and overdrafts change nothing and raise no event: from a balance of 50, -60 is refused
    // and -50 leaves 0. The value is negated in 64 bits because the smallest int has no positive
    // counterpart.
    if (value == 0 || (value < 0 && -std::int64_t{value} > balance))
        return false;
    // A sum beyond the largest balance stops there rather than wrapping round.
    balance = std::max(ClampToInt(std::int64_t{balance} + value), 0);
    if (save && instance)
        instance->Save();
    RaiseCurrencies(save);
    // Spending shows only in the currency events; the added event is for gains.
    if (value > 0)
        onAdded.Raise(value);
    return true;
}

void IngameStore::RaiseCurrencies(bool saved) {
    // Two events in sequence, so late listeners run after the ordinary ones have taken in the new
    // balances.
    OnCurrenciesUpdated.Raise(coins, diamonds, saved);
    OnCurrenciesUpdatedLate.Raise(coins, diamonds, saved);
}

void IngameStore::SetBusy(bool value) {
    // Setting the same value again raises nothing, so paths that clear busy more than once report
    // one change.
    if (busy == value)
        return;
    busy = value;
    OnBusyStateChange.Raise(value);
}

IapItem* IngameStore::FindItem(std::string_view id) {
    if (!instance)
        return nullptr;
    const auto found = instance->itemDict.find(id);
    return found != instance->itemDict.end() ? found->second : nullptr;
}

std::string IngameStore::GetOfferPhase(const std::string& id) {
    return offerPhaseCallback ? offerPhaseCallback(id) : std::string();
}

} // namespace vetora::Store
