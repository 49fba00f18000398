#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Component.h"
#include "store/catalogue/CurrencyType.h"

#include <string>

namespace vetora::StoreUI {

/// One price or content line of a store entry: its first text shows the number.
struct CurrencyObject {
    std::string label;
    Store::CurrencyType type = Store::CurrencyType::undef;
    Ref<Object> obj;
    VETORA_RECORD(CurrencyObject, label, type, obj)
};

} // namespace vetora::StoreUI
