/*
 * Runs the game for the fuzz targets by stepping its clock by hand and steering it between start
 * menu and play. One instance serves the whole process, so each input must end with BackToMenu
 * before the next begins. Waits are limited in game time, and running out of it aborts, which
 * counts as a finding.
 */
#include "RunningGame.h"

#include "engine/scene/World.h"
#include "ui/screens/UIManager.h"
#include "ui/start/StartMenu.h"

#include <cstdlib>

namespace vetora {
namespace {

constexpr float step = .1F;

bool ShowsMenu() {
    return UIManager::currentState == UIStateID::start && !UIManager::IsTransitionActive();
}

} // namespace

RunningGame& RunningGame::Get() {
    static RunningGame game;
    return game;
}

RunningGame::RunningGame() {
    // Set before the program is created, so that it starts up with them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    Program::Settings settings;
    settings.device.isolated = true;
    settings.device.dataFolder = dataFolder.Path();
    settings.device.locale = "en_US";
    settings.device.virtualTime = DateTime(2026, 5, 4, 10);
    settings.engine.window.offscreen = true;
    settings.engine.draws = false;
    program.emplace(settings);
    if (!PlayUntil(ShowsMenu, 20))
        std::abort();
}

void RunningGame::Play(float seconds) {
    for (float passed = 0; passed < seconds; passed += step)
        program->Step(step);
}

// Checks before each step and once after the last, so a condition that already holds costs no
// time.
bool RunningGame::PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float passed = 0; passed < seconds; passed += step) {
        if (done())
            return true;
        program->Step(step);
    }
    return done();
}

void RunningGame::StartPlaying() {
    auto* menu = World::Get().FindFirst<StartMenu>();
    if (!menu)
        std::abort();
    menu->OnButton("start");
}

void RunningGame::BackToMenu() {
    if (ShowsMenu())
        return;
    // A running transition is allowed to finish before the way back is requested.
    if (!PlayUntil([] { return !UIManager::IsTransitionActive(); }, 10))
        std::abort();
    UIManager::GoBackToStart();
    // A menu that never comes back is a screen that cannot be left.
    if (!PlayUntil(ShowsMenu, 20))
        std::abort();
}

} // namespace vetora
