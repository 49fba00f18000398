/*
 * Builds the nested parameters of a purchase and converts prices to minor units. The two Add
 * methods have Describe check and wrap an entry, append it to a member list and store that whole
 * list under one key, so a purchase can hold several entries, while SetRealCurrency replaces the
 * previous amount.
 */
#include "platform/tracking/Product.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"

#include <algorithm>

namespace vetora::BalsorGames::Tracking {
namespace {

void RequireText(const std::string& text, const std::string& what) {
    if (text.empty())
        throw std::invalid_argument(what + " cannot be null or empty");
}

} // namespace

Product& Product::SetRealCurrency(const std::string& type, int amount) {
    RequireText(type, "Type");
    AddParam("realCurrency", Params().AddParam("realCurrencyType", type).AddParam("realCurrencyAmount", amount));
    return *this;
}

Product& Product::AddVirtualCurrency(const std::string& name, const std::string& type, std::int64_t amount) {
    // Describe throws before anything is appended, so a refused entry leaves the list as it was.
    virtualCurrencies.push_back(Describe("virtualCurrency", name, type, amount));
    // AddParam keeps a copy of the list, so it is handed over again after each addition.
    AddParam("virtualCurrencies", virtualCurrencies);
    return *this;
}

Product& Product::AddItem(const std::string& name, const std::string& type, int amount) {
    items.push_back(Describe("item", name, type, amount));
    AddParam("items", items);
    return *this;
}

Params Product::Describe(const std::string& kind, const std::string& name, const std::string& type,
                         std::int64_t amount) {
    RequireText(name, "Name");
    RequireText(type, "Type");
    Params fields;
    fields.AddParam((kind + "Name").c_str(), name);
    fields.AddParam((kind + "Type").c_str(), type);
    fields.AddParam((kind + "Amount").c_str(), amount);
    return Params().AddParam(kind.c_str(), fields);
}

int Product::ConvertToMinorCurrency(const std::string& code, Decimal value) {
    const Node table = Resources::Get().ReadNode("platform/currencies", "table");
    for (const Node& row : table.children) {
        if (std::ranges::find(row.values, code) == row.values.end())
            continue;
        // One factor of ten per minor digit: 4.99 with 2 digits becomes 49.9, then 499.
        for (int digits = row.Get<int>("digits"); digits > 0; --digits)
            value = value * 10;
        return value.ToInt();
    }
    Log::Warning("Failed to find currency for: {}", code);
    return 0;
}

} // namespace vetora::BalsorGames::Tracking
