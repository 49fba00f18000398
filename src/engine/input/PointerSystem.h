#pragma once

#include "engine/base/Service.h"
#include "engine/input/PointerEvent.h"

#include <vector>

namespace vetora {

class Component;
struct Touch;

/// Turns the fingers of the `Input` into calls of the handlers in `PointerHandlers.h`, in the input phase of each
/// frame. The 3D scene gets its share through a full-screen `HitArea` behind all else. Handlers may destroy or switch
/// off anything, and their exceptions are logged. Make it after the `Input`.
class PointerSystem : public Service<PointerSystem>, public Trackable {
public:
    /// How far a finger may wander, in screen units, and still tap a button that lies in a scrolling list.
    static constexpr float tapTolerance = 28;

    PointerSystem();

    /// Everything under a point of the screen, front-most first.
    static std::vector<Object*> HitsAt(Vec2 point);
    static Object* HitAt(Vec2 point);

    /// How far a finger must move, in screen units, before it drags.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float distance) { dragThreshold = distance; }

private:
    using Handlers = std::vector<Ref<Component>>;

    struct Pointer {
        PointerEvent event;
        Handlers pressHandlers;
        Handlers dragHandlers;
    };

    void Dispatch();
    void Follow(const Touch& touch);
    void Press(const Touch& touch);
    void Move(Pointer& pointer) const;
    static void Release(const Pointer& pointer, bool cancelled);
    static void DispatchWheel();

    std::vector<Pointer> pointers;
    float dragThreshold = 10;
};

} // namespace vetora
