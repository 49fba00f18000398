#pragma once

#include "engine/base/Math.h"

namespace vetora {

class Object;
struct Element;

/// One walk that fits and places the active rectangles of a subtree. It moves only the objects that have to move.
class LayoutPass {
public:
    /// Whether it goes into groups at alpha 0.
    enum class Reach { visible, all };

    explicit LayoutPass(Reach reach) : reach(reach) {}

    void Run(Object& top) const;

private:
    void Visit(Object& object, const Element& element, const Box2& parentBounds) const;

    Reach reach;
};

/// Brings `object` and all below it up to date, shown or not, for code that cannot wait for the frame's layout phase.
/// If it lies in a layout, so are its siblings.
void LayOutNow(Object& object);

} // namespace vetora
