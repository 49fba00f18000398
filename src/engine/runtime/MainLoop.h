#pragma once

#include "engine/input/SdlInput.h"

#include <functional>

namespace vetora {

class Engine;

/// Runs an engine in its window, in real time. Minimising pauses it, and then nothing is stepped or drawn.
class MainLoop {
public:
    /// The program steps and pauses the engine itself, together with whatever else it has.
    struct Callbacks {
        std::function<void(float seconds)> step;
        std::function<void(bool paused)> setPaused;
    };

    MainLoop(Engine& engine, Callbacks callbacks) : engine(engine), callbacks(std::move(callbacks)) {}

    /// Returns when the game quits, the window is closed, or SIGINT or SIGTERM arrives.
    void Run();

private:
    void Handle(const SDL_Event& event);

    Engine& engine;
    Callbacks callbacks;
    SdlInput input;
};

} // namespace vetora
