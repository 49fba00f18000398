/*
 * Fits the picture into the window and maps window pixels to screen units.
 */
#include "engine/runtime/Screen.h"

#include <glm/common.hpp>

namespace vetora {

void Screen::Resize(int windowWidth, int windowHeight) {
    // At least one pixel each way, so that no division here meets zero.
    windowSize = glm::max(Vec2(windowWidth, windowHeight), Vec2(1));
    const float aspect = Clamp(windowSize.x / windowSize.y, 4.F / 3, 21.F / 9);
    // A window of 1000 by 1000 has its aspect raised to 4:3, so it shows 1000 by 750 pixels from
    // (0, 125), and the size becomes 960 by 720.
    const Vec2 shown = glm::max(glm::round(glm::min(windowSize, {windowSize.y * aspect, windowSize.x / aspect})), 1.F);
    const Vec2 corner = glm::floor((windowSize - shown) / 2.F);
    viewport = {corner, corner + shown};
    size = {height * aspect, height};
}

Vec2 Screen::FromWindow(Vec2 pixel) const {
    return (Vec2(pixel.x, windowSize.y - pixel.y) - viewport.min) / viewport.Size() * size;
}

} // namespace vetora
