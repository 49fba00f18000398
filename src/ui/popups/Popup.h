#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupType.h"

#include <string>
#include <vector>

namespace vetora {

/// One window of the popup queue. Kinds without code of their own use it as it is.
class Popup : public Component {
public:
    PopupType type = PopupType::simpleText;
    std::vector<Ref<Image>> icons;
    std::vector<Ref<Text>> texts;
    Ref<Button> btnClose;
    Ref<Button> btnYes;
    Ref<Button> btnNo;

    VETORA_FIELDS(Component, type, icons, texts, btnClose, btnYes, btnNo)

public:
    /// An empty text or a missing picture leaves what the window has.
    virtual void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites);
    virtual void OnShow();
    virtual void OnClose();
    virtual void EnableButton(Button* btn, bool enabled);
    virtual void SetButtonActive(Button* btn, bool active);
    virtual void OnStoreOpened() {}

    bool HasType(PopupType popupType) const { return type == popupType; }
};

} // namespace vetora
