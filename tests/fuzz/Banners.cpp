// The list of banners from the cross-promotion service, and the cache that keeps it on the device.

#include "FuzzInput.h"
#include "device/Files.h"
#include "store/crosspromo/BannerName.h"
#include "store/crosspromo/CacheText.h"
#include "store/crosspromo/CrossPromo.h"
#include "support/TempFolder.h"

using namespace vetora;
using namespace vetora::CrossPromotion;

namespace {

constexpr const char* listFile = "crosspromo/list.txt";

void StartAfresh() {
    CrossPromo::options = Options{.pathSaveFile = listFile, .language = "en"};
    CrossPromo::savePathRaw = "crosspromo/";
    CrossPromo::banners.clear();
    CrossPromo::dataVersion = 0;
    CrossPromo::numNewBanner = 0;
}

void RequireSafeBanners() {
    for (const BannerInfo& banner : CrossPromo::banners)
        Require(IsSafeBannerName(banner.name));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    static const TempFolder dataFolder;
    static const device::Files files(dataFolder.Path());
    const std::string text(AsText(data, size));

    // As the server's answer; the list it leaves in the cache must read again at the next start.
    StartAfresh();
    if (CrossPromo::ParseData(text, false)) {
        RequireSafeBanners();
        const auto cache = files.Read(listFile);
        Require(cache.has_value());
        StartAfresh();
        Require(CrossPromo::ParseData(DecodeCacheText(*cache), true));
        RequireSafeBanners();
    }
    // As the cache file itself, which the device may have damaged.
    StartAfresh();
    CrossPromo::ParseData(DecodeCacheText(text), true);
    RequireSafeBanners();
    files.Delete(listFile);
    return 0;
}
