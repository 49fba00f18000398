#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"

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

} // namespace vetora
