#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace vetora {

/// The game's picture in screen units: origin at the bottom left, y up, 720 high and as wide as the window allows.
/// A window narrower than 4:3 or wider than 21:9 gets bars.
class Screen : public Service<Screen> {
public:
    static constexpr float height = 720;

    explicit Screen(int windowWidth = 1280, int windowHeight = 720) { Resize(windowWidth, windowHeight); }

    static Vec2 Size() { return Get().size; }
    static Box2 Area() { return {{}, Size()}; }
    static float PixelsPerUnit() { return Get().viewport.Size().y / height; }

    /// In pixels.
    void Resize(int windowWidth, int windowHeight);
    Vec2 WindowSize() const { return windowSize; }
    /// The whole pixels of the window that show the picture, counted from its bottom left.
    Box2 Viewport() const { return viewport; }
    /// From window pixels counted from the top left, as pointer events have them.
    Vec2 FromWindow(Vec2 pixel) const;

private:
    Vec2 size{};
    Vec2 windowSize{};
    Box2 viewport;
};

} // namespace vetora
