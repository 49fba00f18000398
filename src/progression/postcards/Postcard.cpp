/*
 * Fills one album cell with its picture and waiting coins, and hands a tap to the album, which
 * decides whether anything is paid.
 */
#include "progression/postcards/Postcard.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "platform/toolkit/Helper.h"
#include "progression/postcards/PostcardsUI.h"

#include <string>

namespace vetora {

using Tools::Helper;

void Postcard::SetData(int newId, Asset<Sprite> picture, int reward) {
    postcardId = newId;
    // The picture must be tested before it is moved into the image below, since a moved-from asset
    // may be empty.
    GetObject().SetActive(static_cast<bool>(picture));
    if (button)
        if (Image* image = button->GetObject().Get<Image>())
            image->SetSprite(std::move(picture));
    const bool waiting = reward > 0;
    Helper::TrySetActive(objReward, waiting);
    if (waiting)
        Helper::TrySetText(txtReward, std::to_string(reward));
}

void Postcard::OnCollected() const {
    Helper::TrySetActive(objReward, false);
}

void Postcard::OnClick() {
    if (PostcardsUI::instance)
        PostcardsUI::instance->OnPhotoClicked(*this);
}

} // namespace vetora
