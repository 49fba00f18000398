#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace vetora {

/// Feeds the `Input` from a window's events: touches as they are, the left mouse button as a finger, Escape as back.
class SdlInput {
public:
    /// Ignores events that are not input. `pixelsPerPoint` is the drawable's width over the window's, which differ on
    /// a dense display.
    void Translate(const SDL_Event& event, float pixelsPerPoint = 1);

private:
    void TranslateMouse(const SDL_Event& event, float pixelsPerPoint);
    void TranslateTouch(const SDL_Event& event);

    struct Contact {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };

    std::vector<Contact> contacts;
    int lastId = 0;
};

} // namespace vetora
