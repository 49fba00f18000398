/*
 * Sets the logo sprite once, at creation, and then disables itself; without an image it logs an
 * error and stays enabled.
 */
#include "platform/loca/LocaImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace vetora {

void LocaImage::OnCreated() {
    auto* image = GetObject().Get<Image>();
    if (!image) {
        Log::Error("LocaImage.Init - missing imgae component on {}", GetObject().Name());
        return;
    }
    image->SetSprite(Asset<Sprite>("logo/new_logo"));
    SetEnabled(false);
}

} // namespace vetora
