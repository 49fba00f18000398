#pragma once

#include "device/Billing.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>

namespace vetora::device {

class Files;

/// A store in which nothing costs money, so that purchases can be tried on a computer. Its prices are the content's
/// table `device/test_store`, by store id; a product without a row is not offered. Before each purchase it asks in the
/// dialog `device/test_purchase`, which says that this is a test, shows the product's name (its child of `Titles` named
/// for the store id, or else the store id) and price, and answers once a button is pressed. It keeps the
/// receipts of non-consumables in a file of the data folder, and it always initialises, with what prices it has.
class TestStore final : public Billing {
public:
    static constexpr std::string_view receiptsFile = "test_store_receipts.txt";

    explicit TestStore(const Files& files) : files(files) {}

    void Initialize(std::vector<ProductDefinition> definitions, Listener& newListener) override;
    void InitiatePurchase(std::string_view productId) override;
    std::vector<Product> Products() const override { return products; }
    void Forget(const Listener& oldListener) override;

    /// Delivers the answers of the previous frames.
    void Step();
    /// The product that waits for the player, or none.
    const Product* PendingPurchase() const;
    /// What the dialog's buttons do: buy the pending product, or cancel.
    void Answer(bool buy);

private:
    void Later(std::function<void(Listener&)> answer);
    void ReadPrices();
    std::vector<std::string> ReadReceipts() const;
    void KeepReceipt(const Product& product) const;
    void ShowDialog(const Product& product);

    const Files& files;
    Listener* listener = nullptr;
    std::vector<Product> products;
    std::vector<std::function<void(Listener&)>> answers;
    std::optional<std::size_t> pending;
    Ref<Object> dialog;
    int transactions = 0;
};

} // namespace vetora::device
