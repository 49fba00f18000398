#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <string>

namespace vetora::device {

/// Links that lead into the game.
class DeepLinks : public Service<DeepLinks> {
public:
    explicit DeepLinks(std::string launchLink) : launchLink(std::move(launchLink)) {}

    /// Raised by whatever runs the game, for a link that arrives later than the launch.
    Event<const std::string&> onLink;

    /// Empty if the game was opened without one.
    const std::string& LaunchLink() const { return launchLink; }

private:
    std::string launchLink;
};

} // namespace vetora::device
