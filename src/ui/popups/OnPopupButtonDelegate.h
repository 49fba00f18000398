#pragma once

#include "ui/popups/PopupType.h"

#include <functional>

namespace vetora {

/// Hears which button closed a window, and says how it closes.
using OnPopupButtonDelegate = std::function<ClosePopupRetval(PopupRetval)>;

} // namespace vetora
