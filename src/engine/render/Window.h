#pragma once

#include <string>

struct SDL_Window;

namespace vetora {

/// A window with an OpenGL ES 3.0 context, which is current for as long as it lives. There is one at a time.
/// Its events are SDL's to poll.
class Window {
public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        /// Never shown, and needs no display.
        bool offscreen = false;
        bool fullscreen = false;
    };
    struct Size {
        int width;
        int height;
    };

    /// Throws `std::runtime_error`, with a message for the player, if there is no display or no OpenGL ES 3.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// For `Screen::Resize`.
    Size PixelSize() const;
    /// Pointer events count in points, of which a dense display has fewer than pixels.
    float PixelsPerPoint() const;
    /// Shows what the renderer drew, and returns when that is done.
    void Present();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen;
};

} // namespace vetora
