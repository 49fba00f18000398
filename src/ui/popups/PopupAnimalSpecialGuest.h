#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/Popup.h"

namespace vetora {

/// Offers a species that the player does not own yet, shown live in the store's studio.
class PopupAnimalSpecialGuest final : public Popup {
public:
    Ref<Image> renderImage;
    Ref<Text> description;
    std::string storeID;

    VETORA_FIELDS(Popup, renderImage, description)

public:
    /// The store id, and the variation as a second text.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    void OnClose() override;
    /// Goes on to the species' certificate.
    void ShowAnimal();
};

} // namespace vetora
