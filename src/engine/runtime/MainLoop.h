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

    /// From now on SIGINT and SIGTERM end the loop instead of the process, even if they arrive before it runs.
    static void CatchSignals();

    /// Returns when the game quits, the window is closed, or a caught signal arrives.
    void Run();

private:
    void Handle(const SDL_Event& event);

    Engine& engine;
    Callbacks callbacks;
    SdlInput input;
};

} // namespace vetora
