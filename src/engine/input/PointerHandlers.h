#pragma once

#include "engine/input/PointerEvent.h"

// A component gets pointer events by also deriving from these. For each interface, a finger talks to the running
// components of the nearest object at or above its hit that has any, and stays with them until it lifts; one that
// stops running hears no more. A release is told in the order up, tap, drag end.
namespace vetora {

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the finger lifts; or earlier, when it has dragged another object, such as a list, too far for a tap.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger lifted over this object or close to where it came down. Dragging this object does not prevent it.
    virtual void OnTap(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Once the finger has gone further than the threshold; the first step follows at once.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// Once in each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// Takes the mouse wheel, which otherwise pinches.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace vetora
