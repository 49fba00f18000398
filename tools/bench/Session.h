#pragma once

#include "app/Program.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace vetora {

/// The real game, stepped and drawn frame by frame on a virtual clock of 60 frames a second, and led through its
/// screens by what a player's buttons would call.
class Session {
public:
    static constexpr float frameTime = 1.F / 60;

    /// Unless it `drawsWhileWaiting`, the frames it steps until the game gets somewhere are not drawn.
    explicit Session(const Program::Settings& settings, bool drawsWhileWaiting = true)
        : launched(std::chrono::steady_clock::now()), drawsWhileWaiting(drawsWhileWaiting), program(settings) {}

    void Frame();
    /// Steps frames until `done`; throws, naming `what`, when that takes more than `seconds` of game time.
    void FrameUntil(const std::function<bool()>& done, float seconds, std::string_view what);
    void Frames(float seconds);

    static bool IsMenuUsable();
    /// Waits until the start menu can be used.
    void ToMenu();
    /// From the launch until the start menu could first be used.
    double MenuMilliseconds() const { return menuMilliseconds; }
    /// From the start menu into the clinic, past whatever the start shows on top of it.
    void ToClinic();
    void PressBack();

    Program& GetProgram() { return program; }

private:
    void Wait();

    std::chrono::steady_clock::time_point launched;
    bool drawsWhileWaiting;
    double menuMilliseconds = 0;
    Program program;
};

} // namespace vetora
