#pragma once

#include "engine/base/Event.h"
#include "platform/analytics/EventTracker.h"
#include "store/PurchaseData.h"

#include <functional>
#include <string>

namespace vetora {

/// The store of coins, diamonds and products.
class IngameStore {
public:
    using ItemDataCallback = std::function<bool(const std::string& id, int& current, int& max)>;
    using OfferPhaseCallback = std::function<std::string(const std::string& id)>;

    static inline Event<const PurchaseData&> OnPurchase;
    static inline Event<int, int, bool> OnCurrenciesUpdated;
    static inline Event<const std::string&, const EventTracker::Parameters&> OnEventTracking;
    static inline ItemDataCallback itemDataCallback;
    static inline OfferPhaseCallback offerPhaseCallback;

    /// Announces every product bought earlier as a restored purchase.
    static void RePurchaseItems() {}
};

} // namespace vetora
