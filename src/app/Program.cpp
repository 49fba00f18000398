/*
 * Joins the device and the engine into one run that is stepped and paused as a whole.
 */
#include "app/Program.h"

#include "app/Components.h"
#include "engine/base/Files.h"

namespace vetora {

Program::Settings::Settings() {
    engine.contentFolder = ProgramFolder() + "/content";
    engine.registerComponents = RegisterAllComponents;
    engine.window.title = "Vetora";
}

// The device is declared before the engine and so is built first; the scene loads once both exist.
Program::Program(const Settings& settings) : device(settings.device), engine(settings.engine) {
    SceneLoader::Get().LoadNow(settings.scene);
}

void Program::Step(float seconds) {
    device.Step(seconds);
    engine.Step(seconds);
}

void Program::SetPaused(bool paused) {
    engine.SetPaused(paused);
    if (paused)
        device.Flush();
}

} // namespace vetora
