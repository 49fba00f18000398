/*
 * Drives the game from launch to its start menu and on into the clinic, one fixed time step after
 * another. The moves between screens wait on conditions polled from shared UI state, and a wait
 * that outlasts its limit in game time throws. Entering the clinic goes through the menu first,
 * then backs out of whatever covers the view.
 */
#include "bench/Session.h"

#include "engine/input/Input.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"
#include "ui/start/StartMenu.h"

#include <stdexcept>

namespace vetora {

namespace {

constexpr float startLimit = 60;
constexpr float switchLimit = 20;
/// What the start shows over the clinic (the news, the report) has come up by then.
constexpr float settleTime = 3;
constexpr int mostScreensOnTop = 5;

StartMenu* FindStartMenu() {
    for (const Ref<UIGroup>& group : UIManager::groups)
        if (auto* menu = dynamic_cast<StartMenu*>(group.Get()))
            return menu;
    return nullptr;
}

bool IsSettledIn(UIStateID state) {
    return UIManager::currentState == state && !UIManager::IsTransitionActive();
}

} // namespace

void Session::Frame() {
    program.Step(frameTime);
    program.GetEngine().Draw();
}

void Session::Wait() {
    if (drawsWhileWaiting)
        Frame();
    else
        program.Step(frameTime);
}

void Session::FrameUntil(const std::function<bool()>& done, float seconds, std::string_view what) {
    // `done` is asked before the first step, so a condition already met costs no frame. A limit of
    // 20 is about 1200 steps, however long they really take.
    for (float waited = 0; !done(); waited += frameTime) {
        if (waited > seconds)
            throw std::runtime_error("the game never got " + std::string(what));
        Wait();
    }
}

void Session::Frames(float seconds) {
    for (float waited = 0; waited < seconds; waited += frameTime)
        Wait();
}

bool Session::IsMenuUsable() {
    const StartMenu* menu = FindStartMenu();
    return menu && menu->uiActive() && IsSettledIn(UIStateID::start);
}

void Session::ToMenu() {
    FrameUntil(IsMenuUsable, startLimit, "to its start menu");
    // Zero means not yet measured: later visits to the menu keep the first figure, which is real
    // time, not game time.
    if (menuMilliseconds == 0)
        menuMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
}

void Session::ToClinic() {
    ToMenu();
    // Not null here: ToMenu returns only once the menu was found, and no frame runs in between.
    FindStartMenu()->OnButton("start");
    FrameUntil([] { return IsSettledIn(UIStateID::ingame); }, switchLimit, "into the clinic");
    for (int shown = 0; shown < mostScreensOnTop; ++shown) {
        Frames(settleTime);
        if (IsSettledIn(UIStateID::ingame) && !(PopupManager::instance && PopupManager::instance->IsPopupOpen()))
            return;
        PressBack();
    }
    throw std::runtime_error("the clinic stays covered");
}

void Session::PressBack() {
    // Down and up each get their own step, so the game runs once with the key held.
    for (const bool down : {true, false}) {
        Input::Get().SetKey(Key::back, down);
        Wait();
    }
}

} // namespace vetora
