/*
 * Feeds hand-made SDL events to the translator and checks the touches and keys that the engine
 * then reports. The helpers fill in only the fields that matter for one kind of event. Translated
 * events show up in Input after the next step, so several events before one step share a frame.
 */
#include "engine/input/SdlInput.h"

#include "support/UiTest.h"

#include <SDL_events.h>

namespace vetora {
namespace {

class SdlInputTest : public UiTest {
protected:
    void Mouse(Uint32 type, Uint32 device, Uint8 button = SDL_BUTTON_LEFT) {
        // The 2 is the number of pixels to a window point. On a screen 2560 wide the point (100,
        // 20) is pixel (200, 40), which is 100 units from the left and 720 - 20 = 700 from the
        // bottom.
        sdl.Translate({.button = {.type = type, .which = device, .button = button, .x = 100, .y = 20}}, 2);
    }
    void Contact(Uint32 type, SDL_FingerID id, float x) {
        sdl.Translate({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = 0.25F}});
    }
    void Press(Uint32 type, SDL_Keycode key) { sdl.Translate({.key = {.type = type, .keysym = {.sym = key}}}); }

    SdlInput sdl;
};

TEST_F(SdlInputTest, TheLeftButtonIsAFingerUntilTheFocusIsLost) {
    screen.Resize(2560, 1440);
    Mouse(SDL_MOUSEBUTTONDOWN, 0);
    // Letting go of another button must not lift the finger that the left one holds down.
    Mouse(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_RIGHT);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 700));

    sdl.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, TouchesCountOnceAndKeepTheirIdentity) {
    Contact(SDL_FINGERDOWN, 1, 0.25F);
    // SDL can send a mouse event of its own for a touch, marked with this device. Counting it
    // would make three touches out of two.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    Contact(SDL_FINGERDOWN, 2, 0.5F);
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);

    Contact(SDL_FINGERUP, 1, 0.25F);
    Contact(SDL_FINGERMOTION, 2, 0.75F);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Contacts come as shares of the window, with y from the top: 0.75 * 1280 = 960 and 720 - 0.25
    // * 720 = 540. The remaining touch is measured against its own last place, (0.75 - 0.5) * 1280
    // = 320, and not against the lifted one.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(960, 540));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(320, 0));
}

TEST_F(SdlInputTest, AKeyGoesDownForOneFrameHoweverBrieflyItWasPressed) {
    Press(SDL_KEYDOWN, SDLK_ESCAPE);
    // The release arrives before any frame has seen the press, which must still be reported once.
    Press(SDL_KEYUP, SDLK_ESCAPE);
    Press(SDL_KEYDOWN, SDLK_SPACE);
    Step();
    EXPECT_TRUE(Input::WentDown(Key::back));
    Step();
    EXPECT_FALSE(Input::WentDown(Key::back));
    EXPECT_FALSE(Input::WentDown(Key::space));
    EXPECT_TRUE(Input::IsHeld(Key::space));
}

} // namespace
} // namespace vetora
