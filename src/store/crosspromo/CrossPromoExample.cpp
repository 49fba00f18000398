/*
 * Fills in a fixed set of options when the component starts and passes them to Init of the linked
 * module, if there is one.
 */
#include "store/crosspromo/CrossPromoExample.h"

#include "store/crosspromo/CrossPromo.h"

namespace vetora::CrossPromotion {

void CrossPromoExample::OnStarted() {
    Options options;
    options.platform = PlatformID::google;
    options.id = "gp1337";
    // If no list is accepted, the requests go from "de-de" to "de" and then "en".
    options.language = "de-de";
    options.parentalMode = false;
    options.textTitleBanner = "More Games from Brenok";
    options.textParentPopup = "Dear parents,Hold down...";
    options.textParentButton = "continue";
    options.fontParentPopup = fontNormal;
    options.fontParentButton = fontNormal;
    options.fontParentCounter = fontCounter;
    options.fontTitleBanner = fontBold;
    options.refreshInterval = 300;
    options.urlFacebookBrowser = "https://example.com/brenok";
    options.urlFacebookApp = "fb://page/brenok";
    // The slash at the front makes "/" the folder for the pictures too.
    options.pathSaveFile = "/crosspromo.sav";
    if (crossPromo)
        crossPromo->Init(options);
}

} // namespace vetora::CrossPromotion
