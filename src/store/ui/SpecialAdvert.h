#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/SpecialAdvertType.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

/// A part of a badge that shows only for one currency, such as the coin beside a compared price.
struct CurrencyDependent {
    std::string label;
    Store::CurrencyType currency = Store::CurrencyType::undef;
    Ref<Object> obj;
    VETORA_RECORD(CurrencyDependent, label, currency, obj)

    void SetActive(Store::CurrencyType active) const {
        if (obj)
            obj->SetActive(active == currency);
    }
};

/// One badge of a store entry: a ribbon such as "hot", a computed discount, or the countdown of a timed offer.
class SpecialAdvert final : public Component {
public:
    SpecialAdvertType advertType = SpecialAdvertType::undef;
    Ref<Text> text;
    std::vector<CurrencyDependent> currencyDependents;
    /// A text with "%VALUE%" for the value that the badge is given.
    std::string rawTextLocaID;
    float pauseValue = 0;
    std::string timerID;

    VETORA_FIELDS(Component, advertType, text, currencyDependents, rawTextLocaID, pauseValue, timerID)

public:
    SpecialAdvertType type() const { return advertType; }
    /// Shows the badge with the text and the parts of that currency, or hides it; either stops a countdown.
    void Init(bool active, const std::string& value, Store::CurrencyType currency);
    /// Counts the offer of that timed id down, once a second, until it has run out.
    void SetTimer(const std::string& newTimerID);
    bool counting() const { return refreshing; }

private:
    void OnFrame() override;
    void Refresh();

    bool refreshing = false;
};

} // namespace vetora::StoreUI
