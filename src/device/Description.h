#pragma once

#include "engine/base/Service.h"

#include <optional>
#include <string>

namespace vetora::device {

enum class RuntimePlatform {
    unknown,
    android,
    tizen,
    samsungTv,
    ios,
    appleTv,
    macOs,
    windows,
    linuxDesktop,
    windowsStore,
    windowsPhone,
    web,
    playStationMobile,
    blackBerry,
    psVita,
    ps3,
    ps4,
    xbox360,
    xboxOne,
    wiiU,
    nintendoSwitch
};

enum class DeviceKind { unknown, handheld, console, desktop };

/// What the game runs on, and as what. It is filled in before the game starts.
struct Description : Service<Description> {
    RuntimePlatform platform = RuntimePlatform::unknown;
    DeviceKind kind = DeviceKind::unknown;
    std::string model;
    std::optional<std::string> manufacturer;
    /// Its name and version, such as "Linux 6.1.0".
    std::string operatingSystem;
    /// 0 on anything but Android.
    int androidVersion = 0;
    int memoryMegabytes = 0;
    /// Of the built-in screen; 0 if there is none.
    float dotsPerInch = 0;

    std::string appVersion;
    std::string appIdentifier;
};

} // namespace vetora::device
