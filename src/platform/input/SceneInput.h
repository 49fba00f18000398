#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"

namespace vetora {

class IClickable;

VETORA_ENUM(Direction, undef, left, right, up, down);

/// Sits on the full-screen element behind all others and tells the game what the fingers that get through to the 3D
/// scene do. Presses, taps and the beginnings of drags are dropped while the camera is on its way somewhere.
class SceneInput final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr LayerMask layerMaskClickable = 256;
    static constexpr float maxRaycastDist = 100;
    /// In screen widths and heights.
    static constexpr float minSwipeDistance = 0.25F;
    static constexpr float maxSwipeDuration = 1;
    static constexpr float maxSwipeAngle = 10;
    /// In screen diagonals.
    static constexpr float maxTapDistance = 0.05F;
    static constexpr float longDownDuration = 1;

    static inline Ref<SceneInput> instance;
    /// Filled by the ray casts that are given no record of their own.
    static inline RayHit hitInfo;

    /// Each comes with what lies under the finger on the clickable layer, which may be nothing.
    static inline Event<const PointerEvent&, IClickable*> onPointerDown;
    static inline Event<const PointerEvent&, IClickable*> onPointerUp;
    static inline Event<const PointerEvent&, Object*> onTap;
    static inline Event<const PointerEvent&, Object*> onDownLong;
    static inline Event<const PointerEvent&, IClickable*> onDragBegin;
    /// No clickable is ever dragged, so these two always come with none.
    static inline Event<const PointerEvent&, IClickable*> onDrag;
    static inline Event<const PointerEvent&, Object*, IClickable*> onDragEnd;
    /// Just before `onDragEnd`.
    static inline Event<Direction> onSwipe;
    /// Positive as two fingers spread.
    static inline Event<float> onZoom;

    /// The zoom for a pinch as long as the screen's diagonal.
    float zoomFactor = 2;

    static Object& InstanceGameObject() { return instance->GetObject(); }

    /// The nearest object that the main camera sees at a point of the screen, or none.
    static Object* Raycast(Vec2 point, LayerMask mask, RayHit& hit);
    static Object* Raycast(Vec2 point, LayerMask mask = layerMaskClickable) { return Raycast(point, mask, hitInfo); }
    static Object* Raycast(float x, float y, LayerMask mask, RayHit& hit) { return Raycast(Vec2(x, y), mask, hit); }
    static Object* Raycast(float x, float y, LayerMask mask = layerMaskClickable) { return Raycast(Vec2(x, y), mask); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnTap(const PointerEvent& pointer) override;
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;

    VETORA_FIELDS(Component, zoomFactor)

    void OnCreated() override;
    void OnFrame() override;

    void DetectPinch() const;
    void DetectLongPress();

    float screenDiagonalInv = 0;
    Vec2 swipeStartPoint{};
    double swipeStartTime = 0;
    /// False only while a press may still become a long one.
    bool pointerMoved = true;
    double pointerDownTime = 0;
    PointerEvent downPointer;
};

} // namespace vetora
