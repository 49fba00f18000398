#pragma once

#include "engine/base/Service.h"

namespace vetora {

/// What the game may ask of the program that runs it.
class Application : public Service<Application> {
public:
    static constexpr int highestFrameRate = 60;

    /// The program ends after this frame.
    static void Quit() { Get().quitRequested = true; }
    static bool IsQuitRequested() { return Get().quitRequested; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    /// Zero or less asks for the highest.
    static void SetTargetFrameRate(int rate) {
        Get().targetFrameRate = rate <= 0 || rate > highestFrameRate ? highestFrameRate : rate;
    }

    /// An explicit option, and off for players.
    static bool IsDevelopment() { return Get().development; }

    explicit Application(bool development = false) : development(development) {}

private:
    bool development;
    bool quitRequested = false;
    int targetFrameRate = highestFrameRate;
};

} // namespace vetora
