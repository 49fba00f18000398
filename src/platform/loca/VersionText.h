#pragma once

#include "platform/loca/IText.h"

namespace vetora {

/// Shows the app's version.
class VersionText final : public IText {
public:
    /// Empty in a tool that has no device.
    static std::string AppVersion();

    void Init() override;
};

} // namespace vetora
