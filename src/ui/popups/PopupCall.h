#pragma once

#include "engine/base/Ref.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"
#include "ui/popups/OnPopupButtonDelegate.h"
#include "ui/popups/Popup.h"

#include <string>
#include <vector>

namespace vetora {

/// One request in the popup queue.
struct PopupCall {
    PopupType type = PopupType::simpleText;
    std::vector<std::string> texts;
    std::vector<Asset<Sprite>> sprites;
    /// May be empty.
    OnPopupButtonDelegate callback;
    /// The window that shows it, once it has been applied.
    Ref<Popup> instance;

    PopupCall(PopupType type, std::vector<std::string> texts, std::vector<Asset<Sprite>> sprites,
              OnPopupButtonDelegate callback)
        : type(type), texts(std::move(texts)), sprites(std::move(sprites)), callback(std::move(callback)) {}
};

} // namespace vetora
