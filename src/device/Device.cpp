/*
 * Builds the device's services as members of one struct and gives those that need it a turn in
 * `Step`. The options decide whether virtual time and a web folder join the real clock and
 * network. Preferences are saved by `Flush`, which the destructor calls while the services still
 * exist.
 */
#include "device/Device.h"

#include "device/Connectivity.h"
#include "device/DeepLinks.h"
#include "device/Description.h"
#include "device/Files.h"
#include "device/Locale.h"
#include "device/Settings.h"
#include "device/VirtualClock.h"
#include "device/desktop/BrowserLinks.h"
#include "device/desktop/CurlHttp.h"
#include "device/desktop/DataFolder.h"
#include "device/desktop/FileAnalytics.h"
#include "device/desktop/FileNotifications.h"
#include "device/desktop/FilePreferences.h"
#include "device/desktop/FolderHttp.h"
#include "device/desktop/GrantedPermissions.h"
#include "device/desktop/ReviewStandIn.h"
#include "device/desktop/SystemClock.h"
#include "device/desktop/TestStore.h"
#include "device/desktop/ThisComputer.h"
#include "device/desktop/VideoStandIn.h"

namespace vetora::device {

struct Device::Services {
    explicit Services(const DeviceOptions& options)
        : folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
          locale(options.locale.value_or(EnvironmentLocale())), deepLinks(options.launchLink),
          links(options.isolated ? std::make_unique<Links>() : std::make_unique<BrowserLinks>()) {
        if (options.virtualTime)
            virtualClock.emplace(*options.virtualTime);
        if (!options.webFolder.empty())
            folderHttp.emplace(options.webFolder);
        // A missing file counts as an empty text. An isolated device reads this file too, but
        // skips the environment's settings.
        settings.ReadText(files.Read("settings.txt").value_or(""));
        if (!options.isolated)
            settings.ReadEnvironment();
        DescribeThisComputer(description);
        // A value that names no `Failure` leaves the videos as they are.
        if (const auto failure = ParseEnum<VideoStandIn::Failure>(settings.Value("rewarded_video_failure")))
            videos.SetFailure(*failure);
    }

    // Members are built from top to bottom and destroyed in reverse, so their order matters.
    // `files` and `preferences` need the path of `folder`, `preferences` also needs `disk`, and
    // `billing` needs `files`. Moving one above what it uses would hand it an object that is not
    // built yet.
    DataFolder folder;
    Files files{folder.Path()};
    Disk disk;
    FilePreferences preferences{folder.Path() + "/preferences", disk};
    Settings settings;
    SystemClock systemClock;
    /// As the newer service, it hides the system's clock.
    std::optional<VirtualClock> virtualClock;
    Locale locale;
    Description description;
    Connectivity connectivity;
    DeepLinks deepLinks;
    std::unique_ptr<Links> links;
    CurlHttp http;
    /// As the newer service, it hides the network.
    std::optional<FolderHttp> folderHttp;
    GrantedPermissions permissions;
    ReviewStandIn review;
    FileNotifications notifications{folder.Path() + "/notifications.jsonl"};
    FileAnalytics analytics{folder.Path() + "/analytics.jsonl"};
    TestStore billing{files};
    VideoStandIn videos;
};

Device::Device(const DeviceOptions& options) : services(std::make_unique<Services>(options)) {}

Device::~Device() {
    Flush();
}

void Device::Step(float seconds) {
    // Virtual time moves first, so that whatever the services do in this step happens at the new
    // time. The system's clock needs no push.
    if (services->virtualClock)
        services->virtualClock->Advance(TimeSpan::FromSeconds(seconds));
    services->http.Step();
    if (services->folderHttp)
        services->folderHttp->Step();
    services->permissions.Step();
    services->billing.Step();
    services->review.Step();
    services->videos.Step(seconds);
}

void Device::Flush() {
    services->preferences.Save();
}

const std::string& Device::DataFolderPath() const {
    return services->folder.Path();
}

// Works only on a device created with `virtualTime`; otherwise it throws. The reference is valid
// no longer than the device.
VirtualClock& Device::GetVirtualClock() {
    std::optional<VirtualClock>& clock = services->virtualClock;
    if (!clock)
        throw std::logic_error("the device runs on the real clock");
    return *clock;
}

} // namespace vetora::device
