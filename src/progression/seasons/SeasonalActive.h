#pragma once

#include "engine/scene/Object.h"
#include "progression/seasons/SeasonalSwitch.h"

namespace vetora::Seasonal {

struct SeasonalActivation {
    /// A label for whoever edits the content.
    std::string editorID;
    Season season = Season::undef;
    Holiday holiday = Holiday::undef;
    bool active = true;

    VETORA_RECORD(SeasonalActivation, editorID, season, holiday, active)
};

/// Switches objects on or off with the season and the holiday: the first config that fits decides, else
/// `standardActive`. Without objects of its own it switches its own object, which then stays off until someone else
/// switches it on.
class SeasonalActive final : public SeasonalSwitch {
public:
    std::vector<SeasonalActivation> configs;
    bool standardActive = false;
    std::vector<Ref<Object>> controlledObjects;

    VETORA_FIELDS(SeasonalSwitch, configs, standardActive, controlledObjects)

public:
    void OnSeasonUpdate(Season season, Holiday holiday) override;
};

} // namespace vetora::Seasonal
