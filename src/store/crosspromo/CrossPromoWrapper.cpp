/*
 * Gathers one configuration entry, localized texts, fonts and links into a single Options value
 * and starts the banner module with it. Init also publishes the options and the parental flag as
 * statics, which hold until OnDestroyed clears them.
 */
#include "store/crosspromo/CrossPromoWrapper.h"

#include "device/Settings.h"
#include "engine/base/Log.h"
#include "platform/loca/FontManager.h"
#include "platform/loca/LocaManager.h"
#include "store/crosspromo/CrossPromo.h"

#include <algorithm>

namespace vetora {

using CrossPromotion::PlatformID;

void CrossPromoWrapper::Init(CrossPromotion::CrossPromo* crossPromoObject) {
    CrossPromotion::Options made;
    made.platform = PlatformID::google;
    const auto config = std::ranges::find_if(
        configs, [](const PlatformConfig& entry) { return entry.platform == PlatformID::google && !entry.full; });
    // Without a matching entry `deactivated` keeps the value it had, the id stays empty and
    // parental mode stays off. Of several matching entries the first one counts.
    if (config != configs.end()) {
        made.id = config->appID;
        made.parentalMode = config->parental;
        deactivated = config->deactivated;
    }
    made.textTitleBanner = LocaManager::GetString("NEWS_HEADER");
    made.textParentPopup = LocaManager::GetString("PARENTAL_INFO");
    made.textParentButton = LocaManager::GetString("PARENTAL_CONFIRM");
    made.fontParentPopup = FontManager::GetFont(FontType::normal);
    made.fontParentButton = FontManager::GetFont(FontType::normal);
    made.fontTitleBanner = FontManager::GetFont(FontType::bold);
    made.fontParentCounter = FontManager::GetFont(FontType::counter);
    made.refreshInterval = 300;
    made.language = LocaManager::ActiveLocale();
    const auto* settings = device::Settings::Find();
    const std::string socialUrl = settings ? settings->Value(socialUrlSetting) : std::string();
    // A missing settings object and an empty setting both fall back to the component's own field.
    made.urlFacebookBrowser = socialUrl.empty() ? urlFacebookBrowser : socialUrl;
    made.urlFacebookApp = urlFacebookApp;
    made.pathSaveFile = "/" + nameSaveFile;
    // Published before the checks below, so `options` holds a value even when the module is
    // deactivated or finds no configuration.
    options = made;
    parentalMode = made.parentalMode;

    if (deactivated) {
        CrossPromotion::CrossPromo::Deactivate();
        return;
    }
    if (config == configs.end()) {
        Log::Warning("CrossPromoWrapper: no suitable config found for {}", NameOf(PlatformID::google));
        return;
    }
    if (crossPromoObject)
        crossPromoObject->Init(options);
}

void CrossPromoWrapper::OnDestroyed() {
    options.reset();
    parentalMode = false;
}

} // namespace vetora
