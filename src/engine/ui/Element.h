#pragma once

#include "engine/base/Math.h"

namespace vetora {

class Canvas;
class ClipRect;
class Control;
class Graphic;
class Group;
class Layout;
class Object;
class Rect;

/// What one object contributes to a screen, gathered in one look at its components. Disabled ones are left out,
/// except that a rectangle and a canvas always count.
struct Element {
    explicit Element(const Object& object);

    /// At alpha 0, and so is everything below it.
    bool IsHidden() const;
    /// In the object's own space, given the rectangle of its parent.
    Box2 BoundsBelow(const Box2& parentBounds) const;

    Rect* rect = nullptr;
    Canvas* canvas = nullptr;
    Group* group = nullptr;
    ClipRect* clip = nullptr;
    Control* control = nullptr;
    Layout* layout = nullptr;
    /// The last, if there are several.
    Graphic* graphic = nullptr;
};

/// The upright box around `box` once it has been transformed.
Box2 Transformed(const Box2& box, const Mat4& matrix);

} // namespace vetora
