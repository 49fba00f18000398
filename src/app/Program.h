#pragma once

#include "device/Device.h"
#include "engine/runtime/Engine.h"

namespace vetora {

/// One run of the game: the device, the engine on top of it, and the first scene. Destroying it quits properly.
class Program {
public:
    struct Settings {
        Settings();

        device::DeviceOptions device;
        Engine::Settings engine;
        std::string scene = "startup/startup";
    };

    /// Throws `std::runtime_error` with a message for the player.
    explicit Program(const Settings& settings);

    void Step(float seconds);
    void SetPaused(bool paused);

    device::Device& GetDevice() { return device; }
    Engine& GetEngine() { return engine; }

private:
    device::Device device;
    Engine engine;
};

} // namespace vetora
