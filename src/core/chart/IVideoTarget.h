#pragma once

#include "core/chart/VideoButtonState.h"

#include <string>

namespace vetora {

/// Whoever a `VideoButton` reports its presses to: the face that was pressed, and the button's own parameter.
class IVideoTarget {
public:
    virtual void OnVideoButton(VideoButtonState state, const std::string& param) = 0;

protected:
    IVideoTarget() = default;
    IVideoTarget(const IVideoTarget&) = default;
    IVideoTarget& operator=(const IVideoTarget&) = default;
    ~IVideoTarget() = default;
};

} // namespace vetora
