#include "platform/services/Date.h"

#include "device/Clock.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Time.h"

#include <stdexcept>

namespace vetora {

DateTime Date::GetTime() {
    // `Forget` resets the stamp too, so a stale stamp alone says that nothing was read in this frame.
    if (frameRead != Time::FrameCount()) {
        const DateTime now = ReadClock();
        const bool pretend =
            Application::IsDevelopment() && overrideInEditor && instance && editorTime != DateTime::Min();
        time = pretend ? editorTime + (now - editorStartTime) : now;
        frameRead = Time::FrameCount();
    }
    SetEnabled(true);
    return time;
}

TimeSpan Date::GetDiff(DateTime future, DateTime past, bool clamp) {
    if (clamp && past > future)
        return TimeSpan::Zero();
    return future - past;
}

void Date::OnCreated() {
    instance = this;
    try {
        editorTime = DateTime(editorYear, editorMonth, editorDay, editorHours, editorMinutes);
    } catch (const std::out_of_range&) {
        Log::Error("Date: no such test date {}-{}-{}", editorYear, editorMonth, editorDay);
        editorTime = DateTime::Min();
    }
    editorStartTime = ReadClock();
    SetEnabled(false);
}

void Date::OnLateFrame() {
    Forget();
    SetEnabled(false);
}

void Date::OnAppPause(bool /*paused*/) {
    // Whatever was read around a pause is stale by the time the game runs again.
    Forget();
}

DateTime Date::ReadClock() {
    return device::Clock::Get().Now();
}

void Date::Forget() {
    time = DateTime::Min();
    frameRead = -1;
}

} // namespace vetora
