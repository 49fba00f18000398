#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "store/crosspromo/BannerInfo.h"
#include "store/crosspromo/Options.h"

#include <optional>
#include <vector>

namespace vetora {
class Texture;
}

namespace vetora::CrossPromotion {

class CrossPromoUI;

/// The banners of the publisher's other games: it fetches their list and pictures from the list service, keeps both
/// in a cache below the data folder so that they show without a connection, refreshes them now and then, and hands
/// them to its screens. The state is the module's, whichever component runs it; the service's address is the setting
/// `crosspromo_url`, and without one nothing is requested.
class CrossPromo final : public Component {
public:
    VETORA_NESTED_ENUM(LoadingState, init, loadingServerList, loadingBanner, upToDate);

    static constexpr const char* urlSetting = "crosspromo_url";
    static constexpr int mostListRequests = 9999;
    static constexpr int mostPictureAttempts = 10;
    static constexpr float offlineWaitSeconds = 2;
    static constexpr float requestTimeoutSeconds = 20;
    static constexpr std::size_t largestList = 256 << 10;
    static constexpr std::size_t largestPicture = 2 << 20;
    /// A banner is a strip; a larger picture is refused before it is unpacked.
    static constexpr int longestPictureSide = 2048;

    /// Raised on every tap in the list; the game plays its button sound.
    static inline Event<> onButtonClick;
    /// The banners marked new by the last list; the start menu's badge shows it.
    static inline Event<int> onNewBannerCountChanged;

    /// The list service's address, ending in "/crosspromotions/"; from the setting, at `Init`.
    static inline std::string serverURL;
    static inline std::vector<BannerInfo> banners;
    static inline bool initialized = false;
    static inline bool deactivated = false;
    static inline int numNewBanner = 0;
    static inline std::int64_t dataVersion = 0;
    /// The cache folder, ending in "/".
    static inline std::string savePathRaw;
    static inline LoadingState state = LoadingState::init;
    static inline std::optional<Options> options;
    static inline Ref<CrossPromo> instance;

    /// May be missing.
    Ref<CrossPromoUI> ui;
    float refreshCounter = 0;

    VETORA_FIELDS(Component, ui)

public:
    /// Starts the module on this component. False without options.
    bool Init(const std::optional<Options>& startOptions);
    static void Deactivate();
    static void Show(bool show);
    /// Whether the list took the back key.
    static bool OnBackButton();
    static void OnFacebook();
    static RetVal LoadSingleBanner(std::shared_ptr<Texture>& texture, std::string& link, std::string& name);
    static RetVal LoadSingleBanner(Asset<Sprite>& sprite, std::string& link, std::string& name);
    /// With the pictures from the cache. Clears every banner's mark of new.
    static std::vector<BannerData> GetBannerData();
    /// Empty for an unknown platform, or while the service has no address.
    static std::string GetListUrl(const std::string& appid, PlatformID platform, const std::string& language);
    /// None after "en" or nothing; else the part before a "-", or "en".
    static std::optional<std::string> GetFallbackLanguage(const std::string& language);
    static std::string GetBannerSavePath(const std::string& name, std::int64_t version);
    static bool parentalMode() { return options && options->parentalMode; }

    /// Accepts a newer list, from the cache if `local`; the server's otherwise.
    static bool ParseData(const std::string& data, bool local);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Routine LoadServerList();
    Routine DownloadBanner();
    static Routine WaitWhileOffline();

    static void AddBanner(const std::string& name, std::int64_t version, const std::string& link,
                          const std::string& originalUrl, int index, bool local);
    static void RemoveAndDeleteBanner(const std::string& name, std::int64_t version);
    static void Save();
    static CrossPromoUI* Screen();
    /// The reason, or nothing when the picture went into the cache.
    static std::string StorePicture(const BannerInfo& banner, const std::string& bytes);
};

} // namespace vetora::CrossPromotion

namespace vetora {
using CrossPromotion::CrossPromo;
}
