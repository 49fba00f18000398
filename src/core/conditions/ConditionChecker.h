#pragma once

#include "core/conditions/Condition.h"

#include <span>
#include <string_view>

namespace vetora {

/// Tests conditions against the game's state. `id` names the content that asks, for the log.
class ConditionChecker {
public:
    /// A missing condition holds.
    static bool Check(const Condition* condition, std::string_view id);
    static bool Check(const Condition& condition, std::string_view id) { return Check(&condition, id); }
    /// All hold, or there are none. The first that fails ends the test.
    static bool Check(std::span<const Condition> conditions, std::string_view id);
};

} // namespace vetora
