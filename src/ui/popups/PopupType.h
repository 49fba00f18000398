#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kinds of window; each `Popup` carries one.
VETORA_ENUM(PopupType, simpleText, simpleRequest, iconText, iconRequest, buyDeco, news, options, quest, rateMyApp,
            storeSmall, animalSpecialGuest, certificateInfo, helperBoxSelection, roomDetail, newCertificate);

/// The button that was pressed: "close", "yes", "no" or "later".
VETORA_ENUM(PopupRetval, undef, yes, no, later);

/// How the window closes: with its animation, or at once when no other follows.
VETORA_ENUM(ClosePopupRetval, std_, instant);

/// The direction of the panel's switch animation.
VETORA_ENUM(PopupSwitchMode, previous = -1, std_ = 0, next = 1);

} // namespace vetora
