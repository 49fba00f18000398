#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <array>
#include <vector>

namespace vetora {

enum class Key { back, space };

/// One finger during one frame, in screen units.
struct Touch {
    int id = 0;
    Vec2 position{};
    /// All its movement since the last frame, or since it came down.
    Vec2 delta{};
    /// A quick tap has both in one frame.
    bool began = false;
    bool ended = false;
    /// Ended by the system and not by the player.
    bool cancelled = false;
};

/// What the player's hands do. The main loop or a tool feeds it at any time, and the queries show that from the input
/// phase of the next frame on. Make it after the `World`.
class Input : public Service<Input>, public Trackable {
public:
    struct Wheel {
        Vec2 position{};
        /// Positive away from the player.
        float notches = 0;
    };

    Input();

    /// The fingers that are down, oldest first, or else the two that stand in for a turning wheel.
    static const std::vector<Touch>& Touches() { return Get().touches; }
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static bool WentDown(Key key) { return Get().keys.at(static_cast<std::size_t>(key)).wentDown; }
    static bool IsHeld(Key key) { return Get().keys.at(static_cast<std::size_t>(key)).held; }
    /// In g. A desktop lies level and still.
    static Vec3 Acceleration() { return Get().acceleration; }

    /// Moving or lifting a finger that is not down does nothing, and neither does pressing one that is.
    void PressFinger(int id, Vec2 position) { queue.push_back({Action::press, id, position}); }
    void MoveFinger(int id, Vec2 position) { queue.push_back({Action::move, id, position}); }
    void LiftFinger(int id, Vec2 position) { queue.push_back({Action::lift, id, position}); }
    void TurnWheel(Vec2 position, float notches) { nextWheel = {position, nextWheel.notches + notches}; }
    void SetKey(Key key, bool down);
    void SetAcceleration(Vec3 reading) { acceleration = reading; }
    /// Lets go of every key and cancels every finger, as when the window loses the focus.
    void ReleaseAll();

    /// For the pointer system: the real fingers of this frame, with those that ended in it.
    const std::vector<Touch>& Fingers() const { return fingers; }
    const Wheel& TurnedWheel() const { return wheel; }
    /// Has two stand-in fingers spread or close over the next frames. They press nothing.
    void PinchByWheel(float notches);

private:
    enum class Action { press, move, lift, cancelAll };

    struct Report {
        Action action;
        int id = 0;
        Vec2 position{};
    };

    struct KeyState {
        bool held = false;
        bool wentDown = false;
        bool goesDown = false;
    };

    void BeginFrame();
    /// False if the report has to wait for the next frame.
    bool Apply(const Report& report);
    void AddPinchTouches();

    std::vector<Report> queue;
    std::vector<Touch> fingers;
    std::vector<Touch> touches;
    std::array<KeyState, 2> keys{};
    Wheel wheel;
    Wheel nextWheel;
    /// How much further apart the stand-in fingers have yet to move.
    float spreadToGo = 0;
    Vec3 acceleration{0, 0, -1};
};

} // namespace vetora
