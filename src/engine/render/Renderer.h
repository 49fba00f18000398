#pragma once

#include "engine/base/Service.h"
#include "engine/render/DrawList.h"

namespace vetora {

class Camera;
class Window;

/// Draws the world through its running cameras and then the interface. A game with no window has none.
class Renderer : public Service<Renderer> {
public:
    struct Statistics {
        int draws = 0;
        int triangles = 0;
        /// Kept for the frames to come.
        int framebuffers = 0;
    };

    /// The window must outlive this.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Fills the `Screen`'s viewport, ready for `Window::Present`. `interface` is in screen units.
    void DrawFrame(const DrawList& interface);
    /// Draws the same into a picture of the viewport's size, whatever the size of the window.
    Picture Screenshot(const DrawList& interface);
    Picture TakePicture(const Camera& camera, int width, int height);

    /// Of the last frame or picture.
    Statistics LastStatistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vetora
