#pragma once

#include "engine/scene/Component.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/popups/PopupManager.h"

namespace vetora {

VETORA_ENUM(NewsMode, off, on, season);
/// Where the news popup's yes button leads.
VETORA_ENUM(NewsTarget, off, store, wheel);

/// The news popup at the start of a session: once for each version of the app, never in the very first session.
class News final : public Component {
public:
    /// True if it opened the popup, which ends the greetings of this session start.
    bool Show();
    ClosePopupRetval OnNewsPopup(PopupRetval retval);

    NewsMode mode = NewsMode::off;
    /// In `season` mode, the news shows only during this holiday.
    Holiday holiday = Holiday::undef;
    bool onlyShowOnce = true;
    /// A development run shows the news at every start, and without counting it as seen.
    bool forceInEditor = true;
    NewsTarget targetType = NewsTarget::off;
    std::string storeTargetView = "main";
    std::string storeTargetItem;

    VETORA_FIELDS(Component, mode, holiday, onlyShowOnce, forceInEditor, targetType, storeTargetView, storeTargetItem)

private:
    void OpenPopup();
};

} // namespace vetora
