#pragma once

#include <string>

namespace vetora::device {

struct Description;

void DescribeThisComputer(Description& description);

/// The locale of messages, as the environment names it; "en_US" if it names no language.
std::string EnvironmentLocale();

} // namespace vetora::device
