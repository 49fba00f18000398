#pragma once

#include "device/Links.h"

namespace vetora::device {

/// Hands addresses to the desktop's browser or mail program.
class BrowserLinks final : public Links {
    bool Launch(const std::string& address) override;
};

} // namespace vetora::device
