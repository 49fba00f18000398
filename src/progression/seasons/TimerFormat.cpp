/*
 * Formats through fmt::runtime because the pattern is known only at run time; a malformed one
 * throws and comes back unfilled.
 */
#include "progression/seasons/TimerFormat.h"

#include <fmt/format.h>

namespace vetora::Seasonal {

std::string FillTimerFormat(const std::string& format, int first, int second, int third, int fourth) {
    try {
        return fmt::format(fmt::runtime(format), first, second, third, fourth);
    } catch (const fmt::format_error&) {
        return format;
    }
}

} // namespace vetora::Seasonal
