#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/Enum.h"
#include "engine/base/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace vetora::device {

/// The device's store, which sells products for real money. Every answer comes in a later frame, through the listener
/// given to `Initialize`, which must stay alive until it calls `Forget`.
class Billing : public Service<Billing> {
public:
    VETORA_NESTED_ENUM(ProductType, consumable, nonConsumable);
    VETORA_NESTED_ENUM(InitializationFailureReason, purchasingUnavailable, noProductsAvailable, appNotKnown);
    VETORA_NESTED_ENUM(PurchaseFailureReason, purchasingUnavailable, existingPurchasePending, productUnavailable,
                       signatureInvalid, userCancelled, paymentDeclined, duplicateTransaction, unknown);

    struct ProductDefinition {
        /// The game's id, which all answers use.
        std::string id;
        /// The id in the device's store.
        std::string storeSpecificId;
        ProductType type = ProductType::consumable;
    };

    struct Product {
        ProductDefinition definition;
        /// With the currency's sign, as the player's country writes it.
        std::string localizedPriceString;
        Decimal localizedPrice;
        /// ISO 4217.
        std::string isoCurrencyCode;
        bool availableToPurchase = false;
        /// Held for non-consumables that the player owns. Receipts prove a payment: never log or show them.
        bool hasReceipt = false;
        std::string receipt;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        /// The products in the order in which they were defined; from now on purchases may be made.
        virtual void OnInitialized(const std::vector<Product>& products) = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
        /// The purchase is finished when this returns, and a consumable may be bought again.
        virtual void ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    };

    virtual ~Billing() = default;

    /// Once a run. Answers with `OnInitialized` or `OnInitializeFailed`.
    virtual void Initialize(std::vector<ProductDefinition> products, Listener& listener) = 0;
    /// Only after `OnInitialized`. Answers with `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// As last reported; empty before `OnInitialized`.
    virtual std::vector<Product> Products() const = 0;
    /// No answer reaches the listener after this.
    virtual void Forget(const Listener& listener) = 0;
};

} // namespace vetora::device
