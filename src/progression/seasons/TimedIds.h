#pragma once

#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace vetora {

/// The store's timers and the holidays, by id.
class TimedIds : public Component {
public:
    static inline Ref<TimedIds> instance;

    std::string GetActivationPhaseName(const std::string& /*id*/) const { return {}; }
    /// Seconds left of the timer or holiday of that id; -1 for an id that is neither, which is every id until the
    /// timers exist.
    int GetTimeLeft(const std::string& /*id*/) const { return -1; }
    /// Seconds until the id's next run starts, and until its current or next run ends; -1 when there is none.
    int GetNextActivation(const std::string& /*id*/) const { return -1; }
    int GetNextActivationEnd(const std::string& /*id*/) const { return -1; }
    /// Hours, minutes and seconds; a negative time shows zeros.
    static std::string Format(int leftTime) {
        const int seconds = std::max(leftTime, 0);
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
};

} // namespace vetora
