#pragma once

#include "app/Program.h"
#include "support/TempFolder.h"

#include <functional>
#include <optional>

namespace vetora {

/// The whole game without a window's picture, started once per process and brought back to the start menu after each
/// input, the way a player leaves a game and starts the next one.
class RunningGame {
public:
    /// The first call starts the game and waits for its menu.
    static RunningGame& Get();

    /// Lets `seconds` of play pass in steps of a tenth.
    void Play(float seconds);
    /// Taps the menu's play button as a player would; the stored game is loaded.
    void StartPlaying();
    /// Goes home to the menu, as the home button does, and waits until it shows.
    void BackToMenu();

private:
    RunningGame();

    /// Steps until `done` holds; false if it did not within `seconds`.
    bool PlayUntil(const std::function<bool()>& done, float seconds);

    TempFolder dataFolder;
    std::optional<Program> program;
};

} // namespace vetora
