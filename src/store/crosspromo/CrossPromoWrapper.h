#pragma once

#include "engine/scene/Component.h"
#include "store/crosspromo/Options.h"
#include "store/crosspromo/PlatformID.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora::CrossPromotion {
class CrossPromo;
}

namespace vetora {

/// The module's set-up for one store of one edition.
struct PlatformConfig {
    /// A label.
    std::string id;
    CrossPromotion::PlatformID platform = CrossPromotion::PlatformID::undef;
    /// Of the full edition.
    bool full = false;
    std::string appID;
    bool parental = false;
    bool deactivated = false;

    VETORA_RECORD(PlatformConfig, id, platform, full, appID, parental, deactivated)
};

/// Starts the banners of other games with this game's texts, fonts and cache file. The publisher's page is the setting
/// `crosspromo_social_url` when that is set.
class CrossPromoWrapper final : public Component {
public:
    static constexpr const char* socialUrlSetting = "crosspromo_social_url";

    std::vector<PlatformConfig> configs;
    /// Below the data folder.
    std::string nameSaveFile = "crosspromo.sav";
    std::string urlFacebookBrowser;
    std::string urlFacebookApp;

    VETORA_FIELDS(Component, configs, nameSaveFile, urlFacebookBrowser, urlFacebookApp)

public:
    /// None before `Init`.
    static inline std::optional<CrossPromotion::Options> options;
    static inline Ref<CrossPromoWrapper> instance;
    /// Whether the module's links wait behind the parental gate.
    static inline bool parentalMode = false;
    bool deactivated = false;

    void Init(CrossPromotion::CrossPromo* crossPromoObject);

private:
    void OnCreated() override { instance = this; }
    void OnDestroyed() override;
};

} // namespace vetora
