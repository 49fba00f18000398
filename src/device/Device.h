#pragma once

#include "engine/base/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace vetora::device {

class VirtualClock;

struct DeviceOptions {
    /// Empty for `$XDG_DATA_HOME/vetora`.
    std::string dataFolder;
    /// If set, the clock starts at this local time and moves only with `Device::Step`.
    std::optional<DateTime> virtualTime;
    /// If set, it stands in for the environment's locale.
    std::optional<std::string> locale;
    std::string launchLink;
    /// For tests and recorded play: no link is really opened, and no setting is taken from the environment.
    bool isolated = false;
    /// If set, web requests are answered from the files of this folder instead of the network.
    std::string webFolder;
};

/// Everything that a phone provides, in its desktop form. Each service is reached through its own `Get()` for as long
/// as this lives, which must be longer than the `World`.
class Device {
public:
    /// Throws `std::runtime_error`, with a message for the player, if the data folder is unusable or in use.
    explicit Device(const DeviceOptions& options);
    /// Flushes.
    ~Device();

    /// Once a frame, before the world's step: moves the virtual clock and the web requests on, and delivers answers.
    void Step(float seconds);
    /// Stores all that is unsaved. Call it after the world has been told of a pause.
    void Flush();

    const std::string& DataFolderPath() const;
    /// Throws `std::logic_error` if the device runs on the real clock.
    VirtualClock& GetVirtualClock();

private:
    struct Services;

    std::unique_ptr<Services> services;
};

} // namespace vetora::device
