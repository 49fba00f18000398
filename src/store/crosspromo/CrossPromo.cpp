/*
 * Keeps the module's banner list, filled first from the cache file and then from the server, and
 * passes changes on to the screen. Init resets the shared state, reads the cache through ParseData
 * and starts LoadServerList; an accepted server list starts DownloadBanner, which fetches the
 * missing pictures. ParseData matches the new lines against the banners held, drops those no
 * longer listed and saves the result. The list and its version are static, while the routines run
 * on the component that started them. A name occurs once in the list, and a list is taken only if
 * its version is above the one held.
 */
#include "store/crosspromo/CrossPromo.h"

#include "device/Connectivity.h"
#include "device/Files.h"
#include "device/Http.h"
#include "device/Links.h"
#include "device/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "store/crosspromo/BannerName.h"
#include "store/crosspromo/CacheText.h"
#include "store/crosspromo/CrossPromoUI.h"

#include <algorithm>
#include <stdexcept>

namespace vetora::CrossPromotion {
namespace {

constexpr const char* notInitialized = "CrossPromo: Show() - CrossPromo not initialized!";

// Without a connectivity service the device counts as online, so requests are tried instead of
// waiting without end.
bool IsOnline() {
    const auto* connectivity = device::Connectivity::Find();
    return !connectivity || connectivity->IsOnline();
}

// Carriage returns go first, so that none clings to the last field of a line with Windows line
// ends.
std::vector<std::string> LinesOf(const std::string& data) {
    const std::string withoutReturns = ReplaceAll(data, "\r", "");
    std::vector<std::string> lines;
    for (const std::string_view line : Split(withoutReturns, '\n'))
        lines.emplace_back(line);
    return lines;
}

} // namespace

bool CrossPromo::Init(const std::optional<Options>& startOptions) {
    // OnCreated may have set the instance already; a later component does not take its place.
    if (!instance)
        instance = this;
    if (!startOptions) {
        Log::Error("CrossPromo - Init(): empty options!");
        return false;
    }
    options = *startOptions;
    banners.clear();
    // Deactivate can come before Init, so its flag decides here whether the object shows.
    GetObject().SetActive(!deactivated);
    state = LoadingState::init;
    // Must be zero before the cache is parsed, because ParseData refuses a version that is not
    // above this one; a second Init would otherwise turn down its own file.
    dataVersion = 0;
    numNewBanner = 0;
    // Keeps the folder with its slash: "/crosspromo.sav" gives "/". Without a slash rfind returns
    // npos, npos + 1 wraps to 0 and the folder is empty.
    savePathRaw = options->pathSaveFile.substr(0, options->pathSaveFile.rfind('/') + 1);
    const auto* settings = device::Settings::Find();
    serverURL = settings ? settings->Value(urlSetting) : std::string();
    // The screen empties its own list here, so this has to come before the cache adds banners to
    // it.
    if (ui)
        ui->Init(*options);

    const auto& files = device::Files::Get();
    // The cache goes first, so that its banners can show without waiting and the server's list is
    // measured against the cached version.
    if (files.Exists(options->pathSaveFile))
        if (const auto cache = files.Read(options->pathSaveFile))
            ParseData(DecodeCacheText(*cache), true);

    StartRoutine(LoadServerList());
    initialized = true;
    return true;
}

// The flag is set even without an instance, and Init and the single banners read it later.
void CrossPromo::Deactivate() {
    deactivated = true;
    if (instance)
        instance->GetObject().SetActive(false);
}

void CrossPromo::Show(bool show) {
    if (!initialized) {
        Log::Warning("{}", notInitialized);
        return;
    }
    if (auto* screen = Screen())
        screen->Show(show);
    // Opening the list resets the badge's count, but the banners keep their own marks, which
    // GetBannerData clears.
    if (show) {
        numNewBanner = 0;
        onNewBannerCountChanged.Raise(0);
    }
}

bool CrossPromo::OnBackButton() {
    if (!initialized) {
        Log::Warning("{}", notInitialized);
        return false;
    }
    auto* screen = Screen();
    return screen && screen->OnBackButton();
}

void CrossPromo::OnFacebook() {
    Log::Info("loading facebook link directly in browser on android");
    if (options)
        device::Links::Get().Open(options->urlFacebookBrowser);
}

RetVal CrossPromo::LoadSingleBanner(std::shared_ptr<Texture>& texture, std::string& link, std::string& name) {
    if (!initialized)
        return RetVal::notInitialized;
    const auto* screen = Screen();
    return screen ? screen->LoadSingleBanner(texture, link, name) : RetVal::noBannersAvailable;
}

// Goes through the texture overload, so link and name may already be filled in when making the
// sprite fails.
RetVal CrossPromo::LoadSingleBanner(Asset<Sprite>& sprite, std::string& link, std::string& name) {
    std::shared_ptr<Texture> texture;
    const RetVal result = LoadSingleBanner(texture, link, name);
    if (result != RetVal::success || !texture)
        return result;
    sprite = Sprite::FromTexture(texture);
    return sprite ? RetVal::success : RetVal::createSpriteError;
}

std::vector<BannerData> CrossPromo::GetBannerData() {
    std::vector<BannerData> data;
    for (BannerInfo& banner : banners) {
        Asset<Sprite> sprite;
        CrossPromoUI::LoadSprite(sprite, GetBannerSavePath(banner.name, banner.version));
        // The entry copies the mark before it is cleared, so the caller still sees it. A banner
        // whose picture cannot be loaded is returned all the same, without one.
        data.push_back({sprite, banner.name, banner.link, banner.isNew});
        banner.isNew = false;
    }
    return data;
}

std::string CrossPromo::GetListUrl(const std::string& appid, PlatformID platform, const std::string& language) {
    const char* suffix = nullptr;
    switch (platform) {
    case PlatformID::ios: suffix = "_apple_appstore.txt"; break;
    case PlatformID::google: suffix = "_googleplay.txt"; break;
    case PlatformID::amazon: suffix = "_amazon_app_store.txt"; break;
    case PlatformID::opera: suffix = "_opera.txt"; break;
    case PlatformID::samsung: suffix = "_samsung.txt"; break;
    case PlatformID::windows: suffix = "_windows.txt"; break;
    case PlatformID::windowsPhone: suffix = "_windows_phone.txt"; break;
    default: return {};
    }
    if (serverURL.empty())
        return {};
    // The id "gp1337" with "de-de" on Google gives the service's address followed by
    // "gp1337_de-de_googleplay.txt".
    return serverURL + appid + "_" + language + suffix;
}

// "de-de" leads to "de", "de" to "en", and "en" to nothing, which is what ends the requests in
// LoadServerList.
std::optional<std::string> CrossPromo::GetFallbackLanguage(const std::string& language) {
    if (language.empty() || language == "en")
        return std::nullopt;
    const std::size_t dash = language.find('-');
    std::string fallback = dash == std::string::npos ? "en" : language.substr(0, dash);
    Log::Info("CrossPromo: GetFallbackLanguage({}): {}", language, fallback);
    return fallback;
}

// Version 12 of "ad.jpg" in the folder "/" is "/12_ad.jpg". With the version in the file name, a
// new version has no file yet and is therefore downloaded.
std::string CrossPromo::GetBannerSavePath(const std::string& name, std::int64_t version) {
    return savePathRaw + std::to_string(version) + "_" + name;
}

// The first line holds the version, in the cache followed by "|" and the language; the other lines
// are banners. False leaves the banners held as they were.
bool CrossPromo::ParseData(const std::string& data, bool local) {
    const char* origin = local ? "local" : "server";
    // A web page sent in place of a list, such as an error page, is turned away here.
    if (data.size() < 5 || data.find("<html>") != std::string::npos) {
        Log::Warning("CrossPromo: {} data empty", origin);
        return false;
    }
    const std::vector<std::string> lines = LinesOf(data);
    if (lines.size() < 2) {
        Log::Warning("CrossPromo: {} data lines missing", origin);
        return false;
    }
    const std::vector<std::string_view> header = Split(lines[0], '|');
    const std::optional<std::int64_t> version = ParseInt64(Trim(header[0]));
    // An equal version is refused too, so with version 7 held only 8 or above gets through.
    if (!version || *version <= dataVersion)
        return false;
    if (local && header.size() < 2)
        Log::Warning("CrossPromo: language missing in savefile!");

    // Marks the banners held as not listed. AddBanner gives those found in the new list their
    // index back, and the ones still at -1 are removed below.
    for (BannerInfo& banner : banners)
        banner.index = -1;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string_view line = Trim(lines[n]);
        if (line.empty())
            continue;
        const std::vector<std::string_view> fields = Split(line, '|');
        // The line number serves as the position, so the first banner has index 1 and skipped
        // lines leave gaps.
        const int index = static_cast<int>(n);
        std::optional<NameAndVersion> named;
        bool cacheForm = false;
        // A server line is link|address and takes its name from the address. A cache line, as
        // written by Save, is link|address|name|version; with three fields the version counts as
        // 0.
        if (fields.size() >= 3) {
            const auto fileVersion = fields.size() > 3 ? ParseInt64(fields[3]) : std::optional<std::int64_t>(0);
            if (!fileVersion)
                continue;
            named = NameAndVersion{std::string(fields[2]), *fileVersion};
            cacheForm = true;
        } else if (fields.size() == 2) {
            if (fields[1].empty()) {
                Log::Warning("CrossPromo: empty banner url!");
                continue;
            }
            named = NameFromAddress(fields[1]);
        }
        if (!named)
            continue;
        // The name becomes part of a file's path, which is written and deleted.
        if (!IsSafeBannerName(named->name)) {
            Log::Warning("CrossPromo: banner {} of the {} data has an unusable name", index, origin);
            continue;
        }
        AddBanner(named->name, named->version, std::string(Trim(fields[0])), std::string(fields[1]), index, cacheForm);
    }
    // Runs from the back, because each removal shifts the entries behind it, which have been
    // checked by then.
    for (std::size_t at = banners.size(); at-- > 0;)
        if (banners[at].index == -1)
            RemoveAndDeleteBanner(banners[at].name, banners[at].version);

    // Set before Save, which writes it into the first line of the file.
    dataVersion = *version;
    numNewBanner = static_cast<int>(std::ranges::count_if(banners, &BannerInfo::isNew));
    std::ranges::stable_sort(banners, &BannerInfo::Compare);
    onNewBannerCountChanged.Raise(numNewBanner);
    Save();
    return true;
}

// Adds a banner or brings a known one up to date; `local` stands for a line in the cache's form.
// The incoming picture need not be on disk: the screen then refuses the banner for now, and
// DownloadBanner offers it again once the file is stored.
void CrossPromo::AddBanner(const std::string& name, std::int64_t version, const std::string& link,
                           const std::string& originalUrl, int index, bool local) {
    const auto& files = device::Files::Get();
    const std::string path = GetBannerSavePath(name, version);
    bool isNew = !local;
    const auto known = std::ranges::find(banners, name, &BannerInfo::name);
    if (known != banners.end()) {
        // With version 5 held, a line with 5 keeps the entry and changes its place and link, while
        // 6 goes on to delete the old picture and replace the entry.
        if (known->version >= version) {
            known->index = index;
            known->link = link;
            if (auto* screen = Screen())
                screen->SetIndex(name, index, link);
            // A listed banner counts as new for as long as its picture is missing.
            known->isNew = !files.Exists(path);
            return;
        }
        // This erases the entry, so `known` must not be used afterwards. A new version of a known
        // banner is not counted as new.
        RemoveAndDeleteBanner(name, known->version);
        isNew = false;
    } else if (local && !files.Exists(path)) {
        // A cached line without its picture is dropped.
        return;
    }
    banners.push_back({name, originalUrl, version, link, index, isNew});
    if (auto* screen = Screen())
        screen->AddBanner(name, link, path, index);
}

void CrossPromo::RemoveAndDeleteBanner(const std::string& name, std::int64_t version) {
    if (auto* screen = Screen())
        screen->RemoveBanner(name);
    const auto& files = device::Files::Get();
    if (const std::string path = GetBannerSavePath(name, version); files.Exists(path))
        files.Delete(path);
    // The erase has to stay last: ParseData passes a name that lives inside the entry being
    // erased.
    if (const auto found = std::ranges::find(banners, name, &BannerInfo::name); found != banners.end())
        banners.erase(found);
}

void CrossPromo::Save() {
    if (!options)
        return;
    // Two lines as an example: "7|de-de", then "link|address|ad.jpg|12". ParseData reads this
    // layout back at the next Init.
    std::string text = std::to_string(dataVersion) + "|" + options->language + "\n";
    for (const BannerInfo& banner : banners)
        text +=
            banner.link + "|" + banner.originalURL + "|" + banner.name + "|" + std::to_string(banner.version) + "\n";
    try {
        device::Files::Get().Write(options->pathSaveFile, EncodeCacheText(text));
    } catch (const std::runtime_error& failure) {
        // A failed write is logged and goes no further; the list in memory stays in use.
        Log::Error("CrossPromo: the list could not be kept: {}", failure.what());
    }
}

// Null without an instance or without a screen, so callers have to check it.
CrossPromoUI* CrossPromo::Screen() {
    return instance ? instance->ui.Get() : nullptr;
}

// Decodes the answer before writing, so data that is no picture, or one too large, never reaches
// the cache. The file holds PNG data even when its name ends in "jpg".
std::string CrossPromo::StorePicture(const BannerInfo& banner, const std::string& bytes) {
    try {
        const Picture picture = Picture::Decode(bytes, longestPictureSide);
        device::Files::Get().Write(GetBannerSavePath(banner.name, banner.version), picture.EncodePng());
        // An empty text means success to DownloadBanner; any other text is logged and leads to
        // another attempt.
        return {};
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

void CrossPromo::OnCreated() {
    // So that a module that is switched off before it starts can still hide its object.
    if (!instance)
        instance = this;
}

// Counts time only while nothing is being loaded, so a refresh does not start on top of a running
// one. An interval of 0 or less turns refreshing off.
void CrossPromo::OnFrame() {
    if (this != instance.Get() || state != LoadingState::upToDate || !options || options->refreshInterval <= 0)
        return;
    refreshCounter += Time::Delta();
    if (refreshCounter > options->refreshInterval) {
        refreshCounter = 0;
        StartRoutine(LoadServerList());
    }
}

// Another component of this type may be destroyed without touching the shared state. The cache
// file stays, and Init can start the module again.
void CrossPromo::OnDestroyed() {
    if (this != instance.Get())
        return;
    // The module lives with the component that runs it.
    instance = nullptr;
    initialized = false;
    deactivated = false;
    banners.clear();
    options.reset();
    state = LoadingState::init;
}

// Looks again every two seconds and has no limit, so a caller may stay suspended for as long as
// the device is offline.
Routine CrossPromo::WaitWhileOffline() {
    while (!IsOnline())
        co_await Seconds{offlineWaitSeconds};
}

// Asks for the list in the chosen language, then in its fallbacks, until ParseData accepts one.
// Each way out sets the state to upToDate, without which OnFrame would not start another refresh.
Routine CrossPromo::LoadServerList() {
    state = LoadingState::loadingServerList;
    if (serverURL.empty()) {
        state = LoadingState::upToDate;
        co_return;
    }
    Log::Info("CrossPromo: LoadServerList");
    std::string language = options->language;
    for (int request = 0; request < mostListRequests; ++request) {
        co_await WaitWhileOffline();
        const std::string url = GetListUrl(options->id, options->platform, language);
        if (url.empty())
            break;
        const auto response = device::Http::Get().Send(
            {.url = url, .timeoutSeconds = requestTimeoutSeconds, .largestAnswer = largestList});
        // The lambda refers to a local of this routine, which lives on in the routine's frame
        // while it is suspended.
        co_await Until([&response] { return response->done; });
        // ParseData also returns false for a list that is not newer, and then the fallback
        // language is asked as well.
        if (response->error.empty() && ParseData(response->body, false)) {
            state = LoadingState::upToDate;
            StartRoutine(DownloadBanner());
            co_return;
        }
        const std::optional<std::string> fallback = GetFallbackLanguage(language);
        if (!fallback)
            break;
        language = *fallback;
    }
    state = LoadingState::upToDate;
}

// Fetches one picture after another, so at most one request of this routine is open at a time.
Routine CrossPromo::DownloadBanner() {
    state = LoadingState::loadingBanner;
    Log::Info("CrossPromo: DownloadBanner");
    for (std::size_t at = 0; at < banners.size(); ++at) {
        co_await WaitWhileOffline();
        // A copy, because the list can change during the waits below and a reference into it could
        // then dangle.
        const BannerInfo banner = banners[at];
        const std::string path = GetBannerSavePath(banner.name, banner.version);
        // Pictures already in the cache cost no request, so a later run fetches just what is
        // missing.
        if (device::Files::Get().Exists(path))
            continue;
        // After ten failed attempts the banner is passed over; the next accepted list starts this
        // routine anew.
        for (int attempt = 0; attempt < mostPictureAttempts; ++attempt) {
            co_await WaitWhileOffline();
            const auto response = device::Http::Get().Send(
                {.url = banner.originalURL, .timeoutSeconds = requestTimeoutSeconds, .largestAnswer = largestPicture});
            co_await Until([&response] { return response->done; });
            const std::string failure =
                response->error.empty() ? StorePicture(banner, response->body) : response->error;
            if (failure.empty()) {
                // The file exists now, so the screen can take the banner that it had to refuse
                // when the list was parsed.
                if (auto* screen = Screen())
                    screen->AddBanner(banner.name, banner.link, path, banner.index);
                break;
            }
            Log::Error("CrossPromo: {}", failure);
        }
    }
    state = LoadingState::upToDate;
    co_await NextFrame{};
}

} // namespace vetora::CrossPromotion
