/*
 * Translates SDL's mouse, touch and key events into reports to the `Input`. `Translate` sorts them
 * by type, and positions pass through the `Screen` on their way. `contacts` links SDL's pair of
 * device and finger to an id of our own from touch down to touch up, and losing the focus breaks
 * all these links.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace vetora {
namespace {

// Touches count from 1, as `lastId` is raised before use, so none of them shares the mouse's id.
constexpr int mouseFinger = 0;

void TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // `SetKey` ignores a down for a key that is held, but after `ReleaseAll` a repeat would count
    // as a new press.
    if (event.repeat != 0)
        return;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)
        Input::Get().SetKey(Key::back, down);
    else if (event.keysym.sym == SDLK_SPACE)
        Input::Get().SetKey(Key::space, down);
}

/// Fingers on a touchpad move the mouse; they are not on the picture.
bool IsTouchpad(SDL_TouchID device) {
    // Asked about a device that it does not know, SDL resets its touch state, or crashes if there is no window system.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDevice(i) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    return false;
}

} // namespace

void SdlInput::Translate(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: TranslateMouse(event, pixelsPerPoint); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: TranslateTouch(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Forgotten along with the cancelled fingers. One that is still on the glass finds no
            // contact when it moves, and stays silent until it comes down again.
            contacts.clear();
            Input::Get().ReleaseAll();
        }
        break;
    default: break;
    }
}

void SdlInput::TranslateMouse(const SDL_Event& event, float pixelsPerPoint) {
    Input& input = Input::Get();
    // The mouse is given in window points: at 2 pixels per point, (100, 50) becomes (200, 100).
    const auto onScreen = [&](int x, int y) { return Screen::Get().FromWindow(Vec2(x, y) * pixelsPerPoint); };

    // Every touch comes a second time, as a mouse event.
    if (event.type == SDL_MOUSEWHEEL) {
        input.TurnWheel(onScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Also sent while no button is down, when the `Input` knows no such finger and ignores the
        // move.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.MoveFinger(mouseFinger, onScreen(event.motion.x, event.motion.y));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = onScreen(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.PressFinger(mouseFinger, position);
        else
            input.LiftFinger(mouseFinger, position);
    }
}

void SdlInput::TranslateTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL can also report the mouse as a touch, which would make a second finger of it.
    if (touch.touchId == SDL_MOUSE_TOUCHID || IsTouchpad(touch.touchId))
        return;

    const Screen& screen = Screen::Get();
    // SDL gives touches as fractions of the window, so `pixelsPerPoint` plays no part: 0.5 of a
    // width of 1920 is 960.
    const Vec2 position = screen.FromWindow(Vec2(touch.x, touch.y) * screen.WindowSize());
    const auto contact = std::ranges::find_if(contacts, [&](const Contact& known) {
        return known.device == touch.touchId && known.finger == touch.fingerId;
    });
    if (contact == contacts.end()) {
        if (event.type == SDL_FINGERDOWN) {
            // A new id for each contact, even if SDL uses its finger number again, so a quick
            // second touch need not wait in the `Input` for the first to be cleared.
            contacts.push_back({touch.touchId, touch.fingerId, ++lastId});
            Input::Get().PressFinger(lastId, position);
        }
    } else if (event.type == SDL_FINGERUP) {
        Input::Get().LiftFinger(contact->id, position);
        contacts.erase(contact);
    } else {
        Input::Get().MoveFinger(contact->id, position);
    }
}

} // namespace vetora
