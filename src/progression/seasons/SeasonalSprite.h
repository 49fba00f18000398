#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "progression/seasons/SeasonalSwitch.h"

namespace vetora::Seasonal {

struct SeasonSprite {
    /// A label for whoever edits the content.
    std::string editorID;
    Season season = Season::undef;
    Holiday holiday = Holiday::undef;
    Asset<Sprite> sprite;

    VETORA_RECORD(SeasonSprite, editorID, season, holiday, sprite)
};

/// Gives images the picture of the season and the holiday: that of the first entry that fits, else the standard one.
/// Without images of its own it changes the image of its own object.
class SeasonalSprite final : public SeasonalSwitch {
public:
    std::vector<SeasonSprite> seasonSprites;
    Asset<Sprite> standardSprite;
    std::vector<Ref<Image>> targetImages;

    VETORA_FIELDS(SeasonalSwitch, seasonSprites, standardSprite, targetImages)

public:
    void OnSeasonUpdate(Season season, Holiday holiday) override;
};

} // namespace vetora::Seasonal
