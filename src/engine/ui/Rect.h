#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Insets.h"
#include "engine/ui/UiComponent.h"

namespace vetora {

struct Element;

/// Along which axes a rectangle takes the size of its layout, or else of its graphic.
VETORA_ENUM(Fit, none, width, height, both);

/// Gives an object below a `Canvas` a rectangle, and keeps the object's position at that rectangle's pivot. Whoever
/// moves the object instead changes the offset, so both ways work. Rotation and scale are left to the object.
/// An object without a `Rect` shares the rectangle of its parent. See docs/formats/screens.md.
///
/// The setters move this object at once. What lies below it follows in the frame's layout phase, or on `LayOutNow`.
class Rect final : public UiComponent {
public:
    Rect() : UiComponent(Role::rect) {}

    /// The rectangle of any object of a screen, in the object's own space.
    static Box2 BoundsOf(const Object& object);

    /// In the object's own space, whose origin is the pivot.
    Box2 Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    /// The upright box around it in world space, which on a screen canvas is the screen.
    Box2 ScreenBounds() const;

    /// From the anchor to the pivot. A layout ignores it, and undoes any move.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// Has no effect along an axis that stretches or fits.
    void SetSize(Vec2 newSize);
    const Anchor& GetAnchor() const { return anchor; }
    void SetAnchor(const Anchor& newAnchor);
    /// Stretches it between two shares of its parent along one axis (0 is x). They may be equal.
    void Span(int axis, float from, float to);
    Vec2 Pivot() const { return pivot.value_or(anchor.pivot); }
    void SetPivot(Vec2 newPivot);
    void SetInset(const Insets& newInset);

    /// What it is anchored to, in its parent's space: the parent's rectangle or a layout's cell, less the inset.
    Box2 Area() const;

private:
    friend struct Element;
    friend class Layout;
    friend class LayoutPass;

    void OnAssembled() override { Place(); }
    void OnEnabled() override { Place(); }

    Box2 ParentBounds() const;
    Box2 AreaBelow(const Box2& parentBounds) const { return inset.Shrink(cell.value_or(parentBounds)); }
    Box2 BoundsBelow(const Box2& parentBounds) const;
    Vec2 SizeIn(Vec2 areaSize) const;
    /// Where the pivot lies at offset zero.
    Vec2 RestPoint(const Box2& area) const;
    void FitToContent(Vec2 areaSize, const Element& element);
    bool WasMoved() const;
    void Place() { PlaceIn(Area()); }
    void PlaceIn(const Box2& area);

    Anchor anchor;
    Vec2 at{};
    Vec2 size{100};
    std::optional<Vec2> pivot;
    Insets inset;
    Fit fit = Fit::none;
    Vec2 minSize{};
    Vec2 maxSize{1e6F};
    /// Keeps its own place in a parent that has a layout.
    bool free = false;
    /// The local position that this last gave the object. Listed, so that a clone can tell a move, too.
    Vec2 placed{};
    std::optional<Box2> cell;

    VETORA_FIELDS(Component, anchor, at, size, pivot, inset, fit, minSize, maxSize, free, placed)
};

} // namespace vetora
