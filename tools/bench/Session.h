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

    explicit Session(const Program::Settings& settings)
        : launched(std::chrono::steady_clock::now()), program(settings) {}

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
    std::chrono::steady_clock::time_point launched;
    double menuMilliseconds = 0;
    Program program;
};

} // namespace vetora
