#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace vetora {

/// The device's local time, read at most once a frame, so that every timer of the game sees the same "now" within a
/// frame. It switches itself on at the first request of a frame and off again in the late phase, so that frames
/// without requests cost nothing.
class Date final : public Component {
public:
    static inline Ref<Date> instance;
    /// Of the current frame; `DateTime::Min()` while nothing has been read in it.
    static inline DateTime time;
    /// A development run may pretend that its clock started at this time; `Min()` until the clock exists.
    static inline DateTime editorTime;
    /// The real local time at which `editorTime` was taken.
    static inline DateTime editorStartTime;

    bool overrideInEditor = true;
    int editorYear = 2026;
    int editorMonth = 1;
    int editorDay = 1;
    int editorHours = 0;
    int editorMinutes = 0;

    VETORA_FIELDS(Component, overrideInEditor, editorYear, editorMonth, editorDay, editorHours, editorMinutes)

public:
    /// The local time of the current frame.
    DateTime GetTime();
    /// The same through `instance`, or straight from the device's clock while there is no `Date`.
    static DateTime Now() { return instance ? instance->GetTime() : ReadClock(); }
    /// `future - past`, or zero with `clamp` if the past lies in the future.
    static TimeSpan GetDiff(DateTime future, DateTime past, bool clamp);

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;

    void Forget();
    static DateTime ReadClock();

    /// A value read after this frame's late phase must not leak into the next frame.
    static inline std::int64_t frameRead = -1;
};

} // namespace vetora
