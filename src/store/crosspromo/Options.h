#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/text/Font.h"
#include "store/crosspromo/PlatformID.h"

#include <string>

namespace vetora::CrossPromotion {

/// How the module runs; it keeps the options it was started with.
struct Options {
    /// Names the list on the server.
    std::string id;
    PlatformID platform = PlatformID::undef;
    /// Links open only behind the parental gate.
    bool parentalMode = false;
    /// Below the data folder; the banner pictures lie beside it.
    std::string pathSaveFile;
    /// The language of the list that is asked for first, such as "de" or "pt-br".
    std::string language;
    /// Seconds between refreshes of a list that is up to date; none if not positive.
    float refreshInterval = -1;
    std::string textParentPopup;
    std::string textParentButton;
    std::string textTitleBanner;
    Asset<Font> fontParentPopup;
    Asset<Font> fontParentButton;
    Asset<Font> fontParentCounter;
    Asset<Font> fontTitleBanner;
    /// The publisher's page, for a banner without link and for the list's own button.
    std::string urlFacebookBrowser;
    /// The same page in its app; kept, not used.
    std::string urlFacebookApp;
};

} // namespace vetora::CrossPromotion
