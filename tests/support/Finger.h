#pragma once

#include "engine/base/Math.h"

namespace vetora {

class Object;

/// A finger that goes through the real `Input` and `PointerSystem`. Everything it does runs frames of the `World`.
class Finger {
public:
    /// A point of the screen, or the middle of an object of a screen canvas.
    struct Spot {
        Spot(float x, float y) : point(x, y) {}
        Spot(Vec2 point) : point(point) {}
        Spot(const Object& object);

        Vec2 point;
    };

    explicit Finger(int id = 0) : id(id) {}

    void Press(Spot spot);
    /// In a straight line, at an even speed.
    void MoveTo(Spot spot, int frames = 1);
    void MoveBy(Vec2 way, int frames = 1) { MoveTo(position + way, frames); }
    void Lift() const;

    void Tap(Spot spot);
    /// Lifts while it is still moving, so that what has inertia glides on.
    void Drag(Spot from, Spot to, int frames = 10);
    /// Presses below a centre and goes round it, clockwise on the screen for positive degrees, so many degrees a
    /// frame; it stays down.
    void Circle(Vec2 center, float radius, float degrees, float degreesPerFrame = 10);

private:
    int id;
    Vec2 position{};
};

} // namespace vetora
