#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace vetora {

VETORA_ENUM(PopupType, simpleText, simpleRequest, iconText, iconRequest, buyDeco, news, options, quest, rateMyApp,
            storeSmall, animalSpecialGuest, certificateInfo, helperBoxSelection, roomDetail, newCertificate);
/// The button that closed the window.
VETORA_ENUM(PopupRetval, undef, yes, no, later);
VETORA_ENUM(ClosePopupRetval, std, instant);

using OnPopupButtonDelegate = std::function<ClosePopupRetval(PopupRetval)>;

/// One window that waits for its turn.
struct PopupCall {
    PopupType type = PopupType::simpleText;
    std::vector<std::string> texts;
    std::vector<Asset<Sprite>> sprites;
    OnPopupButtonDelegate callback;
};

/// Shows the game's windows one at a time, first come first served.
class PopupManager {
public:
    /// The head is the window on screen.
    static inline std::vector<PopupCall> popupsToShow;

    static void Show(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
                     OnPopupButtonDelegate callback) {
        popupsToShow.push_back({type, std::move(texts), std::move(sprites), std::move(callback)});
    }
};

} // namespace vetora
