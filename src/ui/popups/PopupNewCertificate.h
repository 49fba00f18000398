#pragma once

#include "core/patients/AnimalCertificate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ItemPresentationInfo.h"
#include "ui/components/Party.h"
#include "ui/popups/Popup.h"

#include <string>
#include <vector>

namespace vetora {

/// Announces a species that was just bought: the animal cheering in the store's studio, under confetti.
class PopupNewCertificate final : public Popup {
public:
    /// Shows the studio's texture.
    Ref<Image> renderImage;
    Ref<Text> header;
    Ref<Party> confetti;

    VETORA_FIELDS(Popup, renderImage, header, confetti)

public:
    /// The first text is the certificate's store id.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    /// A closed window stays switched on behind the hidden queue: its animal need not be rendered any longer.
    void OnClose() override;

    std::string currentID;
    Store::ItemPresentationInfo presentationInfo;
    AnimalCertificate curCertificate = AnimalCertificate::undef;

private:
    void OnDisabled() override;
};

} // namespace vetora
