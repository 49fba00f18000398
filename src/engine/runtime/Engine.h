#pragma once

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace vetora {

class AudioOutput;
class Renderer;

/// Owns all of the engine's services. It reads no clock and no events: whoever runs it feeds the `Input` and steps it.
class Engine {
public:
    struct Settings {
        std::string contentFolder;
        /// Fills the registry.
        void (*registerComponents)(ComponentRegistry&) = nullptr;
        Window::Settings window;
        /// Without it there is no window, and all but drawing goes on as with one.
        bool draws = true;
        bool audible = false;
        bool development = false;
        std::uint64_t seed = 1;
    };

    /// Throws `std::runtime_error`, with a message for the player, if the content or the window cannot be had.
    explicit Engine(const Settings& settings);
    /// Tells the components that the program quits.
    ~Engine();

    void Step(float seconds);
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }

    /// These three throw if the engine does not draw.
    Window& GetWindow() { return window.value(); }
    void Draw();
    Picture Screenshot();

private:
    const DrawList& CollectInterface();

    std::optional<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioOutput> audio;
    Application application;
    Screen screen;
    Random random;
    Resources resources;
    ComponentRegistry registry;
    World world;
    Input input;
    PointerSystem pointers;
    SceneLoader scenes;
    DrawList interface;
    bool paused = false;
};

} // namespace vetora
