#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// `medium` smooths the edges in the finished picture, and `high` draws them with several samples a pixel and casts
/// shadows as well.
VETORA_ENUM(GraphicsQuality, low, medium, high);

/// The settings that the renderer follows. They can be set with no renderer, too.
class Graphics {
public:
    static GraphicsQuality Quality() { return quality; }
    static void SetQuality(GraphicsQuality newQuality) { quality = newQuality; }

private:
    static inline GraphicsQuality quality = GraphicsQuality::high;
};

} // namespace vetora
