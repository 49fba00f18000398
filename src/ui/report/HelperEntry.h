#pragma once

#include "core/helpers/HelperType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "store/catalogue/CurrencyType.h"
#include "ui/report/HelperState.h"

#include <string>
#include <utility>

namespace vetora {

/// The row that hires one helper: one object for each state, with the price or the work left.
class HelperEntry : public Component {
public:
    HelperType type = HelperType::undef;
    /// Read when the row first runs.
    std::pair<int, Store::CurrencyType> price{0, Store::CurrencyType::undef};
    Ref<Object> objAvailable;
    Ref<Text> txtValueAvailable;
    Ref<Object> objLowMoney;
    Ref<Text> txtValueLowMoney;
    Ref<Object> objActive;
    Ref<Text> txtValueActive;
    Ref<Object> objDisabled;

    VETORA_FIELDS(Component, type, objAvailable, txtValueAvailable, objLowMoney, txtValueLowMoney, objActive,
                  txtValueActive, objDisabled)

public:
    virtual void OnClick();
    /// Opens the store at the currency of the price.
    virtual void OnClickTooExpensive();
    virtual void UpdateEntry();
    void OnStatusChange(HelperType changed, bool hired);
    void SetState(HelperState state, const std::string& text);

protected:
    bool PriceRead() const { return priceRead; }

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool priceRead = false;
};

} // namespace vetora
