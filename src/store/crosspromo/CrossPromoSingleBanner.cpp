/*
 * Shows one banner outside the list, taking its sprite, link and name from
 * CrossPromo::LoadSingleBanner. Enabling the component clears `loaded`, so a banner is picked anew
 * each time; OnFrame repeats the attempt until one succeeds.
 */
#include "store/crosspromo/CrossPromoSingleBanner.h"

#include "device/Links.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "store/crosspromo/CrossPromo.h"

namespace vetora::CrossPromotion {

void CrossPromoSingleBanner::OnStarted() {
    bannerActive = true;
    if (visibleObject)
        visibleObject->SetActive(true);
}

void CrossPromoSingleBanner::OnEnabled() {
    if (CrossPromo::deactivated) {
        SetEnabled(false);
        return;
    }
    loaded = false;
    UpdateBanner();
}

void CrossPromoSingleBanner::OnFrame() {
    if (CrossPromo::deactivated)
        SetEnabled(false);
    else if (!loaded)
        UpdateBanner();
}

void CrossPromoSingleBanner::UpdateBanner() {
    // OnStarted sets this flag. A call before that leaves `loaded` false, and OnFrame tries again.
    if (!bannerActive)
        return;
    Asset<Sprite> sprite;
    const RetVal result = CrossPromo::LoadSingleBanner(sprite, link, bannerID);
    loaded = result == RetVal::success;
    // Hides the object after a failure, so no empty frame or outdated picture is left standing.
    if (visibleObject)
        visibleObject->SetActive(loaded);
    if (loaded && imgBanner)
        imgBanner->SetSprite(sprite);
    if (!loaded)
        Log::Error("CrossPromoSingleBanner - UpdateBanner(): {}", NameOf(result));
}

void CrossPromoSingleBanner::OnClick() {
    device::Links::Get().Open(link);
    Log::Info("ad banner clicked");
}

} // namespace vetora::CrossPromotion
