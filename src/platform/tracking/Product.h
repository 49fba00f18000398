#pragma once

#include "engine/base/Decimal.h"
#include "platform/tracking/Params.h"

namespace vetora::BalsorGames::Tracking {

/// The parameters that describe a purchase. An empty name or type throws `std::invalid_argument`.
class Product : public Params {
public:
    Product& SetRealCurrency(const std::string& type, int amount);
    Product& AddVirtualCurrency(const std::string& name, const std::string& type, std::int64_t amount);
    Product& AddItem(const std::string& name, const std::string& type, int amount);

    /// Into cents, or whatever the currency's smallest unit is; 0 for an unknown currency.
    static int ConvertToMinorCurrency(const std::string& code, Decimal value);

private:
    static Params Describe(const std::string& kind, const std::string& name, const std::string& type,
                           std::int64_t amount);

    List virtualCurrencies;
    List items;
};

} // namespace vetora::BalsorGames::Tracking
