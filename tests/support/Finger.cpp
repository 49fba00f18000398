/*
 * Turns gestures into events on the shared input and runs one frame of the world after each, so
 * that the scene reacts before the next event comes. Longer gestures are built from press, move
 * and lift, which hand on the last position.
 */
#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"

#include <cmath>
#include <numbers>

namespace vetora {
namespace {

void RunFrame() {
    World::Get().Step(1.F / 60);
}

} // namespace

Finger::Spot::Spot(const Object& object) : point(object.ToWorld({Rect::BoundsOf(object).Center(), 0})) {}

void Finger::Press(Spot spot) {
    position = spot.point;
    Input::Get().PressFinger(id, position);
    RunFrame();
}

void Finger::MoveTo(Spot spot, int frames) {
    const Vec2 start = position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start, not from the previous frame, so the steps are even: 4 frames
        // give 1/4, 1/2, 3/4 and 1.
        position = Lerp(start, spot.point, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Get().MoveFinger(id, position);
        RunFrame();
    }
}

void Finger::Lift() const {
    Input::Get().LiftFinger(id, position);
    RunFrame();
}

void Finger::Tap(Spot spot) {
    Press(spot);
    Lift();
}

void Finger::Drag(Spot from, Spot to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Lift();
}

void Finger::Circle(Vec2 center, float radius, float degrees, float degreesPerFrame) {
    const auto at = [&](float angle) {
        const float rad = angle * std::numbers::pi_v<float> / 180;
        return center + radius * Vec2(std::sin(rad), std::cos(rad));
    };
    Press(at(0));
    const float step = degrees > 0 ? degreesPerFrame : -degreesPerFrame;
    // A step that would overshoot is left out: 90 degrees at 20 a frame ends at 80.
    for (float angle = step; std::abs(angle) <= std::abs(degrees); angle += step)
        MoveTo(at(angle));
}

} // namespace vetora
