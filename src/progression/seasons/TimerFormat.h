#pragma once

#include <string>

namespace vetora::Seasonal {

/// Fills a countdown's format, whose numbers stand at {0} to {3}; one that cannot be filled is shown as it stands.
std::string FillTimerFormat(const std::string& format, int first, int second, int third, int fourth = 0);

} // namespace vetora::Seasonal
