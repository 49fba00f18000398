#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Pumps game time, on which the clinic lives: patients' needs and waits, loot, play time. It stands until play starts,
/// after play stops and while a rewarded video is on screen. A span in which it stands is skipped, never made up.
class Timer final : public Component {
public:
    /// Raised in each frame of game time, with that frame's step in seconds, `preUpdate` first.
    static inline Event<> preUpdate;
    static inline Event<float> onUpdate;

    /// 0 while game time stands, 1 while it runs.
    static float Speed() { return speed; }
    static bool TimeStopped() { return speed <= 0; }
    static void SetTimeStopped(bool stopped) { speed = stopped ? 0 : 1; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// The end of a video sets time running whatever had stopped it before.
    void OnVideoShows() { SetTimeStopped(true); }
    void OnVideoEnded() { SetTimeStopped(false); }

    static inline float speed = 0;
};

} // namespace vetora
