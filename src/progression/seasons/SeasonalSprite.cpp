/*
 * Picks the sprite for the current season and holiday and sets it on the target images whenever a
 * change is reported.
 */
#include "progression/seasons/SeasonalSprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

#include <exception>

namespace vetora::Seasonal {

void SeasonalSprite::OnSeasonUpdate(Season /*season*/, Holiday /*holiday*/) {
    const SeasonSprite* entry = FirstFitting(seasonSprites);
    const Asset<Sprite>& sprite = entry ? entry->sprite : standardSprite;
    // One try spans the whole loop, so an exception is logged and ends it there.
    try {
        if (targetImages.empty()) {
            GetObject().Require<Image>().SetSprite(sprite);
            return;
        }
        for (const Ref<Image>& image : targetImages)
            image->SetSprite(sprite);
    } catch (const std::exception& failure) {
        Log::Error("SeasonalSprite.OnSeasonUpdate: {}", failure.what());
    }
}

} // namespace vetora::Seasonal
