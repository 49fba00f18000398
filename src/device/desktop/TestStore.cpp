/*
 * Plays the part of a shop: it loads prices and kept receipts, takes one purchase at a time and
 * reports the outcome to a listener. Results go through Later into a queue that Step empties, so
 * the listener is not called from inside Initialize, InitiatePurchase or Answer. A purchase starts
 * in InitiatePurchase, which marks the product as pending and opens the dialog, and ends in
 * Answer, called by a button or directly. Initialize has to come first and its answer has to be
 * delivered by Step, since prices are read only then.
 */
#include "device/desktop/TestStore.h"

#include "device/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace vetora::device {
namespace {

constexpr std::string_view pricesTable = "device/test_store";
constexpr std::string_view dialogTemplate = "device/test_purchase";

} // namespace

void TestStore::Initialize(std::vector<ProductDefinition> definitions, Listener& newListener) {
    // Only a pointer is kept, so the listener must outlive its use here or be taken out with
    // Forget.
    listener = &newListener;
    products.clear();
    for (ProductDefinition& definition : definitions)
        products.push_back({.definition = std::move(definition)});
    // Prices and receipts are read when the answer is delivered, so the content need not be loaded
    // when Initialize is called.
    Later([this](Listener& answered) {
        ReadPrices();
        const std::vector<std::string> receipts = ReadReceipts();
        // Only non-consumables get a receipt back. It has no transaction id, because the file
        // keeps store ids alone.
        for (Product& product : products)
            if (product.definition.type == ProductType::nonConsumable &&
                std::ranges::find(receipts, product.definition.storeSpecificId) != receipts.end()) {
                product.hasReceipt = true;
                product.receipt =
                    nlohmann::json{{"Store", "TestStore"}, {"Payload", product.definition.storeSpecificId}}.dump();
            }
        answered.OnInitialized(products);
    });
}

void TestStore::InitiatePurchase(std::string_view productId) {
    const auto found = std::ranges::find(products, productId, [](const Product& p) { return p.definition.id; });
    // A copy, since the refusal is delivered later and an unknown id has no entry to point to.
    Product asked = found != products.end() ? *found : Product{.definition = {.id = std::string(productId)}};
    PurchaseFailureReason refusal = PurchaseFailureReason::unknown;
    // The order decides which reason is given: an owned product asked for during another purchase
    // is refused for the pending one, not as a duplicate.
    if (found == products.end() || !found->availableToPurchase)
        refusal = PurchaseFailureReason::productUnavailable;
    else if (pending)
        refusal = PurchaseFailureReason::existingPurchasePending;
    else if (found->hasReceipt)
        refusal = PurchaseFailureReason::duplicateTransaction;
    else {
        // The position in products, which Answer and PendingPurchase look up again.
        pending = static_cast<std::size_t>(found - products.begin());
        ShowDialog(*found);
        return;
    }
    Later([asked = std::move(asked), refusal](Listener& answered) { answered.OnPurchaseFailed(asked, refusal); });
}

void TestStore::Forget(const Listener& oldListener) {
    // Does nothing for a listener that has already been replaced, so the newer one stays
    // connected.
    if (listener == &oldListener)
        listener = nullptr;
}

void TestStore::Step() {
    // Answers go to the listener of this moment, not the one at the time of queueing. It is
    // checked before each one because a callback may call Forget; without a listener the answers
    // are dropped.
    for (const auto& answer : std::exchange(answers, {}))
        if (listener)
            LogExceptions("Billing", [&] { answer(*listener); });
}

const Billing::Product* TestStore::PendingPurchase() const {
    return pending ? &products.at(*pending) : nullptr;
}

void TestStore::Answer(bool buy) {
    if (!pending)
        return;
    // The pending mark is cleared as it is read, so a second press finds nothing to answer.
    Product& product = products.at(*std::exchange(pending, std::nullopt));
    if (dialog)
        dialog->Destroy();
    dialog = nullptr;
    if (!buy) {
        Later([product](Listener& answered) {
            answered.OnPurchaseFailed(product, PurchaseFailureReason::userCancelled);
        });
        return;
    }
    // Work on a copy: for a consumable the entry in products stays without this receipt, and it
    // can be bought again.
    Product bought = product;
    // The count goes up before use, so the first purchase of this store object is "test-1".
    bought.receipt = nlohmann::json{{"Store", "TestStore"},
                                    {"TransactionID", "test-" + std::to_string(++transactions)},
                                    {"Payload", product.definition.storeSpecificId}}
                         .dump();
    if (product.definition.type == ProductType::nonConsumable) {
        bought.hasReceipt = true;
        // From here on InitiatePurchase refuses the product as a duplicate, even before the
        // listener has processed the purchase.
        product = bought;
        KeepReceipt(product);
    }
    Later([bought = std::move(bought)](Listener& answered) { answered.ProcessPurchase(bought); });
}

void TestStore::Later(std::function<void(Listener&)> answer) {
    answers.push_back(std::move(answer));
}

void TestStore::ReadPrices() {
    const Resources* resources = Resources::Find();
    if (!resources || !resources->Exists(pricesTable, "table")) {
        Log::Warning("TestStore: there is no table {}, so nothing is offered", pricesTable);
        return;
    }
    try {
        for (const Node& row : resources->ReadNode(pricesTable, "table").children) {
            const auto sku = row.Value(0);
            // No early exit: products that share a store id all get the row's price.
            for (Product& product : products)
                if (product.definition.storeSpecificId == sku) {
                    product.localizedPriceString = row.Get<std::string>("price");
                    product.localizedPrice = row.Get<Decimal>("value");
                    product.isoCurrencyCode = row.Get<std::string>("currency");
                    // Set last, so a row that throws partway does not put its product on offer.
                    // Rows read before it keep their effect.
                    product.availableToPurchase = true;
                }
        }
    } catch (const std::exception& error) {
        Log::Warning("TestStore: {}", error.what());
    }
}

std::vector<std::string> TestStore::ReadReceipts() const {
    std::vector<std::string> receipts;
    const std::string text = files.Read(receiptsFile).value_or("");
    // A missing file reads as empty text and gives no receipts. Blank lines are skipped, including
    // the piece after the last line break.
    for (const std::string_view line : Split(text, '\n'))
        if (!Trim(line).empty())
            receipts.emplace_back(Trim(line));
    return receipts;
}

void TestStore::KeepReceipt(const Product& product) const {
    // The file is read again and written whole, with the new id at the end; an id already there
    // needs no write.
    std::vector<std::string> receipts = ReadReceipts();
    if (std::ranges::find(receipts, product.definition.storeSpecificId) != receipts.end())
        return;
    receipts.push_back(product.definition.storeSpecificId);
    std::string text;
    for (const std::string& sku : receipts)
        text += sku + "\n";
    try {
        files.Write(receiptsFile, text);
    } catch (const std::exception& error) {
        // The product in memory already has its receipt, so a failed write does not undo the
        // purchase.
        Log::Warning("TestStore: the receipt is kept only until the game ends: {}", error.what());
    }
}

void TestStore::ShowDialog(const Product& product) {
    Resources* resources = Resources::Find();
    // Without a world or the template no dialog appears, but the purchase stays pending until
    // Answer is called directly.
    if (!Service<World>::Find() || !resources || !resources->Exists<Template>(dialogTemplate))
        return;
    Object& shown = resources->Load<Template>(std::string(dialogTemplate))->Instantiate();
    dialog = &shown;
    shown.SurviveSceneLoads();
    // A player reads the product's name where the dialog has one; its store id stands in for a missing one.
    Object* title = shown.Find("Titles/" + product.definition.storeSpecificId);
    // Switches on the one title that belongs to this product.
    if (title)
        title->SetActive(true);
    // With a title the line holds only the price; without one it holds the store id, three spaces
    // and the price.
    if (const Object* line = shown.Find("Product"))
        if (auto* text = line->Get<Text>())
            text->SetText(title ? product.localizedPriceString
                                : product.definition.storeSpecificId + "   " + product.localizedPriceString);
    // Either button may be absent from the template; the other still works. The flag is copied
    // into the handler because it lasts for only one round of the loop.
    for (const auto& [name, buy] : {std::pair{"Buy", true}, {"Cancel", false}})
        if (const Object* button = shown.Find(name))
            if (auto* control = button->Get<Button>())
                control->onClicked.Join(nullptr, [this, buying = buy] { Answer(buying); });
}

} // namespace vetora::device
