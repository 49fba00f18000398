/*
 * Starts the engine's services and passes frames, pauses and the final quit on to them. In a step
 * the scene loader goes before the world. Draw and Screenshot share one interface list, which is
 * cleared and refilled on each call.
 */
#include "engine/runtime/Engine.h"

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace vetora {

Engine::Engine(const Settings& settings)
    : application(settings.development), screen(settings.window.width, settings.window.height), random(settings.seed),
      resources(settings.contentFolder) {
    settings.registerComponents(registry);
    if (settings.draws) {
        // The screen takes the window's real pixel size, which can differ from the size in the
        // settings.
        const auto [width, height] = window.emplace(settings.window).PixelSize();
        screen.Resize(width, height);
        renderer = std::make_unique<Renderer>(*window);
    }
    if (settings.audible)
        audio = AudioOutput::Open();
}

Engine::~Engine() {
    // Runs before any member is destroyed, so the hooks it calls still find the engine's services.
    world.Quit();
}

void Engine::Step(float seconds) {
    LogExceptions("Loading a scene", [this] { scenes.Step(); });
    world.Step(seconds);
}

void Engine::SetPaused(bool pause) {
    if (paused == pause)
        return;
    paused = pause;
    if (paused)
        input.ReleaseAll();
    if (audio)
        audio->SetSuspended(paused);
    world.Pause(paused);
}

void Engine::Draw() {
    Renderer::Get().DrawFrame(CollectInterface());
    GetWindow().Present();
}

Picture Engine::Screenshot() {
    return Renderer::Get().Screenshot(CollectInterface());
}

const DrawList& Engine::CollectInterface() {
    interface.Clear();
    Canvas::DrawScreen(interface);
    return interface;
}

} // namespace vetora
