/*
 * Drives the engine in real time until a signal or a quit request ends the loop. Each pass fits
 * the screen to the window, handles the waiting events, then steps and draws unless paused, and
 * sleeps. Signals and quit requests only set flags, so the pass under way is completed first.
 */
#include "engine/runtime/MainLoop.h"

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace vetora {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a paused game looks for events and signals.
constexpr int pausedRate = 10;

std::atomic<bool> signalled = false;

void OnSignal(int) {
    signalled = true;
}

} // namespace

void MainLoop::CatchSignals() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void MainLoop::Run() {
    auto previous = Clock::now();
    while (!signalled && !Application::IsQuitRequested()) {
        const auto now = Clock::now();
        const auto [width, height] = engine.GetWindow().PixelSize();
        Screen::Get().Resize(width, height);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);

        if (!engine.IsPaused()) {
            callbacks.step(std::chrono::duration<float>(now - previous).count());
            LogExceptions("Drawing", [this] { engine.Draw(); });
        }
        // Also moves on while paused, so the first step after a pause does not cover the whole of
        // it.
        previous = now;
        const int rate = engine.IsPaused() ? pausedRate : Application::TargetFrameRate();
        // Counted from the start of the pass: at a rate of 60 the next one is due 16,666
        // microseconds after it, however long the work took within that.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / rate));
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Application::Quit();
    if (event.type == SDL_WINDOWEVENT) {
        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED)
            callbacks.setPaused(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
            callbacks.setPaused(false);
    }
    input.Translate(event, engine.GetWindow().PixelsPerPoint());
}

} // namespace vetora
