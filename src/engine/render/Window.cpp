/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on a display or offscreen, and shows its
 * finished frames. The constructor sets hints before SDL starts its video, and context attributes
 * before the window is created, since SDL reads them at those points. `Close` undoes the setup for
 * both the destructor and a constructor that fails halfway.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <stdexcept>
#include <string_view>

namespace vetora {

namespace {

constexpr int smallestWidth = 640;
constexpr int smallestHeight = 360;

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsBlindFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint is no fallback, so an offscreen window passes this test.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::Window(const Settings& settings) : offscreen(settings.offscreen) {
    // A software rasteriser frees and takes large blocks in every frame. Handing them back makes it four times slower.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);

    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    if (IsBlindFallback()) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Hidden until it is set up: setting the minimum size would undo a resize that came before it.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!offscreen)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before `Close`, whose SDL calls may replace the error text.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", reason));
    }
    if (!offscreen) {
        SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);
        SDL_ShowWindow(window);
    }
    // On a display, swaps wait for the vertical sync; offscreen there is none to wait for.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
}

Window::~Window() {
    Close();
}

Window::Size Window::PixelSize() const {
    Size size{};
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2. A width of 0 gives 1 instead
    // of a division by zero.
    return points > 0 ? static_cast<float>(PixelSize().width) / static_cast<float>(points) : 1;
}

void Window::Present() {
    // With nothing to swap, this waits until the frame's commands are done.
    if (offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(window);
}

// Either pointer may be null, because the constructor calls this when setup fails; its destructor
// would not run then. The context goes before the window it was made for, and both before the
// video subsystem.
void Window::Close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Lifts the override that the constructor set, so that a later window can choose its driver
    // afresh.
    if (offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace vetora
