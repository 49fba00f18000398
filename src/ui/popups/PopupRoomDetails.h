#pragma once

#include "ui/popups/Popup.h"
#include "world/deco/DecoRoomDetails.h"

namespace vetora {

/// A room of a list in detail, paging through the others.
class PopupRoomDetails final : public Popup {
public:
    Ref<DecoRoomDetails> details;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;

    VETORA_FIELDS(Popup, details, btnPrevious, btnNext)

public:
    std::vector<std::string> ids;
    int currentIndex = 0;

    /// The texts are room ids, the one to show first at the front.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    /// Wraps around at both ends.
    void SetIndex(int index);
    void OnPrevious();
    void OnNext();
};

} // namespace vetora
