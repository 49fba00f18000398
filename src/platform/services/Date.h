#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace vetora {

/// The device's local time, read once a frame, so that all timers agree on what "now" is.
class Date final : public Component {
public:
    static inline Ref<Date> instance;

    /// Without an instance there is no frame to hold the time for, and every call reads the clock.
    static DateTime GetTime();
    /// With `clamp` the result is never negative.
    static TimeSpan GetDiff(DateTime future, DateTime past, bool clamp);

    VETORA_FIELDS(Component, overrideInEditor, editorYear, editorMonth, editorDay, editorHours, editorMinutes)

    void OnCreated() override;
    void OnLateFrame() override;

    DateTime ReadClock() const;

    /// In development mode the clock can start at a test date.
    bool overrideInEditor = true;
    int editorYear = 1;
    int editorMonth = 1;
    int editorDay = 1;
    int editorHours = 0;
    int editorMinutes = 0;

    DateTime editorTime;
    DateTime editorStartTime;
    /// `DateTime::Min()` until somebody asks in this frame.
    DateTime time;
};

} // namespace vetora
