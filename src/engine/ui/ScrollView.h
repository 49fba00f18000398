#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

namespace vetora {

/// Lets finger and wheel move `content` within the rectangle of its parent, which usually has a `ClipRect`.
/// Content that is smaller than that view rests where its pivot says. It runs on unscaled time.
class ScrollView final : public Control, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// With the position, late in each frame in which that changed or a drag ended. Both follow their bindings.
    Event<Vec2> onValueChanged;
    /// A turn of the wheel counts as a drag.
    Event<const PointerEvent&> onDragEnded;

    /// 0 shows the content's left or bottom end and 1 its right or top end; a stretched end goes beyond.
    /// 0 along an axis on which all of it is in view.
    Vec2 Position() const;
    /// Both lay the content out first, stop any glide along their axis, and work while this is disabled.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    Rect& Content() const { return *content; }
    bool IsDragging() const { return finger.has_value(); }
    /// In units a second.
    Vec2 Velocity() const { return velocity; }
    void Stop() { velocity = {}; }

private:
    void CheckContent() const override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent&) override { Stop(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Object& View() const { return *content->GetObject().Parent(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's local position, and the range in which it leaves no part of the view empty.
    Vec2 Place() const { return content->GetObject().LocalPosition(); }
    Box2 Limits() const;
    void MoveTo(Vec2 place);
    void SetPosition(int axis, float position);
    void Glide(float seconds);
    void ShowBar(Vec2 position);
    void ReportDragEnd(const PointerEvent& event);

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether the ends give way and spring back.
    bool elastic = true;
    /// The thumb of a scroll bar. Its parent is the track, which is switched off while there is nothing to scroll.
    Ref<Rect> bar;
    std::vector<Binding> onChange;
    std::vector<Binding> onDragEnd;

    std::optional<int> finger;
    /// From the finger to where the content would be if it had no ends, in the view's space.
    Vec2 grip{};
    Vec2 lastPlace{};
    Vec2 velocity{};
    /// None when a report is due whatever the position is.
    std::optional<Vec2> reported;

    VETORA_FIELDS(Control, content, horizontal, vertical, inertia, elastic, bar, onChange, onDragEnd)
};

} // namespace vetora
