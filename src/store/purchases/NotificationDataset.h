#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace vetora::Store {

/// A reminder of a timed offer, for the game's notification collector.
struct NotificationDataset {
    std::string id;
    std::string title;
    std::string text;
    /// Local time.
    DateTime dateTime;
};

} // namespace vetora::Store
